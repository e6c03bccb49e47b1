// The ear trainer's main screen: the entry points the window calls to paint it.
//
// Wiring in the window procedure (the shell):
//
//     case WM_PAINT: {
//         common::win::PaintSession paint(window);
//         trainer::display::MainScreenView view = ...;        // from TrainerState, see below
//         trainer::display::paintMainScreen(paint.get(), *state.display, view);
//         ...                                                  // first paint: intro or greeting
//     }
//
// paintMainScreen is the paint of a running program: the frame (background, bevels, the left
// column, the level strip, the instruction strip's frame, the labels), then the drill area, then
// the instruction. On the first paint the shell may call the parts itself: paintScreenFrame, then
// the intro (which draws the drill area itself) or redrawDrillArea, the greeting and
// showInstruction. Mode and drill changes call redrawDrillArea and showInstruction; the test
// blink calls drawTestLabel; "SHOW" calls drawScorePanel.
//
// Everything here draws onto the device context it is given and keeps no GDI object.
#pragma once

#include "trainer/display/display_state.h"
#include "trainer/display/rhythm_panel.h"
#include "trainer/display/score_panel.h"
#include "trainer/display/win/canvas.h"
#include "trainer/display/win/name_buttons_paint.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trainer::display {

// What the drill area shows. The keyboard, fretboard, picker and notation columns come from the
// DisplayState; the rest is given here.
struct DrillAreaView {
    Drill drill = Drill::Melody;
    InputMode mode = InputMode::Piano;
    int level = 3;  // the current drill's level, 0 ... 6
    bool testRunning = false;
    bool waveInPresent = true;  // without a wave-in device the microphone icon is crossed
    Accidentals accidentals = Accidentals::Sharps;
    bool createTask = false;  // intervals of the melodic kind, or arpeggio chords

    // The answer-name box of the Piano, Guitar and Microphone inputs.
    int expectedNotes = 0;  // one "x" per note (the melody's box only from two notes)
    std::vector<std::string> enteredNames;
    // The question's instruction on the title line (Intervals and Chords, not in Name mode).
    std::string title;

    // Piano and Guitar: markers on given or correct notes, hint dots (pitches).
    std::vector<int> markers;
    std::vector<int> hints;

    // Notation: the notes the program gave (column i gets givenPitches[i]) and the answered notes
    // (the DisplayState's columns, named by answeredPitches shifted by transposition).
    int placeholders = 0;
    std::vector<int> givenPitches;
    std::vector<int> answeredPitches;
    int transposition = 0;

    // Name input.
    NameListView names;

    // Rhythm drill: the beats per bar (the beat buttons, the Notation input's measure box) and the
    // rest of the rhythm panel (rhythm_panel.h; its mode and beats are taken from here).
    int beatsPerBar = 4;
    RhythmPanelView rhythm;
    std::vector<int> writtenUnits;

    // The surfaces other parts of the program draw (the microphone panel, the rhythm drill's
    // microphone controls): called at their place in the order.
    std::function<void(HDC)> drawOtherSurfaces;
};

struct MainScreenView {
    DrillAreaView area;
    bool testLabelRed = false;  // "T E S T" in red while the test runs
    std::optional<LeftButton> pressedButton;
    bool pcSpeaker = false;        // the instruction slides faster with the PC speaker
    bool slideInstruction = true;  // false: the instruction appears at once (tests, repaints)
};

// The whole screen of a running program.
void paintMainScreen(HDC dc, DisplayState& state, const MainScreenView& view);

// The parts of it.
void paintScreenFrame(HDC dc, const DisplayState& state, int level, bool testLabelRed,
                      std::optional<LeftButton> pressedButton = std::nullopt);
void drawLeftButton(HDC dc, const DisplayState& state, LeftButton button, bool pressed, bool testLabelRed);
void drawTestLabel(HDC dc, const DisplayState& state, Rgb colour);  // the test blink
void drawLevelStrip(HDC dc, const DisplayState& state, int level);
void redrawDrillArea(HDC dc, DisplayState& state, const DrillAreaView& view);
void drawInputIcons(HDC dc, const DisplayState& state, Drill drill, InputMode current, bool waveInPresent);
void drawAnswerNameBox(HDC dc, const DisplayState& state, Drill drill, int expectedNotes,
                       const std::vector<std::string>& enteredNames);
void drawAnswerName(HDC dc, const DisplayState& state, int k, const std::string& name);
void drawTitleLine(HDC dc, const DisplayState& state, const std::string& text, bool melodicKind);
// The answer line cleared, then `text` (may be empty) centred on it in bold 20-point letters.
void drawAnswerLine(HDC dc, const DisplayState& state, std::string_view text, Rgb colour);

// Shows the instruction for the situation unless it is already on the strip. slide: the text
// slides in from the right with its pauses (10 ms a step, 1 ms with the PC speaker).
void showInstruction(HDC dc, DisplayState& state, const InstructionContext& context, bool pcSpeaker, bool slide = true);

// The score panel ("SHOW").
void drawScorePanel(HDC dc, const DisplayState& state, const ScorePanelView& view);

// Draws the pressed or released "Continue" look; the press itself is hit-tested with
// scorePanelLayout().continueButton.
void drawContinueButton(HDC dc, const DisplayState& state, bool pressed);

}  // namespace trainer::display

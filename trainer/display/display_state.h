// DisplayState: the display's own record inside TrainerState (TrainerState::display). It keeps
// what the drawn screen remembers between messages: the colour tables, the keyboard and fretboard
// views, the staff's answer columns, the pitch picker's pick, the instruction strip's memory and
// the pointer's hover target. It holds no Win32 handle: every pen, brush, font and bitmap is made
// and released inside one drawing operation.
#pragma once

#include "trainer/display/colours.h"
#include "trainer/display/fretboard.h"
#include "trainer/display/instruction_strip.h"
#include "trainer/display/keyboard.h"
#include "trainer/display/microphone_panel.h"
#include "trainer/display/rhythm_panel.h"
#include "trainer/display/rhythm_writer.h"
#include "trainer/display/score_panel.h"
#include "trainer/display/screen_layout.h"
#include "trainer/display/staff.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace trainer::display {

struct NotationAnswerState {
    std::array<AnswerColumn, kAnswerColumns> columns{};  // noteTop and accidental mark per column
    int currentColumn = 0;
    bool placingNote = false;            // a press placed a note and the button is held
    bool notationAnswerOpen = false;     // a question waits for a notation answer
    std::optional<Placement> placement;  // the note on the current column (grey until accepted)
    int soundingPitch = -1;              // the placed note that sounds, -1 for none

    void reset() { *this = NotationAnswerState{}; }
};

struct DisplayState {
    ScreenColours colours{};
    InstructionMemory instruction;
    KeyboardView keyboard = makeKeyboardView(kKeyboardAtStart);
    FretboardView fretboard = makeFretboardView(kMainFretboard);
    PickerBox picker{};
    std::optional<PickerPick> pick;  // the note picked on the PitchPicker
    bool pickHeld = false;           // the button that picked is still down
    std::optional<PickerEcho> echo;  // the keyboard's or fretboard's echo on the picker
    NotationAnswerState notation;
    int hoverTarget = kHoverNone;
    bool surfaceKeyDown = false;                         // a key or fret is held (the HAND2 cursor)
    std::optional<LeftButton> pressedButton;             // a left-column button held down
    int markedKey = kNoKey;                              // the single piano marker outside the chords drill
    std::vector<int> markers;                            // pitches marked on the keyboard or fretboard
    std::vector<int> hints;                              // pitches with hint dots on the keyboard
    UnitMarks unitMarks = kOnlyQuarter;                  // the rhythm writer's marked units
    std::optional<std::pair<Drill, InputMode>> surface;  // the drill and input the surfaces are set for
    std::uint16_t melodyNameMask = 0x0FFF;               // pitch classes of the melody's Name input
    // What the answers so far show in the drill area (kept by the answer side, drawn on repaint):
    std::vector<std::string> enteredNames;  // the answer-name box
    // The "x" slots of the question asked (the answer-name box's and the staff's); unset before
    // one is asked, when the level's melody length stands in.
    struct QuestionSlots {
        Drill drill = Drill::Melody;
        int names = 0;
        int staff = 0;
        bool operator==(const QuestionSlots&) const = default;
    };
    std::optional<QuestionSlots> questionSlots;
    std::string title;                         // the question's instruction on the title line
    std::vector<int> givenPitches;             // Notation: notes the program gave, by column
    std::vector<int> answeredPitches;          // Notation: notes answered right, by column
    std::vector<int> writtenUnits;             // the rhythm writer's answer row
    MicrophonePanelState micPanel;             // the microphone panel's knobs, keyboard and pointer
    RhythmPanelState rhythmPanel;              // the rhythm drill's sliders, held control, sticks, tap line
    std::optional<ScorePanelView> scorePanel;  // shown over the screen while it is set and busy

    // Loads paletteColours from the bytes of pal.bin (a short block leaves black entries).
    void loadPalette(std::span<const std::uint8_t> palBin) { colours.palette = paletteFromPalBin(palBin); }
};

// The keyboard the Piano input uses in a drill: a fresh view with clearCase set, echoing on the
// picker.
KeyboardView pianoModeKeyboard(Drill drill);

// Prepares the surfaces for an input mode being selected: Piano gets a fresh keyboard, Guitar a
// fretboard echoing on the picker; both set the picker's box. The answer columns, picks and held
// keys of the old surface are let go.
void selectInputSurface(DisplayState& state, Drill drill, InputMode mode);
// The same, only when the drill or input mode differs from the one the surfaces are set for.
void followInputSurface(DisplayState& state, Drill drill, InputMode mode);

}  // namespace trainer::display

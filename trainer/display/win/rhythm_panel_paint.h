// Drawing the rhythm drill's panel (rhythm_panel.h lays it out): one entry per thing the program
// asks for.
//
//     redraw of the drill area ........ drawRhythmPanel (redrawDrillArea calls it in the rhythm drill)
//     beat clock 1471 / 1472 .......... drawDrumHit(position) / drawDrumRelease (Drum input only)
//     rhythm player ................... drawPatternMarkers, drawTapMark, drawEvaluationMarks,
//                                       clearTapMarks, drawReadBox
//     panel presses ................... rhythm_panel_input.h (it draws through the rest)
//
// The tap line's drawings are remembered in state.rhythmPanel.tapLine, so a repaint shows the
// same markers, marks and READ box; forgetTapLine empties that memory (and draws nothing).
#pragma once

#include "trainer/display/display_state.h"
#include "trainer/display/win/canvas.h"
#include "trainer/display/win/rhythm_panel_input.h"  // the presses, for whoever draws the panel

#include <windows.h>

#include <optional>
#include <span>
#include <string_view>

namespace trainer::display {

// The drum and resting sticks (Drum input), the sliders, the "Metronome" and beat buttons, and
// below the drum the tap line and the READ box (Drum and Microphone inputs). With Notation input
// the rhythm writer (drawn by the drill area) takes the drum's place; the controls stay.
void drawRhythmPanel(HDC dc, DisplayState& state, const RhythmPanelView& view);

// The drum.
void drawDrumHit(HDC dc, DisplayState& state, int position);  // the clock's 0-based note number
void drawDrumRelease(HDC dc, DisplayState& state);            // the stick of the last hit back at rest

// The tap line.
void drawPatternMarkers(HDC dc, DisplayState& state, std::string_view steps, int length, int pixelsPerTick);
void drawTapMark(HDC dc, DisplayState& state, int x);                            // navy, while repeating
void drawEvaluationMarks(HDC dc, DisplayState& state, std::span<const int> xs);  // black
void clearTapMarks(HDC dc, DisplayState& state);                                 // the mark strip only
void drawReadBox(HDC dc, DisplayState& state, int beatsPerBar, std::span<const int> units);
void forgetTapLine(DisplayState& state);

// The controls.
void drawMetronomeButton(HDC dc, const DisplayState& state, bool on, bool pressed);
void drawBeatButton(HDC dc, const DisplayState& state, int beats, bool current, bool pressed);
void drawBeatButtons(HDC dc, const DisplayState& state, int current, std::optional<int> pressed = std::nullopt);
void drawPanelSlider(HDC dc, const DisplayState& state, PanelSliderId slider);  // track, thumb and value
void drawSliderValue(HDC dc, const DisplayState& state, PanelSliderId slider);

}  // namespace trainer::display

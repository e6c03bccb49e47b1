// The left button on the rhythm drill's panel, drawn: each call runs the step of rhythm_panel.h
// and draws what it changed (the thumb and its value box, the pressed "Metronome" button with its
// new label, the beat buttons and, with Notation input, the measure box's beat digit). What it
// returns is for the caller to apply to the beat clock; nothing here touches the clock.
//
//     WM_LBUTTONDOWN (rhythm drill, not busy):
//         auto e = display::rhythmPanelPress(dc, *state.display, context, x, y);
//         if (!e.handled) ...the press belongs to something else...
//         Kind::Tempo / Kind::ClickVelocity: the tempo (5000 / tempo ms a tick) or clickVelocity,
//             the timer restarted; on the click slider's release only when the metronome is on
//         Kind::Metronome: switch the metronome on (e.value 1) or off (0)
//         Kind::Beats: the level's and the clock's beats per bar to e.value (2 ... 7)
//     (a press on the drum is not the panel's: it is a tap, see kDrumPicture)
//     WM_MOUSEMOVE with the left button down:  rhythmPanelDrag(...)
//     WM_LBUTTONUP, or a move that ends at the client's edge:  rhythmPanelRelease(...)
#pragma once

#include "trainer/display/display_state.h"
#include "trainer/display/rhythm_panel.h"

#include <windows.h>

namespace trainer::display {

RhythmPanelEvent rhythmPanelPress(HDC dc, DisplayState& state, const RhythmPanelContext& context, int x, int y);
RhythmPanelEvent rhythmPanelDrag(HDC dc, DisplayState& state, const RhythmPanelContext& context, int x, int y);
RhythmPanelEvent rhythmPanelRelease(HDC dc, DisplayState& state, const RhythmPanelContext& context, int x, int y);

// The tempo and click velocity the sliders read, for the redraw that hands them to the clock.
inline int rhythmPanelTempo(const DisplayState& state) { return state.rhythmPanel.tempo.value(); }
inline int rhythmPanelClickVelocity(const DisplayState& state) { return state.rhythmPanel.clickVolume.value(); }

}  // namespace trainer::display

// The drawing the shell hands to trainer/display.
//
// trainer/display (target trainer_display_win) provides paintMainScreen; the shell calls it for
// every WM_PAINT, between BeginPaint and EndPaint, with the window's paint DC. The display keeps
// what it remembers in its own record, state.display (trainer::display::DisplayState), which the
// shell allocates at start.
#pragma once

#include <windows.h>

#include "trainer/model/trainer_state.h"

namespace trainer {

void paintMainScreen(HDC dc, const TrainerState& state);

// The splash box on the screen, before the main window is shown; returns after its pause.
void showSplash();

// The first paint's show, drawn on the window after that paint: the intro (the `intro` setting on
// and the melody drill) or the greeting alone, then the drill's instruction. Returns false when
// the window is being closed, which ends the show at once with no note left sounding.
bool playFirstPaintShow(HWND window, TrainerState& state);

}  // namespace trainer

// The drawing the shell hands to trainer/display.
//
// trainer/display (target trainer_display_win) provides paintMainScreen; the shell calls it for
// every WM_PAINT, between BeginPaint and EndPaint, with the window's paint DC. The display keeps
// what it remembers in its own record, state.display (trainer::display::DisplayState), which the
// shell allocates at start when the display is built in. Until the display exists,
// display_fallback_win.cpp paints a plain background.
#pragma once

#include <windows.h>

#include "trainer/shell/trainer_state.h"

namespace trainer {

void paintMainScreen(HDC dc, const TrainerState& state);

}  // namespace trainer

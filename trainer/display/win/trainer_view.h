// The main screen as the trainer's state describes it: the one place where the display reads
// TrainerState (shell_paint.cpp). The answer side uses it to draw parts of the screen (a name
// held down, the selection) exactly as the paint would.
#pragma once

#include "trainer/display/win/main_screen_paint.h"
#include "trainer/model/trainer_state.h"

namespace trainer::display {

// Needs state.display.
MainScreenView mainScreenView(const TrainerState& state);

}  // namespace trainer::display

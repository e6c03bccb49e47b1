// What a drill dialog's OK does to a drill's input mode, once the dialog has closed: the current
// drill switches through the shell's own mode switch (which closes or opens the microphone and
// swaps the piano and guitar sounds), another drill only keeps the new mode. Either way the drill
// is set up anew when its task or mode changed.
#pragma once

#include "trainer/shell/shell_logic.h"
#include "trainer/model/trainer_state.h"

namespace trainer::settings {

struct DrillModeChoice {
    DrillType drill = DrillType::Melody;
    InputMode mode = InputMode::Piano;
    bool taskChanged = false;
};

void applyDrillModeChoice(TrainerState& state, const DrillModeChoice& choice, ShellActions& actions);

}  // namespace trainer::settings

// What a drill dialog's OK does to a drill's input mode, once the dialog has closed: the current
// drill switches through switchInputMode (which closes or opens the microphone and
// swaps the piano and guitar sounds), another drill only keeps the new mode. Either way the drill
// is set up anew when its task or mode changed.
#pragma once

#include "trainer/model/shell_actions.h"
#include "trainer/model/trainer_state.h"

namespace trainer {

// Switches the current drill's input mode (the Input menu, its keys, a drill dialog): closes or
// opens the microphone, swaps the piano and guitar sounds and asks a question in the new mode.
// Returns true when the mode changed.
bool switchInputMode(TrainerState& state, InputMode mode, ShellActions& actions);

}  // namespace trainer

namespace trainer::settings {

struct DrillModeChoice {
    DrillType drill = DrillType::Melody;
    InputMode mode = InputMode::Piano;
    bool taskChanged = false;
};

void applyDrillModeChoice(TrainerState& state, const DrillModeChoice& choice, ShellActions& actions);

}  // namespace trainer::settings

#include "trainer/settings/mode_change.h"

namespace trainer::settings {

void applyDrillModeChoice(TrainerState& state, const DrillModeChoice& choice, ShellActions& actions) {
    const InputMode before = state.config.modeOf(choice.drill);
    if (!drillOffersMode(choice.drill, choice.mode)) return;
    if (before == choice.mode) {
        if (choice.taskChanged) state.drillSettingsChanged = true;
        return;
    }
    if (choice.drill == state.drillType) {
        // The shell's switch redraws and asks the next question itself; when it refuses (no
        // microphone), the drill keeps its mode and is set up again only for a new task.
        if (!switchInputMode(state, choice.mode, actions) && choice.taskChanged) state.drillSettingsChanged = true;
        return;
    }
    state.config.setModeOf(choice.drill, choice.mode);
    state.drillSettingsChanged = true;
}

}  // namespace trainer::settings

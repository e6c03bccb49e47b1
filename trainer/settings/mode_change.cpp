#include "trainer/settings/mode_change.h"

namespace trainer {

bool switchInputMode(TrainerState& state, InputMode mode, ShellActions& actions) {
    const InputMode old = state.currentMode();
    if (state.busy || old == mode || !drillOffersMode(state.drillType, mode)) return false;
    if (mode == InputMode::Microphone && !state.waveInPresent) return false;
    if (old == InputMode::Microphone) actions.closeMicrophone();
    state.setCurrentMode(mode);
    ConfigBlock& c = state.config;
    if (state.drillType != DrillType::Rhythm) {
        // The test mode asks on the instrument chosen last; the sounds follow a piano or a guitar.
        if (mode == InputMode::Piano) {
            state.guitarPreference = false;
            if (c.myProgram == kSteelGuitar) c.myProgram = c.computerProgram = kAcousticPiano;
        } else if (mode == InputMode::Guitar) {
            state.guitarPreference = true;
            if (c.myProgram == kAcousticPiano) c.myProgram = c.computerProgram = kSteelGuitar;
        }
    }
    actions.redrawScreen();
    // Before the first paint has finished, the first paint sets up the question.
    if (mode != InputMode::Microphone || state.firstPaintDone) actions.newQuestion();
    if (mode == InputMode::Microphone) {
        if (!actions.openMicrophone()) {
            state.setCurrentMode(old);
            actions.redrawScreen();
        }
        actions.setArrowCursor();
        if (state.bufferHeld && state.micOpen) actions.requeueMicBuffer();
    }
    return state.currentMode() == mode;
}

}  // namespace trainer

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

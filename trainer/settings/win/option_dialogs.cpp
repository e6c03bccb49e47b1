// The Options menu's commands, each to its dialog; the drill dialogs' mode choices are carried out
// once the dialog has closed, so a question asked for the new mode never plays under a dialog.
#include "trainer/settings/win/option_dialogs.h"

#include "trainer/settings/win/dialogs.h"
#include "trainer/shell/menu_ids.h"

namespace trainer::settings {

void runOptionDialog(HWND owner, TrainerState& state, int commandId, ShellActions& actions) {
    DialogTarget target{state, actions};
    std::optional<DrillModeChoice> choice;
    switch (commandId) {
    case IDM_OPTIONS_GENERAL: runGeneralDialog(owner, target); break;
    case IDM_OPTIONS_SOUND: runSoundDialog(owner, target); break;
    case IDM_OPTIONS_MIDI: runMidiDialog(owner, target); break;
    case IDM_OPTIONS_MICROPHONE: runMicrophoneDialog(owner, target); break;
    case IDM_OPTIONS_MELODY: {
        const MelodyDialogOutcome outcome = runMelodyDialog(owner, target);
        choice = outcome.choice;
        if (outcome.openScaleEditor) runScaleEditor(owner, target);
        break;
    }
    case IDM_OPTIONS_RHYTHM: choice = runRhythmDialog(owner, target); break;
    case IDM_OPTIONS_INTERVALS: choice = runIntervalsDialog(owner, target); break;
    case IDM_OPTIONS_CHORDS: choice = runChordsDialog(owner, target); break;
    case IDM_CUSTOM_SCALES: runScaleEditor(owner, target); break;
    case IDM_CUSTOM_MELODIES: runMelodyEditor(owner, target); break;
    case IDM_CUSTOM_RHYTHMS: runRhythmEditor(owner, target); break;
    case IDM_CUSTOM_CHORDS: runChordEditor(owner, target); break;
    default: return;
    }
    if (choice) applyDrillModeChoice(state, *choice, actions);
}

}  // namespace trainer::settings

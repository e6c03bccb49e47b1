// The Options menu's commands, each to its dialog; the drill dialogs' mode choices are carried out
// once the dialog has closed, so a question asked for the new mode never plays under a dialog.
#include "trainer/settings/win/option_dialogs.h"

#include "trainer/settings/win/dialogs.h"

namespace trainer::settings {

void runOptionDialog(HWND owner, TrainerState& state, OptionDialog dialog, ShellActions& actions) {
    DialogTarget target{state, actions};
    std::optional<DrillModeChoice> choice;
    switch (dialog) {
    case OptionDialog::General: runGeneralDialog(owner, target); break;
    case OptionDialog::Sound: runSoundDialog(owner, target); break;
    case OptionDialog::Midi: runMidiDialog(owner, target); break;
    case OptionDialog::Microphone: runMicrophoneDialog(owner, target); break;
    case OptionDialog::Melody: {
        const MelodyDialogOutcome outcome = runMelodyDialog(owner, target);
        choice = outcome.choice;
        if (outcome.openScaleEditor) runScaleEditor(owner, target);
        break;
    }
    case OptionDialog::Rhythm: choice = runRhythmDialog(owner, target); break;
    case OptionDialog::Intervals: choice = runIntervalsDialog(owner, target); break;
    case OptionDialog::Chords: choice = runChordsDialog(owner, target); break;
    case OptionDialog::ScaleEditor: runScaleEditor(owner, target); break;
    case OptionDialog::MelodyEditor: runMelodyEditor(owner, target); break;
    case OptionDialog::RhythmEditor: runRhythmEditor(owner, target); break;
    case OptionDialog::ChordEditor: runChordEditor(owner, target); break;
    }
    if (choice) applyDrillModeChoice(state, *choice, actions);
}

}  // namespace trainer::settings

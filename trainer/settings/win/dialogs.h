// The dialogs of the Options menu, one run function each. Each runs modally over owner and, on OK,
// writes what it edits into the state; a DrillModeChoice is what the shell applies once the
// dialog has closed.
#pragma once

#include <optional>

#include "trainer/settings/mode_change.h"
#include "trainer/settings/win/dialog_kit.h"

namespace trainer::settings {

void runGeneralDialog(HWND owner, DialogTarget target);
// The Melody dialog's outcome: its mode choice on OK, and whether "Custom" asked for the scale
// editor (the dialog then ends as if cancelled).
struct MelodyDialogOutcome {
    std::optional<DrillModeChoice> choice;
    bool openScaleEditor = false;
};
MelodyDialogOutcome runMelodyDialog(HWND owner, DialogTarget target);
std::optional<DrillModeChoice> runRhythmDialog(HWND owner, DialogTarget target);
std::optional<DrillModeChoice> runIntervalsDialog(HWND owner, DialogTarget target);
std::optional<DrillModeChoice> runChordsDialog(HWND owner, DialogTarget target);
void runSoundDialog(HWND owner, DialogTarget target);
void runMidiDialog(HWND owner, DialogTarget target);
void runMicrophoneDialog(HWND owner, DialogTarget target);

void runScaleEditor(HWND owner, DialogTarget target);
void runMelodyEditor(HWND owner, DialogTarget target);
void runRhythmEditor(HWND owner, DialogTarget target);
void runChordEditor(HWND owner, DialogTarget target);

}  // namespace trainer::settings

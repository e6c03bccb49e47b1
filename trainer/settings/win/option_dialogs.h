// The option dialogs and custom editors of the Options menu. The shell calls runOptionDialog with
// the dialog its menu command names; the dialog edits the state (its configuration block and libraries) and, on OK,
// invalidates the main window. Devices are reopened through the shell's actions.
#pragma once

#include <windows.h>

#include "trainer/model/shell_actions.h"
#include "trainer/model/trainer_state.h"
#include "trainer/settings/option_dialog.h"

namespace trainer::settings {

// Opens one of the Options menu's dialogs modally, owned by owner.
void runOptionDialog(HWND owner, TrainerState& state, OptionDialog dialog, ShellActions& actions);

}  // namespace trainer::settings

// The option dialogs and custom editors of the Options menu. The shell calls runOptionDialog with
// the menu command; the dialog edits the state (its configuration block and libraries) and, on OK,
// invalidates the main window. Devices are reopened through the shell's actions.
#pragma once

#include <windows.h>

#include "trainer/shell/shell_logic.h"
#include "trainer/model/trainer_state.h"

namespace trainer::settings {

// Opens the dialog of an Options-menu command (101, 108..111, 116..122) modally, owned by owner.
void runOptionDialog(HWND owner, TrainerState& state, int commandId, ShellActions& actions);

}  // namespace trainer::settings

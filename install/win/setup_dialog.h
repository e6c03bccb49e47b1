// The setup dialog: the installation folder, its browser, the progress bar and "Start the
// program after setup". OK installs; the dialog closes once the installation is done.
#pragma once

#include "install/setup_script.h"

#include <windows.h>

#include <string>

namespace install::win {

struct SetupOutcome {
    bool installed = false;
    bool startAfterSetup = false;
    std::wstring mainProgram;  // full path in the installation folder
    std::wstring folder;       // the installation folder
};

SetupOutcome runSetupDialog(HINSTANCE instance, const SetupScript& script, const std::wstring& distributionFolder);

}  // namespace install::win

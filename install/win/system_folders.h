// The folders of this Windows installation that setup writes into.
#pragma once

#include "install/install_plan.h"

namespace install::win {

// The Windows and system folders, the all-users desktop and the all-users Start menu's Programs
// (the shell's common folders, as on every NT system). A folder the shell cannot name is empty.
SystemFolders systemFolders();

}  // namespace install::win

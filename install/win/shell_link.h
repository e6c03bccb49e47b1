// Shortcuts through the shell's link object.
#pragma once

#include "install/install_plan.h"

namespace install::win {

// Writes link.file pointing at link.target, with its working folder and description. COM is
// initialised around the one link. Returns false when the link could not be written.
bool writeShellLink(const ShellLink& link);

}  // namespace install::win

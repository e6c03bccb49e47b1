// What the distribution folder holds, read from the disk for the install plan.
#pragma once

#include "install/install_plan.h"

namespace install::win {

// The files and folders directly in folder, and the whole listing of each of the copied
// subfolders (an absent one lists nothing).
Distribution listDistribution(const std::wstring& folder);

}  // namespace install::win

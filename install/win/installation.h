// Carrying out an install plan: the folder, the files, the filters, the uninstall entry, the
// shortcuts and the record the uninstaller reads.
#pragma once

#include "install/install_plan.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace install::win {

// Creates the installation folder and any folder above it that is missing. Returns the folders
// it made, outermost first (empty when the folder was there already), or nothing when a folder
// cannot be made or a file stands in its place.
std::optional<std::vector<std::wstring>> createInstallFolder(const std::wstring& folder);

// Everything after the folder, in setup's order; progress (a progress bar) is stepped for each
// of the distribution's files. Failures of single copies and shortcuts are not reported; filter
// failures are, owned by owner.
void carryOut(HWND owner, HWND progress, const InstallPlan& plan, const std::wstring& folderName,
              std::vector<std::wstring> createdFolders);

}  // namespace install::win

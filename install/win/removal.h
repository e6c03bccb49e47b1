// Taking an installation away again, as its install record names it.
#pragma once

#include "install/install_record.h"

#include <string>

namespace install::win {

// Unregisters and deletes the filters, deletes the shortcuts, the installed files and the record,
// removes the installed folders and the ones setup made when they are empty, and deletes the
// uninstall entry. Files the record does not name stay where they are.
void removeInstallation(const InstallRecord& record);

// True when the folder exists and still holds something.
bool holdsAnything(const std::wstring& folder);

// Deletes the folder and everything in it. A junction or link inside is removed, not followed.
void deleteFolderTree(const std::wstring& folder);

}  // namespace install::win

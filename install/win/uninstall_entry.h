// The product's entry under HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall.
#pragma once

#include "install/install_plan.h"

#include <optional>
#include <string>

namespace install::win {

// Writes DisplayName, UninstallString and InstallTo, but only when the Uninstall key itself can
// be opened. Returns false when nothing was written.
bool writeUninstallEntry(const UninstallEntry& entry);

// InstallTo of the product's entry, or nothing when there is none.
std::optional<std::wstring> installedFolder(const std::wstring& folderName);

// Deletes the product's entry (its key and values). True when it is gone.
bool deleteUninstallEntry(const std::wstring& folderName);

}  // namespace install::win

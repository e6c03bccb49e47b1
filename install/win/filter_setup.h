// Installing and removing the suite's filter files in the Windows folder.
#pragma once

#include "install/install_plan.h"

#include <windows.h>

namespace install::win {

// Copies the filter into the Windows folder, undoes any earlier registration of that copy with
// regsvr32 (hidden, waited for), then loads the copy and calls its DllRegisterServer. A failure
// is reported in a message box captioned with the copy's path; the installation goes on.
void installFilter(HWND owner, const FilterInstall& filter);

// Calls the filter's DllUnregisterServer and deletes the file. Returns false when the file stays.
bool removeFilter(const std::wstring& registered);

}  // namespace install::win

// Opening a program's help. Each program names its WinHelp file ("startdeck.hlp"); the .hlp is
// opened through WinHelp when it lies in the program's folder, otherwise the page of the same base
// name ending in ".html" ("startdeck.html") from that folder in the default browser. The choice
// itself is common/help_page.h.
#pragma once

#include <windows.h>

#include <string_view>

namespace common::win {

// Returns false when no help could be shown, after telling the user why in a message box owned by
// owner: both files are missing, or the page exists but nothing would open it (it names the page,
// so the user can open it in a browser).
bool openHelp(HWND owner, std::wstring_view helpFileName);

// The same at a keyword of the help file's index (WinHelp's HELP_KEY); an empty keyword is the
// contents, as above. The page has no keyword index: it opens at its start.
bool openHelp(HWND owner, std::wstring_view helpFileName, std::wstring_view keyword);

}  // namespace common::win

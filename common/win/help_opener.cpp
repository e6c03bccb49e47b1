/*
 * Shows a program's help from the program's own folder, trying WinHelp first when chooseHelp picks
 * it, then the HTML page. Each step returns on success, so control reaches the message box only
 * when no viewer could be started. The two failures get different messages: a page that exists but
 * would not open, or no page at all.
 */
#include "common/win/help_opener.h"

#include "common/help_page.h"
#include "common/win/folders.h"
#include "common/windows_path.h"

#include <shellapi.h>

#include <string>

namespace common::win {

namespace {

// The page's own folder is passed as the working directory of whatever program opens it.
bool openPage(HWND owner, const std::wstring& page) {
    // ShellExecute reports success as a value above 32.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(owner, L"open", page.c_str(), nullptr, common::folderOf(page).c_str(), SW_SHOWNORMAL));
    return result > 32;
}

// HELP_KEY takes the keyword as a zero-terminated string; HELP_CONTENTS opens the contents.
bool openWinHelp(HWND owner, const std::wstring& file, std::wstring_view keyword) {
    if (keyword.empty()) return WinHelpW(owner, file.c_str(), HELP_CONTENTS, 0) != FALSE;
    // A string_view need not end in a zero, so the keyword is copied into a string that has one
    // and that lives until WinHelpW returns.
    const std::wstring key(keyword);
    return WinHelpW(owner, file.c_str(), HELP_KEY, reinterpret_cast<ULONG_PTR>(key.c_str())) != FALSE;
}

}  // namespace

// The empty keyword makes openWinHelp ask for the contents.
bool openHelp(HWND owner, std::wstring_view helpFileName) { return openHelp(owner, helpFileName, {}); }

bool openHelp(HWND owner, std::wstring_view helpFileName, std::wstring_view keyword) {
    const std::wstring folder = programFolder();
    const auto choice = common::chooseHelp(folder, helpFileName, fileExists);
    if (choice.viewer == common::HelpViewer::WinHelp && openWinHelp(owner, choice.path, keyword)) return true;
    // A WinHelp that fails still leaves the page, when there is one.
    const std::wstring page = common::joinPath(folder, common::helpPageName(helpFileName));
    std::wstring message;
    // The page is looked for again here because the choice may have been WinHelp, which says
    // nothing about the page.
    if (fileExists(page)) {
        if (openPage(owner, page)) return true;
        message = L"The help page " + page + L" could not be opened. Open it in a web browser to read it.";
    } else {
        message = L"No help was found: " + std::wstring(helpFileName) + L" and " + common::helpPageName(helpFileName) +
                  L" are missing from the folder " + folder + L".";
    }
    MessageBoxW(owner, message.c_str(), L"Help", MB_OK | MB_ICONINFORMATION);
    return false;
}

}  // namespace common::win

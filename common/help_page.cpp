/*
 * Derives the page name from the help file's name and probes the program folder through the
 * caller's fileExists, the .hlp first and the page second, so this code touches no disk itself.
 */
#include "common/help_page.h"

#include "common/windows_path.h"

namespace common {

std::wstring helpPageName(std::wstring_view helpFileName) {
    const auto separator = helpFileName.find_last_of(L"\\/:");
    const std::size_t nameBegin = separator == std::wstring_view::npos ? 0 : separator + 1;
    // The dot must lie past the last separator: in "v1.2\notes" it is at 2 and the name begins at
    // 5, so the result is "v1.2\notes.html".
    const auto dot = helpFileName.rfind(L'.');
    // A dot that starts the name (".hlp") begins no extension.
    const bool hasExtension = dot != std::wstring_view::npos && dot > nameBegin;
    std::wstring page(hasExtension ? helpFileName.substr(0, dot) : helpFileName);
    page += L".html";
    return page;
}

HelpChoice chooseHelp(std::wstring_view programFolder, std::wstring_view helpFileName,
                      const std::function<bool(const std::wstring&)>& fileExists) {
    std::wstring winHelpFile = joinPath(programFolder, helpFileName);
    if (fileExists(winHelpFile)) return {HelpViewer::WinHelp, std::move(winHelpFile)};
    std::wstring page = joinPath(programFolder, helpPageName(helpFileName));
    if (fileExists(page)) return {HelpViewer::Browser, std::move(page)};
    return {HelpViewer::None, std::move(page)};
}

}  // namespace common

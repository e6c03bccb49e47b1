// Which help a program opens. The suite's help files are WinHelp files ("startdeck.hlp"), which
// current Windows no longer opens; each program also ships a page of the same base name ending in
// ".html". The .hlp is used where it exists, otherwise the page. common/win/help_opener.h opens
// the choice; this part is only the decision, so it is tested natively.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace common {

// "startdeck.hlp" -> "startdeck.html", "metronome.HLP" -> "metronome.html", "notes" -> "notes.html".
// Only an extension of the last path component is replaced.
std::wstring helpPageName(std::wstring_view helpFileName);

enum class HelpViewer { WinHelp, Browser, None };

struct HelpChoice {
    HelpViewer viewer = HelpViewer::None;
    std::wstring path;  // full path of the file to open; for None, the page that was looked for
};

// Both files are looked for in the program's own folder, where the suite installs them.
HelpChoice chooseHelp(std::wstring_view programFolder, std::wstring_view helpFileName,
                      const std::function<bool(const std::wstring&)>& fileExists);

}  // namespace common

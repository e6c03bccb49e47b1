// What the vocal remover hands to other programs: the saved file to the user's mail program, and
// its two fixed web addresses (the maker's page and the lyrics site, from "voxstrip.ini" beside
// the program) to the browser.
#pragma once

#include <windows.h>

#include <string>

namespace voxstrip::win {

struct WebAddresses {
    std::wstring maker = L"https://www.aurelon-suite.example/voxstrip/";
    std::wstring lyrics = L"https://lyrics.aurelon-suite.example/";
};
// Values in "voxstrip.ini" ([Links] Maker=, Lyrics=) replace the defaults when they are plain web
// addresses.
WebAddresses readWebAddresses(const std::wstring& programFolder);
void openWebAddress(HWND owner, const std::wstring& address);

// Opens a mail message with the file attached through the system's mail library, loaded from the
// system folder only; tells the user when there is none.
void mailFile(HWND owner, const std::wstring& path, const std::wstring& title);

}  // namespace voxstrip::win

/*
 * Runs the modal about box and holds the text helpers shared by the dialogs. The conversions
 * between wide and 8-bit text each ask Windows for the needed length first and convert in a second
 * call. Reading a list box selection follows the same pattern of measuring, then fetching.
 */
#include "common/win/help_opener.h"
#include "metronome/win/dialogs.h"
#include "metronome/win/metronome_app.h"
#include "resources/metronome/metronome_resource.h"

#include <vector>

namespace metronome::win {

namespace {

INT_PTR CALLBACK aboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        // Esc also arrives here as IDCANCEL, so both ways of leaving end the modal loop.
        case IDCANCEL: EndDialog(dialog, LOWORD(wParam)); return TRUE;
        case IDC_ABOUT_HELP: common::win::openHelp(dialog, kHelpFile); return TRUE;
        default: break;
        }
        break;
    default: break;
    }
    return FALSE;
}

}  // namespace

void runAboutDialog(HWND owner, HINSTANCE instance) {
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_ABOUT), owner, aboutProc, 0);
}

std::wstring fromAnsi(const std::string& text) {
    // The conversion call treats a zero length as an error, so empty text is answered here.
    if (text.empty()) return {};
    const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

// Characters the code page lacks are replaced by its default character, so text converted here and
// back through fromAnsi() may differ.
std::string toAnsi(const std::wstring& text) {
    if (text.empty()) return {};
    const int n =
        WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring selectedText(HWND dialog, int id) {
    const LRESULT sel = SendDlgItemMessageW(dialog, id, LB_GETCURSEL, 0, 0);
    if (sel == LB_ERR) return {};
    const LRESULT length = SendDlgItemMessageW(dialog, id, LB_GETTEXTLEN, static_cast<WPARAM>(sel), 0);
    if (length == LB_ERR) return {};
    // LB_GETTEXTLEN leaves out the terminating null that LB_GETTEXT writes, hence the extra
    // element.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
    SendDlgItemMessageW(dialog, id, LB_GETTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(buffer.data()));
    return buffer.data();
}

}  // namespace metronome::win

/*
 * Shows a song's lyrics read-only, or takes pasted words when the song has none. showLyricsDialog
 * runs a LyricsDialog modally; WM_INITDIALOG sets up one of the two forms by found_, and the same
 * edit field serves both. The answer is collected in result_, whose insert flag stays false unless
 * OK is pressed with some text in the field.
 */
#include "voxstrip/win/dialogs.h"

#include "common/file_io.h"
#include "common/win/dialog_binding.h"
#include "common/win/wide_text.h"
#include "common/win/window_text.h"
#include "resources/voxstrip/voxstrip_resource.h"
#include "voxstrip/tag_text.h"
#include "voxstrip/win/outside.h"

namespace voxstrip::win {

namespace {

constexpr std::size_t kShownBytes = 10000;
constexpr std::size_t kPastedCharacters = 4095;

// CR LF for the edit field whatever the file used.
std::wstring withWindowsLineEnds(const std::wstring& text) {
    // Only a line feed with no carriage return before it gains one, so "a\nb\r\nc" becomes
    // "a\r\nb\r\nc" and text that already has Windows line ends comes through unchanged.
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) out += L'\r';
        out += text[i];
    }
    return out;
}

class LyricsDialog {
public:
    LyricsDialog(bool found, std::wstring title, std::wstring songInfo, std::wstring site)
        : found_(found), title_(std::move(title)), songInfo_(std::move(songInfo)), site_(std::move(site)) {}

    INT_PTR onMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
        switch (message) {
        case WM_INITDIALOG:
            SendDlgItemMessageW(dialog, IDC_LYRICS_TEXT, EM_LIMITTEXT, kPastedCharacters, 0);
            if (found_) {
                const auto bytes = common::readFileBytes(songInfo_, 1u << 20);
                // A file that cannot be read is shown as an empty text, without an error message.
                std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
                // The cut is made on the UTF-8 bytes, before widening, so kShownBytes counts bytes
                // and not characters.
                text = std::string(cutAtCharacter(text, kShownBytes));
                // Zero stands for the largest limit the edit control allows, which replaces the
                // limit for pasted text set above.
                SendDlgItemMessageW(dialog, IDC_LYRICS_TEXT, EM_LIMITTEXT, 0, 0);
                SetDlgItemTextW(dialog, IDC_LYRICS_TEXT, withWindowsLineEnds(common::win::widenUtf8(text)).c_str());
                SendDlgItemMessageW(dialog, IDC_LYRICS_TEXT, EM_SETREADONLY, TRUE, 0);
                SetWindowTextW(dialog, title_.c_str());
                for (int id : {IDOK, IDC_LYRICS_LINK, IDC_LYRICS_EXPLAIN, IDC_LYRICS_PASTE_HINT})
                    ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
            } else {
                SetDlgItemTextW(dialog, IDOK, (L"Insert these lyrics into the \"" + title_ + L"\" file").c_str());
            }
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
            case IDOK: {
                const std::wstring text =
                    common::win::windowText(GetDlgItem(dialog, IDC_LYRICS_TEXT), kPastedCharacters + 1);
                // Returning without EndDialog keeps the dialog open, so OK does nothing until
                // there are words to insert.
                if (text.empty()) return TRUE;
                result_.insert = true;
                result_.lyricsUtf8 = common::win::narrowUtf8(text);
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
            case IDC_LYRICS_LINK: openWebAddress(dialog, site_); return TRUE;
            }
            return FALSE;
        }
        return FALSE;
    }

    LyricsDialogResult result_;

private:
    bool found_;
    std::wstring title_, songInfo_, site_;
};

}  // namespace

LyricsDialogResult showLyricsDialog(HINSTANCE instance, HWND owner, bool lyricsFound, const std::wstring& title,
                                    const std::wstring& songInfoPath, const std::wstring& lyricsSite) {
    LyricsDialog dialog(lyricsFound, title, songInfoPath, lyricsSite);
    common::win::runModalDialog(instance, MAKEINTRESOURCEW(IDD_LYRICS), owner, dialog);
    return dialog.result_;
}

}  // namespace voxstrip::win

/*
 * Reads window text into a buffer of limited size and converts it to ANSI when asked.
 * windowTextAnsi builds on windowText, so its text is limited twice: first in characters, then in
 * bytes after the conversion.
 */
#include "common/win/window_text.h"

#include <vector>

namespace common::win {

std::wstring windowText(HWND window, std::size_t maxChars) {
    // The extra element holds the terminating zero, which GetWindowTextW counts in the buffer size
    // but not in its result.
    std::vector<wchar_t> buffer(maxChars + 1, L'\0');
    const int got = GetWindowTextW(window, buffer.data(), static_cast<int>(buffer.size()));
    return std::wstring(buffer.data(), got > 0 ? static_cast<std::size_t>(got) : 0);
}

std::string windowTextAnsi(HWND window, std::size_t maxBytes) {
    const std::wstring wide = windowText(window, maxBytes);
    if (wide.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr, nullptr);
    // A double-byte code page can need more bytes than characters: cut at a character boundary.
    while (text.size() > maxBytes) {
        // The cut moves left while the byte before it could be a lead byte, so the text does not
        // end in half a character.
        std::size_t cut = maxBytes;
        while (cut > 0 && IsDBCSLeadByte(static_cast<BYTE>(text[cut - 1]))) --cut;
        text.resize(cut);
    }
    return text;
}

void setWindowTextAnsi(HWND window, const std::string& text) { SetWindowTextA(window, text.c_str()); }

}  // namespace common::win

// Reading a window's or control's text, bounded: what comes back never holds more than maxChars
// characters, whatever the control holds, so it always fits the field it is stored in.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

namespace common::win {

std::wstring windowText(HWND window, std::size_t maxChars = 1024);
// The text in the system's ANSI code page (the form library files keep names in), cut to maxBytes
// bytes; characters with no ANSI form become '?'.
std::string windowTextAnsi(HWND window, std::size_t maxBytes);
void setWindowTextAnsi(HWND window, const std::string& text);

}  // namespace common::win

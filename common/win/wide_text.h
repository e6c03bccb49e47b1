// Text between the platform-free code (UTF-8 or the ANSI code page in std::string) and the
// wide-character Win32 API.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common::win {

std::wstring widenUtf8(std::string_view text);
std::string narrowUtf8(std::wstring_view text);

// The system's ANSI code page, for files whose format keeps paths as ANSI bytes. narrowAnsi gives
// nothing when a character has no ANSI form (a best-fit substitute would name another file).
std::wstring widenAnsi(std::string_view text);
std::optional<std::string> narrowAnsi(std::wstring_view text);

}  // namespace common::win

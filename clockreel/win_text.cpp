#include "clockreel/win_text.h"

#include "common/win/wide_text.h"

namespace clockreel {

std::wstring widen(std::string_view ansi) { return common::win::widenAnsi(ansi); }

// A name with a character outside the ANSI code page gives nothing rather than a best-fit
// look-alike that would name another file.
std::string narrow(std::wstring_view wide) { return common::win::narrowAnsi(wide).value_or(std::string{}); }

}  // namespace clockreel

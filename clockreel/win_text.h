// Text between the settings file and the window: the file keeps names in the system's ANSI code
// page, the windows take UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace clockreel {

std::wstring widen(std::string_view ansi);
std::string narrow(std::wstring_view wide);

}  // namespace clockreel

// The 128 General MIDI program names in their 16 families of 8, for the Sound menu.
#pragma once

#include <string_view>

namespace chordscope {

inline constexpr int kProgramCount = 128;
inline constexpr int kProgramFamilyCount = 16;
inline constexpr int kProgramsPerFamily = 8;

std::string_view programName(int program);       // 0..127, "" outside
std::string_view programFamilyName(int family);  // 0..15: "Piano" .. "Sound Effects"

}  // namespace chordscope

// The names chordscope shows besides note names (common/note_names.h): interval names for two
// notes and the tone names that follow a chord's root.
#pragma once

#include <string_view>

namespace chordscope {

// 1..11 semitones (a class, distance mod 12): "Minor second" .. "Major seventh"; 0 gives "".
std::string_view intervalName(int intervalClass);

// The text a chord tone adds after the root: 1 "9-", 2 "9", 3 "minor,", 4 "Major,", 5 "4",
// 6 "4+", 7 "5", 8 "6m", 9 "6", 10 "7", 11 "7M", and 13 "9+" (a second third above the first
// one); any other class gives "".
inline constexpr int kAugmentedNinthClass = 13;
std::string_view chordToneName(int toneClass);

}  // namespace chordscope

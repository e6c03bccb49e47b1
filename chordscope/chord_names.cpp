/*
 * Looks up display text by semitone class in fixed tables; a class outside its table gives an
 * empty view, so callers need no range check of their own.
 */
#include "chordscope/chord_names.h"

#include <array>

namespace chordscope {

namespace {

constexpr std::array<std::string_view, 12> kIntervalNames{
    "",      "Minor second", "Major second", "Minor third",   "Major third",  "Perfect fourth", "Augmented fourth",
    "Fifth", "Minor sixth",  "Major sixth",  "Minor seventh", "Major seventh"};

// Empty slots 0 and 12 keep each text at the index equal to its class, so 13 reaches "9+".
constexpr std::array<std::string_view, 14> kToneNames{"",  "9-", "9", "minor,", "Major,", "4", "4+",
                                                      "5", "6m", "6", "7",      "7M",     "",  "9+"};

}  // namespace

std::string_view intervalName(int intervalClass) {
    if (intervalClass < 0 || intervalClass >= static_cast<int>(kIntervalNames.size())) return {};
    return kIntervalNames[static_cast<std::size_t>(intervalClass)];
}

std::string_view chordToneName(int toneClass) {
    if (toneClass < 0 || toneClass >= static_cast<int>(kToneNames.size())) return {};
    return kToneNames[static_cast<std::size_t>(toneClass)];
}

}  // namespace chordscope

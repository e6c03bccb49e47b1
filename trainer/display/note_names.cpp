/*
 * Turns pitches and level numbers into screen text and tells black keys from white, keeping no
 * state.
 */
#include "trainer/display/note_names.h"

#include <array>

#include "common/note_names.h"

namespace trainer::display {
namespace {
constexpr std::array<const char*, kLevelCount> kLevelNames{"Excellent", "Pro",      "Advanced", "Average",
                                                           "Not Bad",   "Try More", "Beginner"};
}  // namespace

const char* pitchClassName(int pitchOrClass, Accidentals accidentals) {
    return common::noteName(pitchOrClass, {.flats = accidentals == Accidentals::Flats}).data();
}

bool isBlackPitch(int pitch) {
    // Folding into 0 to 11 first lets negative pitches work: -2 becomes 10, a black key.
    switch (positiveMod(pitch, 12)) {
    case 1:
    case 3:
    case 6:
    case 8:
    case 10: return true;
    default: return false;
    }
}

const char* levelName(int level) {
    // Level 0 is the best; a number outside the table gives an empty string, not a null pointer.
    if (level < 0 || level >= kLevelCount) return "";
    return kLevelNames[static_cast<std::size_t>(level)];
}

}  // namespace trainer::display

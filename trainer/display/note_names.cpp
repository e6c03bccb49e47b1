#include "trainer/display/note_names.h"

#include <array>

namespace trainer::display {
namespace {
constexpr std::array<const char*, 12> kSharpNames{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
constexpr std::array<const char*, 12> kFlatNames{"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
constexpr std::array<const char*, kLevelCount> kLevelNames{"Excellent", "Pro",      "Advanced", "Average",
                                                           "Not Bad",   "Try More", "Beginner"};
}  // namespace

const char* pitchClassName(int pitchOrClass, Accidentals accidentals) {
    const auto pc = static_cast<std::size_t>(positiveMod(pitchOrClass, 12));
    return accidentals == Accidentals::Flats ? kFlatNames[pc] : kSharpNames[pc];
}

bool isBlackPitch(int pitch) {
    switch (positiveMod(pitch, 12)) {
        case 1: case 3: case 6: case 8: case 10: return true;
        default: return false;
    }
}

const char* levelName(int level) {
    if (level < 0 || level >= kLevelCount) return "";
    return kLevelNames[static_cast<std::size_t>(level)];
}

}  // namespace trainer::display

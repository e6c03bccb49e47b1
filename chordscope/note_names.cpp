/*
 * Turns numbers into display text by indexing constant tables: a pitch to its note name, an
 * interval class to its name and a tone class to a short label. The views returned point at string
 * literals, so they stay valid for the whole run.
 */
#include "chordscope/note_names.h"

#include <array>

namespace chordscope {

namespace {

// [italian][flats][pitch class]
constexpr std::array<std::array<std::array<std::string_view, 12>, 2>, 2> kNoteNames{{
    {{{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"},
      {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"}}},
    {{{"Do", "Do#", "Re", "Re#", "Mi", "Fa", "Fa#", "Sol", "Sol#", "La", "La#", "Si"},
      {"Do", "Reb", "Re", "Mib", "Mi", "Fa", "Solb", "Sol", "Lab", "La", "Sib", "Si"}}},
}};

constexpr std::array<std::string_view, 12> kIntervalNames{
    "",            "Minor second",   "Major second",     "Minor third",
    "Major third", "Perfect fourth", "Augmented fourth", "Fifth",
    "Minor sixth", "Major sixth",    "Minor seventh",    "Major seventh"};

// Entries 0 and 12 are blank, and so is the answer outside 0..13, so the text alone does not tell
// these cases apart.
constexpr std::array<std::string_view, 14> kToneNames{
    "", "9-", "9", "minor,", "Major,", "4", "4+", "5", "6m", "6", "7", "7M", "", "9+"};

}  // namespace

std::string_view noteName(std::uint32_t pitch, NameStyle style) {
    // Pitch 61 leaves 1 after the modulo: "C#" or "Db", or "Do#" or "Reb" in the Italian table.
    return kNoteNames[style.italian ? 1 : 0][style.flats ? 1 : 0][pitch % 12];
}

std::string_view intervalName(int intervalClass) {
    if (intervalClass < 0 || intervalClass >= static_cast<int>(kIntervalNames.size())) return {};
    return kIntervalNames[static_cast<std::size_t>(intervalClass)];
}

std::string_view chordToneName(int toneClass) {
    if (toneClass < 0 || toneClass >= static_cast<int>(kToneNames.size())) return {};
    return kToneNames[static_cast<std::size_t>(toneClass)];
}

}  // namespace chordscope

// The names of the twelve pitch classes, as every program writes them: letters ("C", "C#" or
// "Db") or syllables ("Do", "Do#" or "Reb"), spelt with sharps or with flats.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace common {

struct NoteNameStyle {
    bool flats = false;    // "Db" rather than "C#"
    bool italian = false;  // "Do, Re, Mi" rather than "C, D, E"
};

// The pitch class of any note number, C being 0; negative numbers wrap (-1 is B).
constexpr int pitchClass(long long pitch) {
    const long long pc = pitch % 12;
    return static_cast<int>(pc < 0 ? pc + 12 : pc);
}

inline constexpr std::array<std::string_view, 12> kSharpNoteNames{"C",  "C#", "D",  "D#", "E",  "F",
                                                                  "F#", "G",  "G#", "A",  "A#", "B"};
inline constexpr std::array<std::string_view, 12> kFlatNoteNames{"C",  "Db", "D",  "Eb", "E",  "F",
                                                                 "Gb", "G",  "Ab", "A",  "Bb", "B"};
inline constexpr std::array<std::string_view, 12> kSharpNoteSyllables{"Do",  "Do#", "Re",   "Re#", "Mi",  "Fa",
                                                                      "Fa#", "Sol", "Sol#", "La",  "La#", "Si"};
inline constexpr std::array<std::string_view, 12> kFlatNoteSyllables{"Do",   "Reb", "Re",  "Mib", "Mi",  "Fa",
                                                                     "Solb", "Sol", "Lab", "La",  "Sib", "Si"};

// The name of a note's pitch class; every name is a string literal, so data() ends in a zero.
constexpr std::string_view noteName(long long pitch, NoteNameStyle style = {}) {
    const auto& names = style.italian ? (style.flats ? kFlatNoteSyllables : kSharpNoteSyllables)
                                      : (style.flats ? kFlatNoteNames : kSharpNoteNames);
    return names[static_cast<std::size_t>(pitchClass(pitch))];
}

}  // namespace common

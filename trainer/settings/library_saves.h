// The SAVE button of the scale, melody and rhythm-pattern editors, and the chord editor's slots:
// what a save does to the in-memory library. Every editor follows the same three cases:
//   - the name is the selected entry's name: the entry takes the edited content;
//   - the name differs but the content is the selected entry's: the entry is renamed;
//   - otherwise a new entry is appended.
// Replacing and renaming never grow the library, so they are allowed when it is full; an append
// is refused at the library's (and, for melodies and patterns, the level's) limit. A save with an
// empty name, or a melody or pattern with nothing in it, is refused: the library readers drop
// empty records, so storing one would lose it at the next start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "trainer/model/libraries.h"

namespace trainer::settings {

// Limits of what the editors store. Every file they write stays readable by the library readers
// (which accept up to 51 scales and names one character longer).
inline constexpr std::size_t kScaleEditorLimit = 49;
inline constexpr std::size_t kEditorNameChars = 28;  // scales, melodies, patterns
inline constexpr std::size_t kChordNameChars = 23;
inline constexpr std::size_t kPerLevelLimit = 30;  // melodies or patterns of one level

enum class SaveAction { Refused, Replaced, Renamed, Appended };
enum class Refusal { None, EmptyName, NothingEntered, LibraryFull, LevelFull };

struct SaveResult {
    SaveAction action = SaveAction::Refused;
    Refusal refusal = Refusal::None;
    int index = -1;  // the library index of the entry saved
};

// The name as it is stored: cut to its field.
std::string storedName(const std::string& typed, std::size_t maxChars = kEditorNameChars);

// selected: library index of the entry last chosen in the editor's list, or -1.
SaveResult saveScale(std::vector<ScaleRecord>& scales, int selected, const std::string& name, std::uint16_t mask);
SaveResult saveMelody(std::vector<MelodyRecord>& melodies, int selected, std::uint16_t level, const std::string& name,
                      const std::vector<std::uint16_t>& notes);
SaveResult savePattern(std::vector<PatternRecord>& patterns, int selected, std::uint16_t level, const std::string& name,
                       const std::vector<std::uint16_t>& units);

// The library indexes of one level's melodies or patterns, in library order (the editor's list).
std::vector<int> indexesOfLevel(const std::vector<MelodyRecord>& melodies, std::uint16_t level);
std::vector<int> indexesOfLevel(const std::vector<PatternRecord>& patterns, std::uint16_t level);

}  // namespace trainer::settings

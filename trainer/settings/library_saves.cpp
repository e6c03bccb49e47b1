/*
 * Applies an editor's save to a library in memory and reports what happened and to which entry.
 * The three save functions work out their limits and pass them, with small functions for
 * comparing, setting and making a record, to the shared saveInto. Nothing is written to disk here.
 */
#include "trainer/settings/library_saves.h"

#include <algorithm>

namespace trainer::settings {
namespace {

// Decides the save in a fixed order: refusals for bad input, then the selected entry, then an
// append. A refusal leaves the library untouched and returns index -1. Only the selected entry is
// compared, so an append may repeat another entry's name or content.
template <class Record, class SameContent, class SetContent, class MakeRecord>
SaveResult saveInto(std::vector<Record>& library, int selected, const std::string& typed, bool nothingEntered,
                    bool appendAllowed, Refusal appendRefusal, SameContent sameContent, SetContent setContent,
                    MakeRecord makeRecord, std::size_t nameChars = kEditorNameChars) {
    // Cut before comparing, so a typed name too long for its field still matches the stored one.
    const std::string name = storedName(typed, nameChars);
    if (name.empty()) return {SaveAction::Refused, Refusal::EmptyName, -1};
    if (nothingEntered) return {SaveAction::Refused, Refusal::NothingEntered, -1};
    if (selected >= 0 && static_cast<std::size_t>(selected) < library.size()) {
        Record& chosen = library[static_cast<std::size_t>(selected)];
        // The name is tested first, so saving an unchanged entry counts as Replaced. setContent
        // leaves other fields alone: a replaced melody or pattern keeps its own level, whatever
        // level was passed.
        if (chosen.name == name) {
            setContent(chosen);
            return {SaveAction::Replaced, Refusal::None, selected};
        }
        if (sameContent(chosen)) {
            chosen.name = name;
            return {SaveAction::Renamed, Refusal::None, selected};
        }
    }
    // The limits matter only from here on, because replacing and renaming have already returned.
    if (!appendAllowed) return {SaveAction::Refused, appendRefusal, -1};
    library.push_back(makeRecord(name));
    return {SaveAction::Appended, Refusal::None, static_cast<int>(library.size() - 1)};
}

template <class Record>
std::vector<int> levelIndexes(const std::vector<Record>& records, std::uint16_t level) {
    std::vector<int> indexes;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].level == level) indexes.push_back(static_cast<int>(i));
    return indexes;
}

}  // namespace

std::string storedName(const std::string& typed, std::size_t maxChars) {
    std::string name = typed.substr(0, std::min(typed.size(), maxChars));
    // The name also ends at its first zero character, so one that starts with a zero becomes empty
    // and saveInto refuses it.
    const auto end = name.find('\0');
    if (end != std::string::npos) name.resize(end);
    return name;
}

SaveResult saveScale(std::vector<ScaleRecord>& scales, int selected, const std::string& name, std::uint16_t mask) {
    // Only the twelve pitch class bits count: 0x1003 is saved as 0x0003, and 0x1000 is refused as
    // nothing entered.
    mask &= 0x0FFF;
    return saveInto(
        scales, selected, name, mask == 0, scales.size() < kScaleEditorLimit, Refusal::LibraryFull,
        [&](const ScaleRecord& s) { return s.pitchClasses == mask; }, [&](ScaleRecord& s) { s.pitchClasses = mask; },
        [&](const std::string& n) {
            return ScaleRecord{mask, n};
        });
}

SaveResult saveMelody(std::vector<MelodyRecord>& melodies, int selected, std::uint16_t level, const std::string& name,
                      const std::vector<std::uint16_t>& notes) {
    const bool libraryFull = melodies.size() >= kMelodyCapacity;
    // Counts the level passed in, which is also the level an appended melody gets.
    const bool levelFull = indexesOfLevel(melodies, level).size() >= kPerLevelLimit;
    // Too many notes are refused with the same NothingEntered as none at all. When both limits are
    // reached, LibraryFull is the one reported.
    return saveInto(
        melodies, selected, name, notes.empty() || notes.size() > kMelodyMaxNotes, !libraryFull && !levelFull,
        libraryFull ? Refusal::LibraryFull : Refusal::LevelFull,
        [&](const MelodyRecord& m) { return m.notes == notes; }, [&](MelodyRecord& m) { m.notes = notes; },
        [&](const std::string& n) {
            return MelodyRecord{level, notes, n};
        });
}

SaveResult savePattern(std::vector<PatternRecord>& patterns, int selected, std::uint16_t level, const std::string& name,
                       const std::vector<std::uint16_t>& units) {
    const bool libraryFull = patterns.size() >= kPatternCapacity;
    const bool levelFull = indexesOfLevel(patterns, level).size() >= kPerLevelLimit;
    // Follows saveMelody's rules, with units in place of notes.
    return saveInto(
        patterns, selected, name, units.empty() || units.size() > kPatternMaxUnits, !libraryFull && !levelFull,
        libraryFull ? Refusal::LibraryFull : Refusal::LevelFull,
        [&](const PatternRecord& p) { return p.units == units; }, [&](PatternRecord& p) { p.units = units; },
        [&](const std::string& n) {
            return PatternRecord{level, units, n};
        });
}

std::vector<int> indexesOfLevel(const std::vector<MelodyRecord>& melodies, std::uint16_t level) {
    return levelIndexes(melodies, level);
}

std::vector<int> indexesOfLevel(const std::vector<PatternRecord>& patterns, std::uint16_t level) {
    return levelIndexes(patterns, level);
}

}  // namespace trainer::settings

// The custom libraries (chords, melodies, rhythm patterns, scales) and the last-test levels: their
// records, file codecs and the defaults written when a file is missing.
//
// Library files are user data that another program version or a damaged disk may have written, so
// every reader checks: a count above the capacity reads only the records that fit, a record whose
// fields are out of range is dropped, and a name without a terminator is cut at its field's end.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "trainer/model/config_block.h"

namespace trainer {

using Bytes = std::vector<std::uint8_t>;

// --- chords.auc, chords0.auc: 60 records of 37 bytes, piano 0, guitar 0, piano 1, ... ---
inline constexpr int kChordCount = 30;
inline constexpr std::size_t kChordRecordSize = 37;
inline constexpr std::size_t kChordNameField = 25;
inline constexpr std::int16_t kStringNotPlayed = 100;

struct ChordRecord {
    // Piano: root (MIDI) then five successive intervals in semitones, 0 ends the chord.
    // Guitar: the fret of each string from high E to low E, 100 = string not played.
    std::array<std::int16_t, 6> values{};
    std::string name;  // empty for a record that the file did not provide
    bool operator==(const ChordRecord&) const = default;
};

struct ChordLibrary {
    std::array<ChordRecord, kChordCount> piano{};
    std::array<ChordRecord, kChordCount> guitar{};
    bool operator==(const ChordLibrary&) const = default;
};

// Records a short or missing file does not fill stay empty (no name, no notes) and are never offered.
// A piano record whose root or intervals cannot sound, or a guitar record with a fret beyond the
// twelfth, is emptied too.
ChordLibrary decodeChordLibrary(std::span<const std::uint8_t> bytes);
Bytes encodeChordLibrary(const ChordLibrary& library);

// --- melodies.auc: u16 count, records of 54 bytes ---
inline constexpr std::size_t kMelodyRecordSize = 54;
inline constexpr std::size_t kMelodyCapacity = 210;
inline constexpr std::size_t kMelodyMaxNotes = 10;
inline constexpr std::size_t kMelodyNameField = 30;

struct MelodyRecord {
    std::uint16_t level = 0;           // 0..6
    std::vector<std::uint16_t> notes;  // 1..10 MIDI notes
    std::string name;                  // at most 28 characters
    bool operator==(const MelodyRecord&) const = default;
};

// --- patterns.auc: u16 count, records of 48 bytes ---
inline constexpr std::size_t kPatternRecordSize = 48;
inline constexpr std::size_t kPatternCapacity = 210;
inline constexpr std::size_t kPatternMaxUnits = 7;
inline constexpr std::size_t kPatternNameField = 30;
inline constexpr std::uint16_t kRhythmUnitCount = 22;

struct PatternRecord {
    std::uint16_t level = 0;           // 0..6
    std::vector<std::uint16_t> units;  // 0..7 rhythm unit indexes 0..21
    std::string name;                  // at most 28 characters
    bool operator==(const PatternRecord&) const = default;
};

// --- scales.auc: u16 count, records of 32 bytes ---
inline constexpr std::size_t kScaleRecordSize = 32;
inline constexpr std::size_t kScaleCapacity = 51;
inline constexpr std::size_t kScaleNameField = 30;  // 29 characters and a terminator; byte 31 is 0

struct ScaleRecord {
    std::uint16_t pitchClasses = 0;  // bit k = k semitones above the tonic
    std::string name;
    bool operator==(const ScaleRecord&) const = default;
};

// What a library read found, besides the records: how many records the file claimed, and how many
// were dropped because they were out of range or beyond the capacity.
struct LibraryReadReport {
    bool readable = false;  // at least the count was there
    std::size_t claimed = 0;
    std::size_t dropped = 0;  // records left out (or, for scales, repaired)
};

template <class Record>
struct Library {
    std::vector<Record> records;
    LibraryReadReport report;
};

Library<MelodyRecord> decodeMelodies(std::span<const std::uint8_t> bytes);
Bytes encodeMelodies(std::span<const MelodyRecord> records);
std::vector<MelodyRecord> defaultMelodies();

Library<PatternRecord> decodePatterns(std::span<const std::uint8_t> bytes);
Bytes encodePatterns(std::span<const PatternRecord> records);

Library<ScaleRecord> decodeScales(std::span<const std::uint8_t> bytes);
Bytes encodeScales(std::span<const ScaleRecord> records);
std::vector<ScaleRecord> defaultScales();

// --- test.t30: five u16 levels: melody, rhythm, melodic intervals, harmonic intervals, chords ---
inline constexpr std::size_t kTestLevelsSize = 10;
using TestLevels = std::array<std::uint16_t, kLevelSlotCount>;

// A file shorter than ten bytes gives nothing; a level out of range is read as the default level.
std::optional<TestLevels> decodeTestLevels(std::span<const std::uint8_t> bytes);
Bytes encodeTestLevels(const TestLevels& levels);

}  // namespace trainer

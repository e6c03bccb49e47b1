// The chord library chordsdb.bin and the rules for saving a chord into it and recalling one.
//
// File, little-endian: u16 record count (at most 999), then 40-byte records:
//   0  u16 x 6  pitch per string, string 0 first, 1000 = not played
//  12  u16      root pitch (1000 when the chord had no root)
//  14  26 bytes name, NUL-terminated
// Pitches are stored moved down by the shift f = min(20, lowest distance of a note above its
// string's lowest tuning, standard - 12), so a recalled chord is raised from the bottom of the
// fretboard until it fits whatever the tuning is then.
#pragma once

#include "chordscope/fretboard.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace chordscope {

inline constexpr char kLibraryFileName[] = "chordsdb.bin";
inline constexpr std::size_t kLibraryHeaderSize = 2;
inline constexpr std::size_t kChordRecordSize = 40;
inline constexpr std::size_t kChordNameField = 26;
inline constexpr std::size_t kMaxChordNameLength = 23;  // what the name box takes
inline constexpr std::size_t kMaxChords = 999;
inline constexpr std::uint16_t kStoredNotPlayed = 1000;

struct ChordRecord {
    std::array<std::uint16_t, kStringCount> pitch{};
    std::uint16_t root = kStoredNotPlayed;
    std::string name;
    bool operator==(const ChordRecord&) const = default;
};

struct LibraryLoad {
    std::vector<ChordRecord> records;
    // The count promised more records than the file holds, or more than 999.
    bool damaged = false;
};

// A count beyond what the bytes hold or beyond 999 is cut to the records really there; names are
// read up to their terminator or the end of their field; stored pitches of 1000 or more read as
// not played.
LibraryLoad decodeLibrary(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> encodeLibrary(std::span<const ChordRecord> records);

// The stored form of the chord on the board (see the file comment).
ChordRecord storedChord(const ChordPitches& pitches, std::uint32_t root, std::string name);

struct PlacedChord {
    ChordPitches pitches{};
    std::uint32_t root = kNotPlayed;
    int raised = 0;  // semitones the stored chord was raised by
};

// Raises a stored chord one semitone at a time until no note lies below its string's open pitch.
// Nothing when it holds no note or a note would then lie past position 14.
std::optional<PlacedChord> placeStoredChord(const ChordRecord& record, const Tuning& tuning);

// "Name (3)" -> "Name"; a name without a trailing number in parentheses is its own base.
std::string_view baseChordName(std::string_view name);

enum class SaveStatus { NotAChord, NoName, AlreadySaved, Full, Saved };
struct SaveResult {
    SaveStatus status = SaveStatus::NoName;
    std::size_t index = 0;  // the saved record, or the one that already held the chord
    std::string name;       // the name it was saved under
};

class ChordLibrary {
public:
    const std::vector<ChordRecord>& records() const { return records_; }
    void assign(std::vector<ChordRecord> records);

    // Saves the chord on the board under name (cut to 23 characters). Fewer than 3 notes is not a
    // chord; a blank name saves nothing; the same chord under the same name is not added twice; a
    // different chord under a name already used is added with " (2)", " (3)", ... after the name.
    SaveResult save(const ChordPitches& pitches, std::uint32_t root, std::string_view name);
    bool remove(std::size_t index);

private:
    std::string distinctName(std::string_view name) const;
    std::vector<ChordRecord> records_;
};

}  // namespace chordscope

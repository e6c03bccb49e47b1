// A programmed song: named parts, each with its bars, a fixed or a linearly changing tempo and a
// signature (2, 3, 4 or the total of an irregular meter, over the beat unit 2..32).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace metronome {

inline constexpr std::size_t kMaxParts = 49;
inline constexpr std::size_t kMaxPartNameChars = 29;
inline constexpr std::size_t kMaxSongNameChars = 255;
inline constexpr unsigned kMaxBarsTyped = 9999;  // four digits in the dialog

struct SongPart {
    std::string name;
    std::uint16_t bars = 100;
    bool changing = false;
    std::uint16_t fixedTempo = 120;  // dial units: quarter notes per minute
    std::uint16_t fromTempo = 0;
    std::uint16_t toTempo = 0;
    std::uint16_t numerator = 4;
    std::uint16_t denominator = 4;

    // The tempo the part begins with: the fixed tempo, or the from-tempo when changing.
    unsigned startTempo() const { return changing ? fromTempo : fixedTempo; }
    bool operator==(const SongPart&) const = default;
};

struct Song {
    std::string name;
    std::vector<SongPart> parts;

    // Bars of all parts together; 49 parts of 65535 bars need more than 16 bits.
    std::uint32_t totalBars() const;
    bool operator==(const Song&) const = default;
};

// "new song": one part "Part1" of 100 bars, fixed tempo 120, 4/4.
Song newSong();

// The part with exactly this name.
std::optional<std::size_t> findPart(const Song& song, std::string_view name);

// What the part fields of the programming dialog hold, as typed or chosen.
struct PartFields {
    std::string name;
    std::string bars;
    bool changing = false;
    std::string fixedTempo;
    std::string fromTempo;
    std::string toTempo;
    std::string numerator;    // the chosen text of the numerator list: "2", "3", "4", "7", ...
    std::string denominator;  // "2", "4", "8", "16", "32"
};

// The part the fields describe: the name cut to 29 characters, bars from the first four
// characters (1..9999), each tempo from the first four characters (1..360), the numerator from
// the first three characters of its text and the denominator from the first two. A tempo of the
// mode not chosen is 0. Numbers that are missing or out of range are brought into range, so a
// stored part never has 0 bars or a tempo of 0.
SongPart partFromFields(const PartFields& fields);

// Stores a part at an existing position or appends it; false when appending to a full song.
bool storePart(Song& song, std::optional<std::size_t> at, SongPart part);
// Removes a part; the later parts move up one place.
bool deletePart(Song& song, std::size_t index);

// A part brought into the ranges playback needs: bars 1..65535, tempos 1..360, a name of at most
// 29 characters. Numerator and denominator are left to the file check.
SongPart clampedPart(SongPart part);

}  // namespace metronome

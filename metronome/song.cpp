/*
 * Builds and edits the parts of a song in memory. Text typed into the dialog goes through
 * partFromFields, which turns it into numbers within range, and the result is put into the song by
 * storePart. Parts that already hold numbers are brought into range by clampedPart instead.
 */
#include "metronome/song.h"

#include "metronome/tempo.h"

#include <algorithm>
#include <numeric>

namespace metronome {

namespace {

// A missing number counts as the lowest dial value, the same result as a number below the range.
std::uint16_t tempoIn(std::optional<unsigned> typed) {
    return static_cast<std::uint16_t>(std::clamp(typed.value_or(kMinDial), kMinDial, kMaxDial));
}

std::uint16_t clampTempo(std::uint16_t tempo) {
    return static_cast<std::uint16_t>(std::clamp<unsigned>(tempo, kMinDial, kMaxDial));
}

}  // namespace

std::uint32_t Song::totalBars() const {
    // The 32-bit start value makes the sum 32 bits wide, though each part's bars have 16.
    return std::accumulate(parts.begin(), parts.end(), std::uint32_t{0},
                           [](std::uint32_t sum, const SongPart& p) { return sum + p.bars; });
}

Song newSong() {
    Song song;
    song.name = "new song";
    song.parts.push_back(SongPart{"Part1", 100, false, 120, 0, 0, 4, 4});
    return song;
}

// When several parts share the name, the first one is returned.
std::optional<std::size_t> findPart(const Song& song, std::string_view name) {
    for (std::size_t i = 0; i < song.parts.size(); ++i)
        if (song.parts[i].name == name) return i;
    return std::nullopt;
}

SongPart partFromFields(const PartFields& fields) {
    SongPart part;
    part.name = fields.name.substr(0, kMaxPartNameChars);
    // Both an empty field and a typed 0 give 1 bar.
    part.bars = static_cast<std::uint16_t>(std::clamp(leadingNumber(fields.bars, 4).value_or(1), 1u, kMaxBarsTyped));
    part.changing = fields.changing;
    if (fields.changing) {
        part.fixedTempo = 0;
        part.fromTempo = tempoIn(leadingNumber(fields.fromTempo, 4));
        part.toTempo = tempoIn(leadingNumber(fields.toTempo, 4));
    } else {
        part.fixedTempo = tempoIn(leadingNumber(fields.fixedTempo, 4));
        part.fromTempo = part.toTempo = 0;
    }
    // An empty field gives 4, but a typed 0 is clamped to 1.
    part.numerator = static_cast<std::uint16_t>(std::clamp(leadingNumber(fields.numerator, 3).value_or(4), 1u, 99u));
    part.denominator = static_cast<std::uint16_t>(leadingNumber(fields.denominator, 2).value_or(4));
    // The valid denominators are not a continuous range, so another number such as 5 becomes 4
    // instead of being clamped.
    if (!unitForDenominator(part.denominator)) part.denominator = 4;
    return part;
}

// A position past the end is treated like no position: the part is appended. Replacing works in a
// full song too, as the limit is tested only for appending.
bool storePart(Song& song, std::optional<std::size_t> at, SongPart part) {
    if (at && *at < song.parts.size()) {
        song.parts[*at] = std::move(part);
        return true;
    }
    if (song.parts.size() >= kMaxParts) return false;
    song.parts.push_back(std::move(part));
    return true;
}

bool deletePart(Song& song, std::size_t index) {
    if (index >= song.parts.size()) return false;
    song.parts.erase(song.parts.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

SongPart clampedPart(SongPart part) {
    if (part.name.size() > kMaxPartNameChars) part.name.resize(kMaxPartNameChars);
    part.bars = std::max<std::uint16_t>(part.bars, 1);
    // Only the tempos of the chosen mode are clamped; those of the other mode keep their values,
    // including 0.
    if (part.changing) {
        part.fromTempo = clampTempo(part.fromTempo);
        part.toTempo = clampTempo(part.toTempo);
    } else {
        part.fixedTempo = clampTempo(part.fixedTempo);
    }
    return part;
}

}  // namespace metronome

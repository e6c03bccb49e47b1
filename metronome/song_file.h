// Song files (*.sto, "Song Tempo Outline"), exactly 2458 bytes, little-endian:
//
//   0           u16   number of parts P (1..49)
//   2 + 44 i    44    part slot i, i = 0..49 (slots at and beyond P unused):
//                       0 name (30 bytes, zero-terminated), 30 bars, 32 0 fixed / 1 changing,
//                       34 fixed tempo, 36 from-tempo, 38 to-tempo, 40 numerator, 42 denominator
//   2202        256   song name, zero-terminated
#pragma once

#include "metronome/song.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace metronome {

inline constexpr std::size_t kSongFileSize = 2458;
inline constexpr std::size_t kPartSlotSize = 44;
inline constexpr std::size_t kPartSlots = 50;
inline constexpr std::size_t kSongNameOffset = 2202;
inline constexpr std::size_t kSongNameField = 256;

// Why a file was not taken as a song, in words for the user.
struct SongFileProblem {
    std::string reason;
};

// The song of a file's first 2458 bytes. A file that is shorter, whose part count is not 1..49,
// or whose parts have a tempo mode other than fixed or changing, a numerator outside 1..99 or a
// denominator other than 2, 4, 8, 16 or 32 is refused. Bars of 0 become 1 and tempos are brought
// into 1..360; names are read up to their terminator, and a name that fills its field (its
// terminator lost) is cut to 29 characters for a part, 255 for the song.
std::variant<Song, SongFileProblem> decodeSongFile(std::span<const std::uint8_t> bytes);
// The 2458 bytes of a song of at most 49 parts (further parts are not written).
std::vector<std::uint8_t> encodeSongFile(const Song& song);

// The name a song is saved under: ".sto" appended unless the name already ends in it, in any
// letter case ("mysong" -> "mysong.sto", "MY.STO" unchanged, "a.sto.bak" -> "a.sto.bak.sto").
std::wstring withSongExtension(std::wstring_view fileName);

}  // namespace metronome

// A copy of a song with lyrics: the song's sound and ID3v2 tag, then a lyrics tag holding the
// words, then a 128-byte ID3v1 block ("TAG"). readLyricsTag reads it back with the same lines.
//
// The lyrics tag is laid out as this program always wrote it:
//   "LYRICSBEGIN" "IND" "000002" "10" "LYR" <size, 6 digits> <words> <tag size, 6 digits> "LYRICS200"
// where the tag size counts everything from "LYRICSBEGIN" to "LYRICS200" (the words' size + 46).
// A lyrics tag and ID3v1 block the song already had are not repeated: the old lyrics tag is left
// out and the old ID3v1 block ends the copy in place of a blank one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace voxstrip {

// At most this many bytes of words go into the tag.
inline constexpr std::size_t kMaxTagLyricsBytes = 4096;

// "C:\Music\Song.mp3" -> "C:\Music\Song_with_lyrics.mp3".
std::wstring lyricsCopyPath(std::wstring_view songPath);

// The lyrics tag for the words (UTF-8; stored as ISO-8859-1 when every character fits).
std::vector<std::uint8_t> lyricsTagBytes(std::string_view lyricsUtf8);

// The whole copy, in memory.
std::vector<std::uint8_t> songWithLyrics(std::span<const std::uint8_t> song, std::string_view lyricsUtf8);

// Reads the song and writes the copy next to it through a temporary file, so a failure leaves
// any earlier copy as it was. False when anything failed.
bool writeLyricsCopy(const std::filesystem::path& song, const std::filesystem::path& copy, std::string_view lyricsUtf8);

}  // namespace voxstrip

// What a song file says about itself: the text frames and lyrics of an ID3v2 tag at its start,
// and the lyrics tag (with its size field, and an ID3v1 block after it) at its end.
//
// Every size read from a tag is checked against the frame, the tag and the file before anything is
// read through it: a truncated, oversized or zero-sized frame ends or skips the scan, never a read
// past the end. ID3v2.4 frame sizes are syncsafe; v2.3 ones are plain. The lyrics tag's size is
// accepted counted with or without "LYRICSBEGIN" and with or without its own size and end mark, and
// its fields with five- or six-digit sizes, as the programs that write such tags differ.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace voxstrip {

struct SongTags {
    // UTF-8 text; empty when the file has none.
    std::string contentGroup, artist, album, title, comment;
    std::string lyrics;
    bool lyricsTimed = false;  // the lyrics tag says its lines carry time marks
};

// The ID3v2 tag at the start of the file (major version 3 or 4); false when there is none.
bool readId3v2(std::span<const std::uint8_t> file, SongTags& tags);

struct LyricsTag {
    std::string lyrics;  // UTF-8
    bool timed = false;
    std::size_t start = 0;  // offset of "LYRICSBEGIN"
    std::size_t end = 0;    // offset just after "LYRICS200"
};
// The lyrics tag at the end of the file (before an ID3v1 block, or at the very end).
std::optional<LyricsTag> readLyricsTag(std::span<const std::uint8_t> file);

// Both, as a song is loaded: the lyrics tag's lyrics take the place of the ID3v2 ones.
SongTags readSongTags(std::span<const std::uint8_t> file);

// True when the file ends in a 128-byte ID3v1 block ("TAG").
bool hasId3v1(std::span<const std::uint8_t> file);

}  // namespace voxstrip

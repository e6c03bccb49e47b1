/*
 * Builds the tagged copy in memory and then writes it out. songWithLyrics works from the end of
 * the file backwards, first setting aside an ID3v1 block and then an old lyrics tag, to find where
 * the sound stops. It then joins sound, new tag and ID3v1 block in that order.
 */
#include "voxstrip/lyrics_copy.h"

#include "common/file_io.h"
#include "voxstrip/song_tags.h"
#include "voxstrip/tag_text.h"

#include <cstdio>
#include <cstring>

namespace voxstrip {

namespace {
constexpr std::uintmax_t kMaxSongBytes = 512u << 20;

// Byte by byte: GCC 12 misreads a range insert of char into a byte vector as an overflow.
void appendText(std::vector<std::uint8_t>& out, std::string_view text) {
    for (const char c : text) out.push_back(static_cast<std::uint8_t>(c));
}

// The field is exactly six characters wide, so 46 becomes "000046"; the remainder keeps a larger
// value from widening it.
void appendNumber(std::vector<std::uint8_t>& out, std::size_t value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%06lu", static_cast<unsigned long>(value % 1000000));
    appendText(out, digits);
}
}  // namespace

std::wstring lyricsCopyPath(std::wstring_view songPath) {
    const auto slash = songPath.find_last_of(L"\\/");
    const auto dot = songPath.find_last_of(L'.');
    // A dot before the last slash belongs to a folder: "C:\My.Songs\Tune" has no extension, so the
    // suffix goes at the very end.
    if (dot == std::wstring_view::npos || (slash != std::wstring_view::npos && dot < slash))
        return std::wstring(songPath) + L"_with_lyrics";
    return std::wstring(songPath.substr(0, dot)) + L"_with_lyrics" + std::wstring(songPath.substr(dot));
}

std::vector<std::uint8_t> lyricsTagBytes(std::string_view lyricsUtf8) {
    std::string words = utf8ToLatin1IfPossible(lyricsUtf8);
    // Cut after the conversion, so the limit and the size fields count bytes as stored.
    if (words.size() > kMaxTagLyricsBytes) words = std::string(cutAtCharacter(words, kMaxTagLyricsBytes));
    std::vector<std::uint8_t> tag;
    tag.reserve(words.size() + 64);
    appendText(tag, "LYRICSBEGIN");
    appendText(tag, "IND");
    // The length of the "10" that follows.
    appendNumber(tag, 2);
    appendText(tag, "10");
    appendText(tag, "LYR");
    appendNumber(tag, words.size());
    appendText(tag, words);
    // The 46 is 31 characters before the words and 15 after them, counting this field; 10 words'
    // bytes give "000056".
    appendNumber(tag, words.size() + 46);
    appendText(tag, "LYRICS200");
    return tag;
}

std::vector<std::uint8_t> songWithLyrics(std::span<const std::uint8_t> song, std::string_view lyricsUtf8) {
    std::size_t soundEnd = song.size();
    std::vector<std::uint8_t> id3v1;
    if (hasId3v1(song)) {
        soundEnd -= 128;
        id3v1.assign(song.end() - 128, song.end());
    }
    // An old tag is dropped only if it ends exactly where the sound now ends; cutting at one found
    // elsewhere would lose the bytes behind it.
    if (auto old = readLyricsTag(song); old && old->end == soundEnd) soundEnd = old->start;
    if (id3v1.empty()) {
        // Three letters and 125 spaces make the 128 bytes of an ID3v1 block.
        const std::string blank = "TAG" + std::string(125, ' ');
        id3v1.assign(blank.begin(), blank.end());
    }
    std::vector<std::uint8_t> copy(song.begin(), song.begin() + static_cast<std::ptrdiff_t>(soundEnd));
    const auto tag = lyricsTagBytes(lyricsUtf8);
    copy.insert(copy.end(), tag.begin(), tag.end());
    copy.insert(copy.end(), id3v1.begin(), id3v1.end());
    return copy;
}

bool writeLyricsCopy(const std::filesystem::path& song, const std::filesystem::path& copy,
                     std::string_view lyricsUtf8) {
    const auto bytes = common::readFileBytes(song, kMaxSongBytes);
    if (!bytes) return false;
    return common::writeFileAtomically(copy, songWithLyrics(*bytes, lyricsUtf8));
}

}  // namespace voxstrip

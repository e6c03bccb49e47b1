// A song's tags as the vocal remover loads them: the ID3v2 tag at the start, the lyrics tag and
// ID3v1 block at the end. Whatever the file holds, the copy with lyrics made from it reads back
// with exactly the words written into it.
#include "tests/fuzz/fuzz_check.h"
#include "voxstrip/lyrics_copy.h"
#include "voxstrip/song_tags.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::bytes(data, size);
    const voxstrip::SongTags tags = voxstrip::readSongTags(file);
    if (const auto lyricsTag = voxstrip::readLyricsTag(file)) {
        fuzz::require(lyricsTag->start < lyricsTag->end && lyricsTag->end <= size,
                      "the lyrics tag lies inside the file");
        fuzz::require(tags.lyrics == lyricsTag->lyrics, "the lyrics tag's words are the song's lyrics");
    }

    const std::string words = "First line of the words\nSecond line, sung softly";
    const auto copy = voxstrip::songWithLyrics(file, words);
    const auto copied = voxstrip::readLyricsTag(copy);
    fuzz::require(copied.has_value(), "the copy has a lyrics tag");
    fuzz::require(copied->lyrics == words, "the copy reads back with the words written");
    fuzz::require(voxstrip::hasId3v1(copy), "the copy ends in an ID3v1 block");
    return 0;
}

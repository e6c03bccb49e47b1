// The tag reader: tags written by id3v2 and eyeD3, and hand-made ones that lie about their sizes.
#include "voxstrip/song_tags.h"
#include "voxstrip/lyrics_lines.h"

#include "common/file_io.h"
#include "tests/voxstrip/tag_builder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace voxstrip {
namespace {

using namespace test;

// A missing fixture is reported by name and gives empty tags, so the caller's comparisons fail in
// the normal way instead of reading a missing value.
SongTags fixtureTags(const char* name) {
    const auto bytes = common::readFileBytes(std::filesystem::path(VOXSTRIP_TAG_FIXTURES) / name);
    EXPECT_TRUE(bytes) << name;
    return bytes ? readSongTags(*bytes) : SongTags{};
}

// Compares lyrics line by line, so it doesn't matter which line endings a tool wrote.
std::vector<std::string> linesOf(const std::string& lyrics) {
    std::vector<std::string> out;
    LyricsLines lines(lyrics);
    for (std::size_t i = 0; i < lines.size(); ++i) out.push_back(lines.line(i).text);
    return out;
}

// The tag holds Latin-1, but the text comes back as UTF-8. The description stored with the lyrics
// must not turn up as a line of its own.
TEST(SongTagsFromTools, Id3v2ToolVersion3Latin1WithDescribedLyrics) {
    const SongTags tags = fixtureTags("id3v2_latin1.mp3");
    EXPECT_EQ(tags.title, "Café Song");
    EXPECT_EQ(tags.artist, "The Band");
    EXPECT_EQ(tags.album, "First Album");
    EXPECT_EQ(linesOf(tags.lyrics), (std::vector<std::string>{"First line", "Second line", "Third line"}));
}

TEST(SongTagsFromTools, EyeD3Version4Utf8WithSyncsafeSizes) {
    const SongTags tags = fixtureTags("eyed3_v24_utf8.mp3");
    EXPECT_EQ(tags.title, "Grüße");
    const auto lines = linesOf(tags.lyrics);
    // Stops here if the count is wrong, since the checks below index into the list.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Line one of the song");
    // Syncsafe bytes carry 7 bits each, so sizes from 128 up differ from plain ones: 300 is stored
    // as 02 2C, which would read as 556 in plain form.
    EXPECT_EQ(lines[2], std::string(300, '0'));  // read whole: the frame's syncsafe size was used
}

TEST(SongTagsFromTools, EyeD3Version3Utf16WithDescriptionAndComment) {
    const SongTags tags = fixtureTags("eyed3_v23_utf16.mp3");
    EXPECT_EQ(tags.artist, "Sänger");
    EXPECT_EQ(tags.comment, "A comment");
    EXPECT_EQ(linesOf(tags.lyrics), (std::vector<std::string>{"Ünïcode line one", "Second ♪ line"}));
}

// An empty title or lyrics means that the reader must leave that field unset.
struct HandMadeCase {
    const char* name;
    Bytes file;
    std::string title;
    std::string lyrics;
};

// The sound behind the tag matters: a reader that runs past the tag's end finds bytes there
// instead of the end of the file.
Bytes withAudio(Bytes tag) {
    const Bytes audio = fakeAudio();
    tag.insert(tag.end(), audio.begin(), audio.end());
    return tag;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<HandMadeCase> handMadeCases() {
    // Also used in the version 4 tag below. Its size of 5 is under 128 and so has the same bytes
    // in both forms.
    const Bytes title3 = frame("TIT2", textBody("Song"));
    const Bytes lyrics3 = frame("USLT", describedText("", "Sing along"));
    // Makes the frame body 205 bytes, stored syncsafe as 01 4D. Read as a plain number that is
    // 333, more than the 246 bytes in the whole tag.
    const std::string long200(200, 'w');
    Bytes utf16Lyrics{1};
    append(utf16Lyrics, "eng");
    // Description and text each have their own byte order mark. The zero pair that ends "D" must
    // be looked for in steps of two bytes: a search byte by byte would match one byte early, on
    // the high half of the "D".
    append(utf16Lyrics, {0xFF, 0xFE, 'D', 0, 0, 0, 0xFF, 0xFE, 'H', 0, 'i', 0, '!', 0});
    Bytes extended;  // v2.3 extended header: size 6 (not counting itself), flags, padding size
    // The header takes 10 bytes in all, 4 for the size and 6 after it. Skipping only 6 would leave
    // four zeros before the title frame, which look like padding.
    appendBigEndian(extended, 6);
    append(extended, {0, 0, 0, 0, 0, 0});
    Bytes unsynced{0};  // "ab" 0xFF "c", written with a 0x00 after the 0xFF
    append(unsynced, "eng");
    unsynced.push_back(0);
    append(unsynced, {'a', 'b', 0xFF, 0x00, 'c'});
    // Damage costs only what it touches: frames before a lying or cut one are kept, so the title
    // survives while the lyrics are empty.
    return {
        {"plain v2.3", withAudio(id3Tag(3, concat({title3, lyrics3}))), "Song", "Sing along"},
        {"v2.4 syncsafe frame size of 200 bytes",
         withAudio(id3Tag(4, concat({frame("USLT", describedText("", long200), 4), title3}))), "Song", long200},
        {"UTF-16 lyrics with a description", withAudio(id3Tag(3, frame("USLT", utf16Lyrics))), "", "Hi!"},
        {"a zero-size frame is stepped over", withAudio(id3Tag(3, concat({frame("TALB", {}, 3, 0), lyrics3}))), "",
         "Sing along"},
        {"a frame claiming more than the tag ends the scan",
         withAudio(id3Tag(3, concat({title3, frame("USLT", describedText("", "Sing"), 3, 5000)}))), "Song", ""},
        {"a tag claiming more than the file is read as far as it goes",
         id3Tag(3, concat({title3, lyrics3}), 0, 0, 1'000'000), "Song", "Sing along"},
        {"a truncated frame is not read past the file's end",
         [&] {
             Bytes t = id3Tag(3, concat({title3, lyrics3}), 0);
             // Cuts into the last frame. 11 of its 15 body bytes remain, and the frame is dropped
             // as a whole rather than returned shortened.
             t.resize(t.size() - 4);
             return t;
         }(),
         "Song", ""},
        {"an extended header is skipped", withAudio(id3Tag(3, concat({extended, title3}), 16, 0x40)), "Song", ""},
        {"v2.3 unsynchronisation is undone", withAudio(id3Tag(3, frame("USLT", unsynced), 16, 0x80)), "",
         "ab\xC3\xBF"
         "c"},
        {"version 2.2 is not read", withAudio(id3Tag(2, concat({title3}))), "", ""},
        {"a size that is not syncsafe is refused",
         [] {
             Bytes t = withAudio(id3Tag(3, Bytes{}));
             // Byte 6 is the first of the four size bytes, after "ID3", two version bytes and the
             // flags. A syncsafe byte never has its top bit set.
             t[6] = 0x80;
             return t;
         }(),
         "", ""},
    };
}

TEST(SongTagsHandMade, EverySizeIsCheckedBeforeUse) {
    for (const auto& c : handMadeCases()) {
        SCOPED_TRACE(c.name);
        SongTags tags;
        // Calls the ID3v2 reader directly, so that no other kind of tag in the file can fill the
        // fields.
        readId3v2(c.file, tags);
        EXPECT_EQ(tags.title, c.title);
        EXPECT_EQ(tags.lyrics, c.lyrics);
    }
}

TEST(SongTagsHandMade, EveryCutOfATagIsReadSafely) {
    const Bytes file = withAudio(
        id3Tag(4, concat({frame("TIT2", textBody("Song"), 4), frame("USLT", describedText("d", "Words here"), 4)})));
    // Runs from an empty input to the full 367 bytes, so each header, size and text is cut at
    // every possible place. No result is compared; only the reads themselves matter.
    for (std::size_t size = 0; size <= file.size(); ++size) {
        SongTags tags;
        readId3v2(std::span(file).first(size), tags);  // the sanitizers watch every read
        // This reader works from the end of the file, so the shortest cuts test its steps
        // backwards over an end marker or ID3v1 block that doesn't fit.
        readLyricsTag(std::span(file).first(size));
    }
}

}  // namespace
}  // namespace voxstrip

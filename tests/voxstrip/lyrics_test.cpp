// Lyrics: lines and time marks, lyrics tags from other writers, and the copy with lyrics, which
// reads back with the same lines.
#include "voxstrip/lyrics_copy.h"
#include "voxstrip/lyrics_lines.h"
#include "voxstrip/song_tags.h"

#include "common/file_io.h"
#include "tests/voxstrip/tag_builder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace voxstrip {
namespace {

using namespace test;

// Every ending style occurs once here: "\r\n", a lone "\r", a lone "\n", and an empty line, which
// adds no entry. A mark is minutes times 60 plus seconds, so [01:05] gives 65, and a line without
// one gets 0. The dropped "x" takes its mark along: "second line" stays at 0 instead of inheriting
// 10.
TEST(LyricsLines, TimeMarksAndLineEndings) {
    const LyricsLines lines("[01:05]Hello\r\n[00:10]x\r\nsecond line\rthird line\nfourth\r\n\r\n[00:30]last one");
    ASSERT_EQ(lines.size(), 5u);  // "x" is too short to be a lyrics line
    EXPECT_EQ(lines.line(0).text, "Hello");
    EXPECT_EQ(lines.line(0).seconds, 65);
    EXPECT_EQ(lines.line(1).text, "second line");
    EXPECT_EQ(lines.line(1).seconds, 0);
    EXPECT_EQ(lines.line(2).text, "third line");
    EXPECT_EQ(lines.line(3).text, "fourth");
    EXPECT_EQ(lines.line(4).seconds, 30);
}

// A mark counts only with two digits on each side of the colon and a closing bracket. Each string
// breaks one of these, and the bracketed text must then stay in the line so that no words are
// lost.
TEST(LyricsLines, MalformedMarksStayText) {
    const LyricsLines lines("[1:05]Hello\n[ab:cd]Words\n[00:05 Words");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.line(0).text, "[1:05]Hello");
    EXPECT_EQ(lines.line(1).text, "[ab:cd]Words");
    EXPECT_EQ(lines.line(2).seconds, 0);
}

TEST(LyricsLines, ShownLineIsCutTo46Characters) {
    const std::string longLine(60, 'a');
    const std::string umlauts = std::string(50, 'x') + "\xC3\xBC";
    // The second line is 52 characters but 54 bytes long, since each ü takes two bytes. A cut at
    // 46 bytes would show one x too few, and a cut inside a ü would leave invalid UTF-8.
    LyricsLines lines(longLine + "\n" + "\xC3\xBC" + umlauts);
    EXPECT_EQ(lines.shownLine(), std::string(46, 'a'));
    lines.next();
    EXPECT_EQ(lines.shownLine(), "\xC3\xBC" + std::string(45, 'x'));  // characters, not bytes
}

TEST(LyricsLines, StepsAndFollowsThePlayPosition) {
    LyricsLines lines("[00:05]one one\n[00:10]two two\n[00:20]three three");
    // Stepping back from the first line stays at 0; an unsigned index would otherwise wrap around.
    lines.previous();
    EXPECT_EQ(lines.current(), 0u);
    lines.next(), lines.next(), lines.next();
    EXPECT_EQ(lines.current(), 2u);  // not past the last
    // The current line is 2 at this point, so following the play position can also move backwards:
    // the marks are 5, 10 and 20, and 10 is the first that reaches 7.
    lines.follow(7);
    EXPECT_EQ(lines.current(), 1u);  // the first mark not earlier than 7 s
    lines.follow(25);
    EXPECT_EQ(lines.current(), 1u);  // no mark that late: stays
    lines.markCurrent(12);
    EXPECT_EQ(lines.line(1).seconds, 12);
    EXPECT_TRUE(LyricsLines("").empty());
    EXPECT_EQ(LyricsLines("").shownLine(), "");
}

// Puts the given blocks behind the 300 bytes of sound in the order listed. An ID3v1 block has to
// come last, because it is looked for in the final 128 bytes.
Bytes song(std::initializer_list<Bytes> tail) {
    Bytes file = fakeAudio();
    for (const auto& part : tail) file.insert(file.end(), part.begin(), part.end());
    return file;
}

// The size digits differ by writer. For these 30 bytes of words the fields take 61 bytes, so the
// size reads 72 with LYRICSBEGIN counted and 61 without. This program's own layout counts the
// whole tag, size digits and end marker included, and its field sizes have six digits instead of
// five.
TEST(LyricsTagFromOtherWriters, EveryWayOfCountingTheSizeIsRead) {
    const std::string words = "Oh what a night\r\nLate December";
    struct Case {
        const char* name;
        Bytes file;
        bool timed;
    } cases[] = {
        {"published layout before ID3v1", song({standardLyricsTag(words), id3v1Block()}), false},
        {"published layout at the very end", song({standardLyricsTag(words)}), false},
        {"size without LYRICSBEGIN", song({standardLyricsTag(words, false), id3v1Block()}), false},
        {"timed lines", song({standardLyricsTag(words, true, "11"), id3v1Block()}), true},
        {"this program's own layout", song({lyricsTagBytes(words), id3v1Block()}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tag = readLyricsTag(c.file);
        ASSERT_TRUE(tag);
        EXPECT_EQ(tag->lyrics, words);
        EXPECT_EQ(tag->timed, c.timed);
        // The start is where LYRICSBEGIN stands, byte 300, even when the size leaves that word
        // out. A start past it would leave a piece of the old tag behind when the tag is cut off.
        EXPECT_EQ(tag->start, fakeAudio().size());
    }
}

TEST(LyricsTagFromOtherWriters, DamagedTagsGiveNoLyrics) {
    const std::string words = "Some words here";
    Bytes badSize = song({standardLyricsTag(words), id3v1Block()});
    // Counted from the end: the ID3v1 block of 128, LYRICS200 with 9 and the six digits, which
    // lands on the first digit.
    badSize[badSize.size() - 128 - 9 - 6] = 'x';  // a letter among the size's digits
    Bytes hugeSize = song({standardLyricsTag(words)});
    // Without an ID3v1 block the digits begin 15 bytes before the end. The claimed 999999 reaches
    // far before the start of the file.
    std::copy_n("999999", 6, hugeSize.end() - 15);
    Bytes lyingField = song({standardLyricsTag(words)});
    // The offset passes the sound, LYRICSBEGIN, IND, its size, its two indicator characters and
    // LYR. The tag's total size stays right, so only a check of the field against the tag catches
    // this one.
    std::copy_n("99999", 5, lyingField.begin() + 300 + 11 + 3 + 5 + 2 + 3);  // the LYR size
    for (const Bytes& file : {badSize, hugeSize, lyingField, song({bytesOf("LYRICS200")}), song({})}) {
        EXPECT_FALSE(readLyricsTag(file));
        EXPECT_EQ(readSongTags(file).lyrics, "");
    }
    // The first indicator character says whether there are lyrics. With 0 there, the words are
    // ignored although an LYR field holds them.
    EXPECT_EQ(readSongTags(song({standardLyricsTag(words, true, "00"), id3v1Block()})).lyrics, "");  // "no lyrics"
}

TEST(LyricsCopy, TagBytesAreLaidOutAsThisProgramWritesThem) {
    const Bytes tag = lyricsTagBytes("la la");
    // The 51 is the length of this entire string: 11 for LYRICSBEGIN, 11 for IND, 14 for LYR, 6
    // for the size itself and 9 for LYRICS200.
    EXPECT_EQ(std::string(tag.begin(), tag.end()), "LYRICSBEGININD00000210LYR000005la la000051LYRICS200");
}

TEST(LyricsCopy, ReadsBackWithTheSameLines) {
    const std::string words = "[00:05]First line\r\n[01:05]Zweite Zeile \xC3\xBC\r\nThird line";
    const std::string unicode = "Line \xE2\x99\xAA one\r\nLine two";
    for (const std::string& text : {words, unicode}) {
        // The three originals have no tag, only an ID3v1 block, and old lyrics in front of an
        // ID3v1 block.
        for (const Bytes& original :
             {song({}), song({id3v1Block()}), song({standardLyricsTag("old words"), id3v1Block()})}) {
            const Bytes copy = songWithLyrics(original, text);
            // The copy ends in an ID3v1 block even when the original had none.
            EXPECT_EQ(std::string(copy.end() - 128, copy.end() - 125), "TAG");
            const Bytes audio = fakeAudio();
            EXPECT_TRUE(std::equal(audio.begin(), audio.end(), copy.begin()));  // the sound is untouched
            const SongTags tags = readSongTags(copy);
            EXPECT_EQ(tags.lyrics, text);
            const LyricsLines a(tags.lyrics), b(text);
            ASSERT_EQ(a.size(), b.size());
            EXPECT_EQ(a.line(1).seconds, b.line(1).seconds);
        }
    }
    // A song that had lyrics gets the new ones only, once.
    const Bytes twice = songWithLyrics(songWithLyrics(song({}), "first words"), "second words");
    // Equal sizes show that nothing of the first lyrics or of a second ID3v1 block remains.
    EXPECT_EQ(twice.size(), songWithLyrics(song({}), "second words").size());
}

TEST(LyricsCopy, FileNextToTheSongKeepsTheId3v2Tag) {
    const auto folder = std::filesystem::temp_directory_path() / "voxstrip_lyrics_copy_test";
    std::filesystem::create_directories(folder);
    // The ID3v2 tag stands before the sound, the lyrics go behind it, and both must be found in
    // the copy.
    Bytes file = id3Tag(3, frame("TIT2", textBody("Tagged")));
    const Bytes audio = song({});
    file.insert(file.end(), audio.begin(), audio.end());
    const auto songPath = folder / "Song.mp3";
    ASSERT_TRUE(common::writeFileAtomically(songPath, file));
    EXPECT_EQ(lyricsCopyPath(L"C:\\Music\\Song.mp3"), L"C:\\Music\\Song_with_lyrics.mp3");
    // Only a dot in the file name starts an extension. The one in the folder "My.Music" must not
    // be taken for it, or the suffix would land in the folder's name.
    EXPECT_EQ(lyricsCopyPath(L"C:\\My.Music\\Song"), L"C:\\My.Music\\Song_with_lyrics");
    const auto copyPath = folder / "Song_with_lyrics.mp3";
    ASSERT_TRUE(writeLyricsCopy(songPath, copyPath, "Hello hello\r\nWorld"));
    const auto copy = common::readFileBytes(copyPath);
    ASSERT_TRUE(copy);
    const SongTags tags = readSongTags(*copy);
    EXPECT_EQ(tags.title, "Tagged");
    EXPECT_EQ(tags.lyrics, "Hello hello\r\nWorld");
    // A song that can't be read must not leave an empty or partial copy behind.
    EXPECT_FALSE(writeLyricsCopy(folder / "missing.mp3", folder / "missing_with_lyrics.mp3", "x"));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing_with_lyrics.mp3"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace voxstrip

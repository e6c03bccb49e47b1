// Byte fixtures and damaged files for gcf2.dat and chordsdb.bin.
#include "chordscope/chord_library.h"
#include "chordscope/options_file.h"

#include <gtest/gtest.h>

#include <vector>

using namespace chordscope;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Drop-D tuning, flats, syllables off, program 25 (steel guitar), medium arpeggio.
const Bytes kOptionsFixture = {
    14, 0, 21, 0, 26, 0, 31, 0, 35, 0, 40, 0,  // tuning
    1,  0, 0,  0,                              // useFlats
    0,  0, 0,  0,                              // italianNames
    25, 0, 0,  0,                              // program
    2,  0, 0,  0,                              // playMode
};

// italianNames is not set here, so the byte comparison in the encode test also relies on its
// default being false.
Options fixtureOptions() {
    Options o;
    o.tuning = {14, 21, 26, 31, 35, 40};
    o.useFlats = true;
    o.program = 25;
    o.playMode = PlayMode::ArpeggioMedium;
    return o;
}

// Takes the bytes by value, so the shared fixture stays intact for the next case. Bytes from
// offset on are overwritten; a patch that runs past the end first grows the copy with zeros,
// because std::copy does not extend a vector. For example offset 10 with {53, 0} replaces the
// sixth tuning value and leaves the size at 28.
Bytes patched(Bytes b, std::size_t offset, std::vector<std::uint8_t> with) {
    if (b.size() < offset + with.size()) b.resize(offset + with.size());
    std::copy(with.begin(), with.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
    return b;
}

// One record: a C major triad stored 12 semitones down, named "Major".
const Bytes kOneChord = {
    1,    0,                                               // count
    0xE8, 3,   12,  0,   14,  0, 19, 0, 0xE8, 3, 0xE8, 3,  // pitches, 1000 = not played
    12,   0,                                               // root
    'M',  'a', 'j', 'o', 'r', 0, 0,  0, 0,    0, 0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

// The decoded form of kOneChord. Values are little-endian 16-bit, so 0xE8, 3 reads as 3 * 256 +
// 232 = 1000, the mark for a string that is not played.
ChordRecord oneChord() {
    ChordRecord r;
    r.pitch = {1000, 12, 14, 19, 1000, 1000};
    r.root = 12;
    r.name = "Major";
    return r;
}

// The header count and the number of records that follow are separate arguments, so a file can
// claim more or fewer chords than it holds. The count is written low byte first: 1000 becomes
// 0xE8, 3. Copying starts at byte 2 of kOneChord to skip its own count, which leaves a 40-byte
// record: 12 for pitches, 2 for the root and 26 for the name.
Bytes libraryOf(std::size_t count, std::size_t records) {
    Bytes b = {static_cast<std::uint8_t>(count & 0xFF), static_cast<std::uint8_t>(count >> 8)};
    for (std::size_t i = 0; i < records; ++i) b.insert(b.end(), kOneChord.begin() + 2, kOneChord.end());
    return b;
}

}  // namespace

// Comparing whole byte vectors pins the order, width and byte order of the fields, which a round
// trip alone would not: an encoder and decoder that were wrong in the same way would still agree.
TEST(OptionsFile, EncodesTheFixtureAndReadsItBack) {
    EXPECT_EQ(encodeOptions(fixtureOptions()), kOptionsFixture);
    const OptionsLoad load = decodeOptions(kOptionsFixture);
    EXPECT_FALSE(load.repaired);
    EXPECT_EQ(load.options.tuning, fixtureOptions().tuning);
    EXPECT_TRUE(load.options.useFlats);
    EXPECT_FALSE(load.options.italianNames);
    EXPECT_EQ(load.options.program, 25u);
    EXPECT_EQ(load.options.playMode, PlayMode::ArpeggioMedium);
}

// Damage is repaired field by field: a bad value costs that field alone, and repaired reports that
// something was replaced.
TEST(OptionsFile, DamagedFieldsTakeTheirDefaultsAndTheRestIsKept) {
    struct Case {
        const char* what;
        Bytes bytes;
        Tuning tuning;
        bool flats, italian;
        std::uint32_t program;
        PlayMode mode;
    };
    const Tuning dropD{14, 21, 26, 31, 35, 40};
    // Strings are repaired one at a time. A low string of 3 is one below the limit of 4 and
    // becomes 16, which turns drop D into standard tuning; a high string of 53 is one above 52 and
    // becomes 40, which is drop D again. The 13-byte file keeps the 12 tuning bytes, but its
    // single byte of useFlats does not make a field. Flags are judged on all four bytes, so a 1 in
    // the high byte is not a true.
    const Case cases[] = {
        {"empty file", {}, kStandardTuning, false, false, 0, PlayMode::Harmonic},
        {"cut after the tuning", Bytes(kOptionsFixture.begin(), kOptionsFixture.begin() + 13), dropD, false, false, 0,
         PlayMode::Harmonic},
        {"low string below its range", patched(kOptionsFixture, 0, {3, 0}), kStandardTuning, true, false, 25,
         PlayMode::ArpeggioMedium},
        {"high string above its range", patched(kOptionsFixture, 10, {53, 0}), dropD, true, false, 25,
         PlayMode::ArpeggioMedium},
        {"flag of 2", patched(kOptionsFixture, 12, {2, 0, 0, 0}), dropD, false, false, 25, PlayMode::ArpeggioMedium},
        {"syllables flag in the high byte", patched(kOptionsFixture, 16, {0, 0, 0, 1}), dropD, true, false, 25,
         PlayMode::ArpeggioMedium},
        {"program 128", patched(kOptionsFixture, 20, {128, 0, 0, 0}), dropD, true, false, 0, PlayMode::ArpeggioMedium},
        {"play mode 4", patched(kOptionsFixture, 24, {4, 0, 0, 0}), dropD, true, false, 25, PlayMode::Harmonic},
    };
    for (const auto& c : cases) {
        const OptionsLoad load = decodeOptions(c.bytes);
        EXPECT_TRUE(load.repaired) << c.what;
        EXPECT_EQ(load.options.tuning, c.tuning) << c.what;
        EXPECT_EQ(load.options.useFlats, c.flats) << c.what;
        EXPECT_EQ(load.options.italianNames, c.italian) << c.what;
        EXPECT_EQ(load.options.program, c.program) << c.what;
        EXPECT_EQ(load.options.playMode, c.mode) << c.what;
    }
}

// An empty library is still two bytes long, since the count is written even when it is zero.
TEST(LibraryFile, EncodesTheFixtureAndReadsItBack) {
    const std::vector<ChordRecord> records{oneChord()};
    EXPECT_EQ(encodeLibrary(records), kOneChord);
    const LibraryLoad load = decodeLibrary(kOneChord);
    EXPECT_FALSE(load.damaged);
    EXPECT_EQ(load.records, records);
    EXPECT_EQ(encodeLibrary({}), (Bytes{0, 0}));
    EXPECT_TRUE(decodeLibrary(Bytes{0, 0}).records.empty());
}

TEST(LibraryFile, DamagedFilesKeepTheRecordsReallyThere) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::size_t records;
        bool damaged;
    };
    // The missing byte is just zero padding at the end of the name, yet the third record no longer
    // fills its 40 bytes and is dropped whole.
    Bytes cutRecord = libraryOf(3, 3);
    cutRecord.resize(cutRecord.size() - 1);
    // A file counts as damaged when its count exceeds the whole records present or the limit of
    // 999. The reverse, bytes left over after the counted records, is accepted: count 1 over two
    // records loads one and reports no damage.
    const Case cases[] = {
        {"a single byte", Bytes{5}, 0, true},
        {"count 2, no records", Bytes{2, 0}, 0, true},
        {"count 3, two records", libraryOf(3, 2), 2, true},
        {"count 3, the third record cut short", cutRecord, 2, true},
        {"count 65535", libraryOf(65535, 4), 4, true},
        {"count 1000 over 1000 records", libraryOf(1000, 1000), 999, true},
        {"count 1 over two records: the count is the file's word", libraryOf(1, 2), 1, false},
        {"999 records", libraryOf(999, 999), 999, false},
    };
    for (const auto& c : cases) {
        const LibraryLoad load = decodeLibrary(c.bytes);
        EXPECT_EQ(load.records.size(), c.records) << c.what;
        EXPECT_EQ(load.damaged, c.damaged) << c.what;
    }
}

// Byte offsets in a file of one record: count at 0, six pitches from 2, root at 14, name from 16
// up to 42.
TEST(LibraryFile, NamesEndAtTheirFieldAndWildPitchesReadAsNotPlayed) {
    Bytes b = kOneChord;
    for (std::size_t i = 16; i < 42; ++i) b[i] = 'x';  // a name with no terminator
    b[2] = 0xFF;
    b[3] = 0xFF;  // pitch 65535
    b[14] = 0x10;
    b[15] = 0x27;  // root 10000
    const LibraryLoad load = decodeLibrary(b);
    // Stops the test here if nothing was decoded, because the lines below index records[0].
    ASSERT_EQ(load.records.size(), 1u);
    EXPECT_EQ(load.records[0].name, std::string(26, 'x'));
    EXPECT_EQ(load.records[0].pitch[0], kStoredNotPlayed);
    EXPECT_EQ(load.records[0].root, kStoredNotPlayed);
    // Written back, the name is cut to fit its field with a terminator.
    const Bytes again = encodeLibrary(load.records);
    // Byte 41 is the last of the name field. Keeping it zero leaves room for 25 characters, so the
    // 26 that were read lose one when written back.
    EXPECT_EQ(again[41], 0);
    EXPECT_EQ(decodeLibrary(again).records[0].name, std::string(25, 'x'));
}

// The custom libraries and the last-test levels: layouts, defaults, and what a damaged file gives.
#include <gtest/gtest.h>

#include "common/byte_codec.h"
#include "trainer/model/libraries.h"

namespace trainer {
namespace {

// Each record is 37 bytes: six 16-bit values, then a 25-byte name field. Piano chord i is record
// 2i and guitar chord i is record 2i + 1, so 30 of each make the 60 records.
TEST(ChordLibrary, RecordsInterleavePianoAndGuitar) {
    ChordLibrary lib;
    // Piano values are a MIDI root followed by the step from each note to the next: 60, 4, 3
    // sounds 60, 64, 67. Guitar values are frets, high E string first, with 100 for a string that
    // is not played.
    lib.piano[0] = {{60, 4, 3, 0, 0, 0}, "Major"};
    lib.guitar[0] = {{0, 1, 0, 2, 3, 100}, "C"};
    lib.piano[29] = {{48, 3, 4, 3, 0, 0}, "Minor 7th"};
    Bytes bytes = encodeChordLibrary(lib);
    ASSERT_EQ(60u * 37u, bytes.size());
    common::ByteReader r(bytes);
    EXPECT_EQ(60, r.i16(0));
    EXPECT_EQ("Major", r.text(12, 25));
    EXPECT_EQ(100, r.i16(37 + 10));  // guitar 0, low E not played
    EXPECT_EQ("C", r.text(37 + 12, 25));
    EXPECT_EQ(48, r.i16(58 * 37));  // piano 29 is record 58
    EXPECT_EQ(lib, decodeChordLibrary(bytes));
}

TEST(ChordLibrary, ShortFileLeavesTheRestEmpty) {
    ChordLibrary lib;
    for (int i = 0; i < kChordCount; ++i) lib.piano[i] = {{60, 4, 3, 0, 0, 0}, "Major"};
    Bytes bytes = encodeChordLibrary(lib);
    // The 121 bytes end inside the values of guitar 1. Piano 2 held "Major" before the cut, so
    // reading it back empty shows that missing records become default ones.
    bytes.resize(3 * 37 + 10);  // piano 0, guitar 0, piano 1 and a part of guitar 1
    ChordLibrary read = decodeChordLibrary(bytes);
    EXPECT_EQ("Major", read.piano[1].name);
    EXPECT_EQ(ChordRecord{}, read.guitar[1]);
    EXPECT_EQ(ChordRecord{}, read.piano[2]);
    EXPECT_EQ(ChordLibrary{}, decodeChordLibrary({}));
}

TEST(ChordLibrary, RecordsThatCannotSoundAreEmptiedInPlace) {
    ChordLibrary lib;
    lib.piano[0] = {{-5, 4, 3, 0, 0, 0}, "negative root"};
    // 120 is a valid note by itself, but the next one is 120 + 12 = 132. The running sum has to be
    // checked, not just the stored values.
    lib.piano[1] = {{120, 12, 0, 0, 0, 0}, "above 127"};
    lib.piano[2] = {{60, -3, 0, 0, 0, 0}, "negative interval"};
    // 60 + 4 + 99 would be 163, yet the 0 before the 99 ends the chord. The record is accepted and
    // the stray 99 comes back unchanged.
    lib.piano[3] = {{60, 4, 0, 99, 0, 0}, "after the end"};  // ignored after the terminating 0
    lib.guitar[0] = {{13, 0, 0, 0, 0, 0}, "beyond fret 12"};
    lib.guitar[1] = {{100, 100, 0, 12, 3, 100}, "fine"};
    ChordLibrary read = decodeChordLibrary(encodeChordLibrary(lib));
    EXPECT_EQ(ChordRecord{}, read.piano[0]);
    EXPECT_EQ(ChordRecord{}, read.piano[1]);
    EXPECT_EQ(ChordRecord{}, read.piano[2]);
    EXPECT_EQ(lib.piano[3], read.piano[3]);
    EXPECT_EQ(ChordRecord{}, read.guitar[0]);
    EXPECT_EQ(lib.guitar[1], read.guitar[1]);
}

TEST(ChordLibrary, NameWithoutTerminatorIsCut) {
    Bytes bytes(37, 'x');
    // Two 'x' bytes read as one value give 30840, far above any MIDI note, and the record would be
    // emptied along with its name. Clearing the values leaves only the unterminated name under
    // test.
    for (int i = 0; i < 6; ++i) bytes[2 * i] = bytes[2 * i + 1] = 0;
    bytes[0] = 60;
    EXPECT_EQ(std::string(24, 'x'), decodeChordLibrary(bytes).piano[0].name);
}

TEST(MelodyLibrary, DefaultsAreSevenOneNoteMelodies) {
    Bytes bytes = encodeMelodies(defaultMelodies());
    // After the 2-byte count, a record is level (2), note count (2), ten note slots (20) and name
    // (30), 54 bytes in all.
    ASSERT_EQ(2u + 7u * 54u, bytes.size());
    common::ByteReader r(bytes);
    EXPECT_EQ(7, r.u16(0));
    for (std::size_t i = 0; i < 7; ++i) {
        std::size_t at = 2 + i * 54;
        EXPECT_EQ(i, r.u16(at));
        EXPECT_EQ(1, r.u16(at + 2));
        EXPECT_EQ(60, r.u16(at + 4));
        EXPECT_EQ("melod", r.text(at + 24, 30));
    }
}

TEST(MelodyLibrary, RoundTripAndBadRecords) {
    std::vector<MelodyRecord> records = {
        {0, {60, 62, 64, 65, 67, 69, 71, 72, 74, 76}, std::string(28, 'n')},
        {7, {60}, "level out of range"},
        {3, {}, "no notes"},
        {6, {60, 200}, "note out of range"},
        {6, {48, 50}, "kept"},
    };
    auto lib = decodeMelodies(encodeMelodies(records));
    ASSERT_EQ(2u, lib.records.size());
    EXPECT_EQ(records[0], lib.records[0]);
    // Bad melodies leave no gap, unlike bad chords and scales: entry 4 moves up to index 1.
    EXPECT_EQ(records[4], lib.records[1]);
    EXPECT_EQ(5u, lib.report.claimed);
    EXPECT_EQ(3u, lib.report.dropped);
}

TEST(MelodyLibrary, CountBeyondCapacityOrFileReadsWhatFits) {
    std::vector<MelodyRecord> many(kMelodyCapacity, MelodyRecord{2, {60}, "m"});
    Bytes bytes = encodeMelodies(many);
    // The extra record is a copy of a valid one, so only the capacity of 210 can keep it out.
    bytes.insert(bytes.end(), bytes.begin() + 2, bytes.begin() + 2 + 54);  // a 211th record
    bytes[0] = 211 & 0xFF;
    bytes[1] = 0;
    EXPECT_EQ(kMelodyCapacity, decodeMelodies(bytes).records.size());
    // A count larger than the records present: only those present.
    Bytes shortFile = encodeMelodies(defaultMelodies());
    shortFile[0] = 0xFF;
    shortFile[1] = 0xFF;
    EXPECT_EQ(7u, decodeMelodies(shortFile).records.size());
    // One byte cannot hold the 2-byte count, so the file is unreadable rather than merely empty.
    EXPECT_FALSE(decodeMelodies(Bytes{1}).report.readable);
}

TEST(PatternLibrary, RoundTripAndBadRecords) {
    // The first record sits on both limits: seven units, and 21 as the highest unit accepted.
    std::vector<PatternRecord> records = {
        {4, {0, 1, 2, 21, 8, 16, 3}, "full"},
        {1, {}, "empty pattern"},
        {2, {22}, "unit out of range"},
        {9, {0}, "level out of range"},
    };
    Bytes bytes = encodePatterns(records);
    ASSERT_EQ(2u + 4u * 48u, bytes.size());
    auto lib = decodePatterns(bytes);
    // A pattern of no units has nothing to play: it is refused like the out-of-range ones.
    ASSERT_EQ(1u, lib.records.size());
    EXPECT_EQ(records[0], lib.records[0]);
    // A unit count above seven is refused rather than read into the name.
    bytes[2 + 2] = 8;
    // The changed byte is the low half of record 0's unit count, after the library count and the
    // level. The other three were refused already, so nothing is left.
    EXPECT_EQ(0u, decodePatterns(bytes).records.size());
}

TEST(ScaleLibrary, DefaultsAreTheFourteenBuiltInScales) {
    auto scales = defaultScales();
    ASSERT_EQ(14u, scales.size());
    EXPECT_EQ((ScaleRecord{4095, "Chromatic"}), scales[0]);
    // Bit n stands for the note n semitones above the tonic: 661 = 1 + 4 + 16 + 128 + 512, so 0,
    // 2, 4, 7 and 9.
    EXPECT_EQ((ScaleRecord{661, "Pentatonic"}), scales[7]);
    EXPECT_EQ((ScaleRecord{195, "Tense"}), scales[13]);
    Bytes bytes = encodeScales(scales);
    ASSERT_EQ(2u + 14u * 32u, bytes.size());
    for (std::size_t i = 0; i < 14; ++i) EXPECT_EQ(0, bytes[2 + i * 32 + 31]);
    EXPECT_EQ(scales, decodeScales(bytes).records);
}

TEST(ScaleLibrary, BadRecordsAreRepairedInPlaceSoIndexesHold) {
    // Configurations choose scales by position, so a bad scale keeps its place.
    std::vector<ScaleRecord> scales = {{0, "empty"}, {0xF001, "high bits"}, {2741, std::string(40, 'y')}};
    auto lib = decodeScales(encodeScales(scales));
    ASSERT_EQ(3u, lib.records.size());
    EXPECT_EQ(1, lib.records[0].pitchClasses);
    EXPECT_EQ(1, lib.records[1].pitchClasses);
    EXPECT_EQ(std::string(29, 'y'), lib.records[2].name);
    // All three records are still there, so dropped counts the repaired masks here, not missing
    // entries.
    EXPECT_EQ(2u, lib.report.dropped);
}

TEST(ScaleLibrary, MoreThanFiftyOneAreNotRead) {
    std::vector<ScaleRecord> scales(kScaleCapacity, ScaleRecord{2741, "Major"});
    Bytes bytes = encodeScales(scales);
    bytes.insert(bytes.end(), 32, 0x41);
    bytes[0] = 52;
    EXPECT_EQ(kScaleCapacity, decodeScales(bytes).records.size());
}

TEST(TestLevels, TenBytesOfFiveLevels) {
    TestLevels levels{0, 1, 2, 5, 6};
    Bytes bytes = encodeTestLevels(levels);
    EXPECT_EQ((Bytes{0, 0, 1, 0, 2, 0, 5, 0, 6, 0}), bytes);
    EXPECT_EQ(levels, decodeTestLevels(bytes));
    EXPECT_FALSE(decodeTestLevels(Bytes(9, 0)).has_value());
    Bytes bad = bytes;
    // Byte 2 is the low half of the second level. 7 is past the highest level, 6, so that entry
    // alone becomes 3.
    bad[2] = 7;
    EXPECT_EQ((TestLevels{0, 3, 2, 5, 6}), decodeTestLevels(bad));
}

}  // namespace
}  // namespace trainer

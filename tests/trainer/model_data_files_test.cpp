// The data files shipped with the ear trainer, as the build's generators make them: each must be
// exactly what its definition and the trainer's own codecs say.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "common/file_io.h"
#include "common/text_list.h"
#include "trainer/model/data_tables.h"
#include "trainer/model/libraries.h"

namespace trainer {
namespace {

// A missing file fails the test here but does not stop it: the caller goes on with an empty
// vector, so callers that index into the bytes assert the size first.
std::vector<std::uint8_t> shipped(const char* name) {
    auto bytes = common::readFileBytes(std::filesystem::path(AURELON30_DATA_DIR) / name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return bytes.value_or(std::vector<std::uint8_t>{});
}

// Each file is decoded by fillDataTable, the trainer's own reader, and then compared with freshly
// computed tables, so a wrong byte order or element width in the file shows up as well as a wrong
// value.
TEST(ShippedData, TablesAreTheBitReversalsAndSines) {
    DataTables tables;
    for (std::size_t i = 0; i < 4; ++i) {
        auto bytes = shipped(std::string(kDataTables[i].file).c_str());
        ASSERT_EQ(kDataTables[i].size, bytes.size()) << kDataTables[i].file;
        fillDataTable(tables, i, bytes);
    }
    EXPECT_EQ(bitReversalTable(10), tables.bitReverse1024);
    EXPECT_EQ(bitReversalTable(11), tables.bitReverse2048);
    // Two values worked by hand, in case bitReversalTable itself is wrong: over ten bits index 1
    // becomes 512, and over eleven bits 1536 becomes 3.
    EXPECT_EQ(0b1000000000, tables.bitReverse1024[1]);
    EXPECT_EQ(0b00000000011, tables.bitReverse2048[0b11000000000]);
    const auto s1024 = sineTable(1024), s2048 = sineTable(2048);
    // The sines are compared within 1e-15 because the last bit of a computed sine may differ
    // between math libraries. The quarter turn, 256 of 1024, must still be exactly 1.
    for (std::size_t k = 0; k < 1024; ++k) EXPECT_NEAR(s1024[k], tables.sine1024[k], 1e-15) << k;
    for (std::size_t k = 0; k < 2048; ++k) EXPECT_NEAR(s2048[k], tables.sine2048[k], 1e-15) << k;
    EXPECT_EQ(1.0, tables.sine1024[256]);
    EXPECT_EQ(0.0, tables.sine2048[0]);
}

TEST(ShippedData, PaletteRampsRunFromDarkToLight) {
    auto bytes = shipped("pal.bin");
    ASSERT_EQ(768u, bytes.size());
    // The sum of the three colour bytes is taken as int, so it cannot wrap. 768 bytes make 256
    // entries of three.
    auto brightness = [&](int index) { return bytes[3 * index] + bytes[3 * index + 1] + bytes[3 * index + 2]; };
    // The display's bevel ramps, by palette index.
    const std::vector<std::vector<int>> ramps = {{54, 38, 37, 67, 138, 94, 127}, {2, 4, 5, 3, 24, 11, 76}};
    for (const auto& ramp : ramps)
        for (std::size_t i = 1; i < ramp.size(); ++i)
            EXPECT_LT(brightness(ramp[i - 1]), brightness(ramp[i])) << "index " << ramp[i];
}

TEST(ShippedData, DefaultConfigurationIsTheDefaultBlock) {
    auto bytes = shipped("default.c31");
    ConfigImage expected = encodeConfig(defaultConfig());
    EXPECT_EQ(std::vector<std::uint8_t>(expected.begin(), expected.end()), bytes);
}

TEST(ShippedData, LibrariesReadWithoutLoss) {
    auto scales = shipped("scales.auc");
    EXPECT_EQ(encodeScales(defaultScales()), scales);

    // Only the first seven melodies are pinned to the built-in ones; the file may hold more. The
    // size is asserted before the loop indexes the records.
    auto melodies = decodeMelodies(shipped("melodies.auc"));
    EXPECT_EQ(0u, melodies.report.dropped);
    ASSERT_GE(melodies.records.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(defaultMelodies()[i], melodies.records[i]);
    std::set<std::uint16_t> levels;
    for (const auto& m : melodies.records) levels.insert(m.level);
    EXPECT_EQ(7u, levels.size()) << "every level has custom melodies";

    auto patterns = decodePatterns(shipped("patterns.auc"));
    EXPECT_EQ(0u, patterns.report.dropped);
    EXPECT_FALSE(patterns.records.empty());
}

TEST(ShippedData, ChordLibraryGuitarShapesPlayTheirPianoChords) {
    auto bytes = shipped("chords.auc");
    ASSERT_EQ(60u * 37u, bytes.size());
    // Both chord files ship with the same bytes.
    EXPECT_EQ(bytes, shipped("chords0.auc"));
    ChordLibrary lib = decodeChordLibrary(bytes);
    EXPECT_EQ(bytes, encodeChordLibrary(lib));
    EXPECT_EQ("Major", lib.piano[0].name);
    EXPECT_EQ("Minor", lib.piano[6].name);
    // The order matches guitar.values, where index 0 is the high E string.
    const int openStrings[6] = {28, 23, 19, 14, 9, 4};  // high E to low E, semitones above C2
    for (int c = 0; c < kChordCount; ++c) {
        const ChordRecord& piano = lib.piano[c];
        const ChordRecord& guitar = lib.guitar[c];
        ASSERT_FALSE(piano.name.empty()) << c;
        ASSERT_FALSE(guitar.name.empty()) << c;
        std::set<int> pianoClasses;
        // The first piano value is a note, each later one a step up from the note before, and a
        // zero ends the chord. So 48, 4, 3, 0 gives notes 48, 52 and 55, which are classes 0, 4
        // and 7.
        int note = piano.values[0];
        pianoClasses.insert(note % 12);
        for (int i = 1; i < 6 && piano.values[i]; ++i) pianoClasses.insert((note += piano.values[i]) % 12);
        std::set<int> guitarClasses;
        for (int s = 0; s < 6; ++s)
            if (guitar.values[s] != kStringNotPlayed)
                guitarClasses.insert((guitar.values[s] + openStrings[s] + 36) % 12);
        // std::includes needs both ranges sorted, which std::set provides.
        EXPECT_TRUE(std::includes(pianoClasses.begin(), pianoClasses.end(), guitarClasses.begin(), guitarClasses.end()))
            << piano.name << ": the guitar shape plays a note outside the chord";
        EXPECT_TRUE(guitarClasses.count(piano.values[0] % 12)) << piano.name << ": the guitar shape has no root";
        // A guitar shape may leave out at most two of the chord's classes: a chord of five classes
        // passes with three.
        EXPECT_GE(guitarClasses.size() + 2, pianoClasses.size()) << piano.name;
    }
}

TEST(ShippedData, NameListsHoldTheGeneralMidiNames) {
    auto programs = common::readTextList(shipped("midpatch.h"), 48);
    ASSERT_EQ(128u, programs.size());
    EXPECT_EQ("Acoustic Grand Piano", programs[0]);
    EXPECT_EQ("Acoustic Guitar (steel)", programs[25]);
    EXPECT_EQ("Gunshot", programs[127]);
    auto drums = common::readTextList(shipped("midiperc.h"), 48);
    ASSERT_EQ(47u, drums.size());
    EXPECT_EQ("Acoustic Bass Drum", drums[0]);  // note 35
    // The list starts at note 35, so the index is the note number minus 35 and 47 names reach note
    // 81.
    EXPECT_EQ("Acoustic Snare", drums[38 - 35]);
    EXPECT_EQ("Open Triangle", drums[46]);  // note 81
}

}  // namespace
}  // namespace trainer

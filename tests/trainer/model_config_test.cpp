// The configuration block: golden bytes of a new configuration, round trips, and the checks that
// keep a damaged or foreign file from putting out-of-range values into the trainer.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "trainer/model/config_block.h"

namespace trainer {
namespace {

struct Golden {
    std::size_t offset;
    std::vector<std::uint8_t> bytes;
};

// Every nonzero byte of a new configuration, written out by hand from the format's table.
const std::vector<Golden> kDefaultBytes = {
    {0, {0xFF, 0xFF, 0xFF, 0xFF}},          // midiOutDevice -1
    {8, {127, 0}},                          // volume
    {10, {127, 0}},                         // rhythmPanelSlider
    {268, {3, 0}},                          // micCycles
    {272, {1, 0}},                          // micEvaluateByButton
    {276, {30, 0}},                         // micThreshold
    {278, {64, 0}},                         // micGain
    {282, {1, 0}},                          // autoStart
    {284, {95, 0, 94, 0, 93, 0}},           // evaluate, erase, repeat keys
    {290, {1, 0}},                          // evaluateEachNote
    {292, {3, 0, 3, 0, 3, 0, 3, 0, 3, 0}},  // mySelectionLevels
    {326, {1, 0, 1, 0}},                    // intro, voiceComments
    {332, {1, 0, 1, 0}},                    // useMySelectionLevels, sharps
    {342, {1, 0}},                          // rhythmRandomPatterns
    {348, {1, 0}},                          // computerDrumFixed
    {352, {38, 0, 38, 0, 68, 0, 56, 0}},    // drum notes, beat notes
    {360, {2, 0, 2, 0, 2, 0, 2, 0}},        // intervalDirection (then three zeros)
    {376, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0,    0,    0xFF, 0, 0,    0,    11, 0,
           0,    0,    3,    0,    0,    0,    0x01, 0x01, 0,    0, 0x01, 0x01, 0,  0}},  // rhythmUnitMask
    {404, {0xFF, 0x0F, 0xC0, 0x0F, 127, 0, 127, 0, 15, 0, 0x41, 0x08, 0x01, 0x08}},       // melodic
    {418, {0xFF, 0x0F, 0xC0, 0x0F, 127, 0, 127, 0, 15, 0, 0x41, 0x08, 0x01, 0x08}},       // harmonic
    {432, {0xFF, 0x03, 0,  0, 219, 0, 0,   0, 201, 0, 0,  0, 201, 0,
           0,    0,    73, 0, 0,   0, 129, 0, 0,   0, 65, 0, 0,   0}},  // chordMask
    {468, {1, 0, 1, 0, 1, 0}},                                          // melodyKey levels 4..6
    {482, {1, 0, 1, 0, 1, 0}},                                          // intervalFirstNote levels 4..6
    {496, {1, 0, 7, 0, 9, 0}},                                          // melodyScale levels 4..6
    {502, {7, 0, 4, 0, 2, 0, 1, 0, 1, 0, 1, 0, 1, 0}},                  // melodyNoteCount
    {518, {1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0}},                        // noteDuration levels 1..6
    {530, {3, 0, 3, 0, 1, 0, 1, 0}},                                    // inputMode
    {538, {3, 0, 1, 0}},                                                // voiceRange, builtInChords
    {544, {1, 0}},                                                      // chordMelodyVoice
    {548, {1, 0, 1, 0, 2, 0, 1, 0}},                                    // chord, interval, melody, rhythm tasks
    {558, {1, 0}},                                                      // melodySource
};

TEST(ConfigBlock, DefaultImageMatchesGoldenBytes) {
    ConfigImage expected{};
    for (const Golden& g : kDefaultBytes) std::copy(g.bytes.begin(), g.bytes.end(), expected.begin() + g.offset);
    ConfigImage actual = encodeConfig(defaultConfig());
    for (std::size_t i = 0; i < kConfigSize; ++i) EXPECT_EQ(expected[i], actual[i]) << "byte " << i;
}

TEST(ConfigBlock, EveryByteSurvivesARoundTrip) {
    // A pattern over all 560 bytes, including the reserved areas, reads back unchanged.
    ConfigImage image{};
    for (std::size_t i = 0; i < kConfigSize; ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    EXPECT_EQ(image, encodeConfig(decodeConfigUnchecked(image)));
}

TEST(ConfigBlock, ValidFileLoadsUnchangedAndNamesNothing) {
    ConfigBlock block = defaultConfig();
    block.volume = 64;
    block.midiOutDevice = -2;
    block.inputMode = {0, 2, 4, 2};
    block.melodyScale = {50, 0, 1, 2, 3, 4, 5};
    ConfigImage image = encodeConfig(block);
    ConfigDecodeResult result = decodeConfig(image);
    ASSERT_EQ(ConfigError::None, result.error);
    EXPECT_TRUE(result.replaced.empty());
    EXPECT_EQ(block, result.block);
}

TEST(ConfigBlock, FileOfAnyOtherSizeIsRefused) {
    ConfigImage image = encodeConfig(defaultConfig());
    for (std::size_t size : {std::size_t{0}, std::size_t{10}, kConfigSize - 1}) {
        EXPECT_EQ(ConfigError::WrongSize, decodeConfig(std::span(image.data(), size)).error) << size;
    }
    std::vector<std::uint8_t> longer(image.begin(), image.end());
    longer.push_back(0);
    EXPECT_EQ(ConfigError::WrongSize, decodeConfig(longer).error);
    EXPECT_FALSE(configErrorText(ConfigError::WrongSize).empty());
}

TEST(ConfigBlock, ReservedTextWithoutTerminatorIsCutAtItsHundredthByte) {
    ConfigImage image = encodeConfig(defaultConfig());
    std::fill(image.begin() + 12, image.begin() + 112, std::uint8_t{'a'});
    ConfigDecodeResult result = decodeConfig(image);
    EXPECT_EQ(0, result.block.reservedText[99]);
    EXPECT_EQ('a', result.block.reservedText[98]);
}

// A field written out of range: where, how wide, which value, which field name is reported, and
// how the default must look afterwards.
struct BadField {
    const char* name;
    std::size_t offset;
    int width;  // 2 or 4 bytes
    std::int64_t value;
};

class ConfigBadField : public ::testing::TestWithParam<BadField> {};

TEST_P(ConfigBadField, IsReplacedByItsDefaultAndNamed) {
    const BadField& bad = GetParam();
    ConfigImage image = encodeConfig(defaultConfig());
    for (int i = 0; i < bad.width; ++i) image[bad.offset + i] = static_cast<std::uint8_t>(bad.value >> (8 * i));
    ConfigDecodeResult result = decodeConfig(image);
    ASSERT_EQ(ConfigError::None, result.error);
    EXPECT_EQ(encodeConfig(defaultConfig()), encodeConfig(result.block)) << "the default is back";
    EXPECT_NE(std::find(result.replaced.begin(), result.replaced.end(), bad.name), result.replaced.end());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ConfigBadField,
    ::testing::Values(
        BadField{"midiOutDevice", 0, 4, -3}, BadField{"midiOutDevice", 0, 4, 17}, BadField{"midiInDevice", 4, 4, 20},
        BadField{"midiInDevice", 4, 4, -1}, BadField{"volume", 8, 2, 128}, BadField{"rhythmPanelSlider", 10, 2, 26},
        BadField{"micCycles", 268, 2, 10}, BadField{"micEvaluateByHolding", 270, 2, 1},
        BadField{"micThreshold", 276, 2, 129}, BadField{"micGain", 278, 2, 127}, BadField{"midiChannel", 280, 2, 16},
        BadField{"evaluateKey", 284, 2, 120}, BadField{"eraseKey", 286, 2, 0xFFFF}, BadField{"repeatKey", 288, 2, 200},
        BadField{"mySelectionLevels", 296, 2, 7}, BadField{"myProgram", 322, 2, 128},
        BadField{"computerProgram", 324, 2, 300}, BadField{"useMySelectionLevels", 332, 2, 2},
        BadField{"sharps", 336, 2, 1},                // sharps and flats both set
        BadField{"rhythmRandomPatterns", 342, 2, 0},  // no pattern source chosen
        BadField{"computerDrumFixed", 350, 2, 1},     // fixed and random both set
        BadField{"computerDrumNote", 352, 2, 34}, BadField{"myDrumNote", 354, 2, 82},
        BadField{"firstBeatNote", 356, 2, 0}, BadField{"otherBeatNote", 358, 2, 127},
        BadField{"intervalDirection", 364, 2, 3}, BadField{"melodyKey", 460, 2, 13},
        BadField{"intervalFirstNote", 486, 2, 13}, BadField{"melodyScale", 488, 2, 51},
        BadField{"melodyNoteCount", 502, 2, 0}, BadField{"melodyNoteCount", 504, 2, 11},
        BadField{"noteDuration", 528, 2, 10}, BadField{"inputMode", 530, 2, 5},
        BadField{"inputMode", 532, 2, 1},  // the rhythm drill has no name input
        BadField{"inputMode", 532, 2, 4},  // nor a guitar
        BadField{"voiceRange", 538, 2, 6}, BadField{"builtInChords", 540, 2, 2}, BadField{"chordTask", 548, 2, 0},
        BadField{"intervalTask", 550, 2, 4}, BadField{"melodyTask", 552, 2, 4}, BadField{"rhythmTask", 554, 2, 5},
        BadField{"melodySource", 558, 2, 0}));

TEST(ConfigBlock, FlagsAndMasksAreNotRangeChecked) {
    // Switches read as "nonzero" and bit sets of any value are the user's choice, kept as stored.
    ConfigBlock block = defaultConfig();
    block.intro = 7;
    block.chordMask[0] = 0;
    block.rhythmUnitMask[2] = -1;
    block.melodicIntervalMask[1] = 0xFFFF;
    ConfigDecodeResult result = decodeConfig(encodeConfig(block));
    EXPECT_TRUE(result.replaced.empty());
    EXPECT_EQ(block, result.block);
}

}  // namespace
}  // namespace trainer

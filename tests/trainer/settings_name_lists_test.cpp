// The instrument and percussion lists: always their full count, so combo entry k is number k.
#include <gtest/gtest.h>

#include <string>

#include "trainer/settings/name_lists.h"

namespace trainer::settings {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST(NameLists, LineEndsAndShortFiles) {
    // CRLF lines, and a last line without a line end keeps its last letter.
    const auto names = programNames(bytesOf("Acoustic Grand Piano\r\nBright Acoustic Piano\r\nElectric Grand"));
    ASSERT_EQ(kProgramCount, names.size());
    EXPECT_EQ("Acoustic Grand Piano", names[0]);
    EXPECT_EQ("Bright Acoustic Piano", names[1]);
    EXPECT_EQ("Electric Grand", names[2]);
    EXPECT_EQ("Program 3", names[3]);  // the file ended: the rest are numbered
    EXPECT_EQ("Program 127", names[127]);
}

TEST(NameLists, OverLongLineIsCutAndDoesNotSpillIntoTheNext) {
    const std::string longLine(70, 'x');
    const auto names = percussionNames(bytesOf(longLine + "\nAcoustic Snare\n"));
    ASSERT_EQ(kPercussionCount, names.size());
    EXPECT_EQ(std::string(kNameListChars, 'x'), names[0]);
    EXPECT_EQ("Acoustic Snare", names[1]);
    EXPECT_EQ("Note 37", names[2]);
}

TEST(NameLists, MissingFileGivesNumberedNamesAndExtraLinesAreIgnored) {
    const auto missing = percussionNames(std::nullopt);
    ASSERT_EQ(kPercussionCount, missing.size());
    EXPECT_EQ("Note 35", missing.front());
    EXPECT_EQ("Note 81", missing.back());
    std::string many;
    for (int i = 0; i < 60; ++i) {
        many += 'n';
        many += std::to_string(i);
        many += '\n';
    }
    const auto cut = percussionNames(bytesOf(many));
    ASSERT_EQ(kPercussionCount, cut.size());
    EXPECT_EQ("n46", cut.back());
}

}  // namespace
}  // namespace trainer::settings

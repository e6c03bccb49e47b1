// The name lists (midpatch.h, midiperc.h): one name a line, only the line end removed.
#include <gtest/gtest.h>

#include <string>

#include "common/text_list.h"

namespace {

std::vector<std::string> read(const std::string& text, std::size_t maxChars = 48, std::size_t maxLines = 0) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return common::readTextList(bytes, maxChars, maxLines);
}

TEST(TextList, LineEndsOfEveryKindAreRemovedAndNothingElse) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Acoustic Grand Piano\r\nBright Acoustic Piano\r\n", {"Acoustic Grand Piano", "Bright Acoustic Piano"}},
        {"Bass Drum 1\nSide Stick\n", {"Bass Drum 1", "Side Stick"}},
        {"Gunshot", {"Gunshot"}},        // no line end: the last letter stays
        {"a\r\n\r\nb", {"a", "", "b"}},  // an empty line is an empty name
        {"\n", {""}},
        {"", {}},
        {"old\rmac\r", {"old", "mac"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.lines, read(c.text)) << c.text;
}

TEST(TextList, LongLinesAreCutAndLineCountIsCapped) {
    std::string longLine(60, 'x');
    EXPECT_EQ((std::vector<std::string>{std::string(48, 'x'), "next"}), read(longLine + "\r\nnext\r\n"));
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), read("a\nb\nc\nd\n", 48, 2));
}

}  // namespace

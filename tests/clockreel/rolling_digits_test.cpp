/*
 * Drives the rolling clock digits through start, newSecond and step, and reads the result back
 * from paint as a list of glyphs. A still cell gives one centred glyph; a rolling cell gives the
 * old digit aligned to the bottom and then the new one aligned to the top. newSecond sets up a
 * roll, and repeated steps carry it to its end.
 */
#include "clockreel/rolling_digits.h"

#include <gtest/gtest.h>

#include <string>

using namespace clockreel;

namespace {

// Counts the incoming glyph of a rolling cell, so each such cell appears once, in paint order.
std::string rollingCellsOf(const RollingDigits& d) {
    std::string cells;
    for (const GlyphDraw& g : d.paint())
        if (g.align == GlyphAlign::Top) cells += static_cast<char>('0' + g.cell);
    return cells;
}

}  // namespace

TEST(RollingDigits, EightEqualCellsShiftedRight) {
    // 107 / 8 gives cells 13 wide, and a shift of 3 puts the last one at 3 + 7 * 13 = 94.
    const auto cells = layoutCells(107, 29);
    EXPECT_EQ(cells[0], (PixelRect{3, 0, 16, 29}));
    EXPECT_EQ(cells[7], (PixelRect{94, 0, 107, 29}));
    EXPECT_EQ(std::string(timeGlyphs(7, 5, 9).data(), 8), "07:05:09");
}

TEST(RollingDigits, OnlyTheDigitsThatChangeRoll) {
    struct Case {
        int fromH, fromM, fromS, toH, toM, toS;
        const char* cells;
    };
    // Cells are numbered along HH:MM:SS, with the colons at 2 and 5. From 12:34:59 to 12:35:00
    // cells 4, 6 and 7 change, hence 467.
    const Case cases[] = {
        {12, 34, 57, 12, 34, 58, "7"},   {12, 34, 59, 12, 35, 0, "467"},
        {12, 59, 59, 13, 0, 0, "13467"}, {19, 59, 59, 20, 0, 0, "013467"},
        {23, 59, 59, 0, 0, 0, "013467"}, {10, 0, 0, 10, 0, 2, "7"},  // a skipped second rolls straight to the new digit
    };
    for (const Case& c : cases) {
        RollingDigits d;
        d.start(107, 29, c.fromH, c.fromM, c.fromS);
        EXPECT_EQ(rollingCellsOf(d), "") << "a fresh display draws every cell still";
        d.newSecond(c.toH, c.toM, c.toS);
        EXPECT_EQ(rollingCellsOf(d), c.cells);
    }
}

TEST(RollingDigits, TheOldDigitSlidesUpAndTheNewOneInFromBelow) {
    RollingDigits d;
    d.start(80, 20, 0, 0, 8);
    d.newSecond(0, 0, 9);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(d.step());
    std::vector<GlyphDraw> cell7;
    for (const GlyphDraw& g : d.paint())
        if (g.cell == 7) cell7.push_back(g);
    // Cells are 80 / 8 = 10 wide, so the last starts at 3 + 70. After five steps the boundary
    // between the digits is at 20 - 5 = 15.
    const PixelRect cell{73, 0, 83, 20};
    ASSERT_EQ(cell7.size(), 2u);
    EXPECT_EQ(cell7[0], (GlyphDraw{7, '8', {73, 0, 83, 15}, GlyphAlign::Bottom, cell}));
    EXPECT_EQ(cell7[1], (GlyphDraw{7, '9', {73, 15, 83, 20}, GlyphAlign::Top, cell}));
}

TEST(RollingDigits, TheRollEndsAfterACellHeightOfSteps) {
    RollingDigits d;
    d.start(80, 20, 0, 0, 8);
    EXPECT_FALSE(d.step()) << "nothing to roll";
    d.newSecond(0, 0, 9);
    // Starts at 1 to count the final step, which completes the roll but returns false.
    int steps = 1;
    while (d.step()) ++steps;
    EXPECT_EQ(steps, 20);
    EXPECT_FALSE(d.rolling());
    EXPECT_EQ(d.stepCount(), 0);
    EXPECT_EQ(d.paint()[7].glyph, '9');
    EXPECT_EQ(d.paint()[7].align, GlyphAlign::Center);
}

TEST(RollingDigits, ANewSecondMidRollStartsFromWhatItRolledTo) {
    RollingDigits d;
    d.start(80, 20, 0, 0, 8);
    d.newSecond(0, 0, 9);
    d.step();
    d.newSecond(0, 0, 10);
    EXPECT_EQ(d.stepCount(), 0);
    EXPECT_EQ(rollingCellsOf(d), "67");
    // Cell 7 is painted last, old digit before new, so the second glyph from the end is the
    // outgoing one.
    EXPECT_EQ(d.paint()[d.paint().size() - 2].glyph, '9');
}

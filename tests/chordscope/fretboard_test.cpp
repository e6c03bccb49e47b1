/*
 * Checks how pixels map to strings and positions on the drawn board, and how the board's notes
 * change when it is pressed, transposed, retuned or given a whole chord. String 0 is the lowest
 * and is drawn at the bottom; position 0 is the open string, in the zone left of the nut. The
 * geometry tests use fixed pixel values and then send mark centres back through the hit test. The
 * board tests start from a new Fretboard and read back pitches, positions, tuning and root, also
 * after a refused call, which must leave them as they were.
 */
#include "chordscope/fretboard.h"
#include "chord_fixtures.h"

#include <gtest/gtest.h>

using namespace chordscope;
using namespace chordscope::test;

// The board starts at x = 68 and the nut zone is 35 pixels wide, so fret 1 begins at 103 and,
// being 43 wide, ends at 146. Fret 14 is 17 wide and runs from 506 to 523, the right edge. The
// open mark sits midway between 68 and 103, rounded down to 85.
TEST(FretboardGeometry, FretsShrinkFromTheNutToTheBoardsEnd) {
    EXPECT_EQ(geometry::nutX(), 103);  // 455 - (43 + 41 + ... + 17) = a 35-pixel nut zone
    EXPECT_EQ(geometry::positionLeft(1), 103);
    EXPECT_EQ(geometry::positionRight(1), 146);
    EXPECT_EQ(geometry::positionLeft(14), 506);
    EXPECT_EQ(geometry::positionRight(14), geometry::kLeft + geometry::kWidth);
    EXPECT_EQ(geometry::rowY(5), 29);  // the highest string on top
    EXPECT_EQ(geometry::rowY(0), 129);
    EXPECT_EQ(geometry::markCentre({0, 0}).x, 85);
}

// Position ranges include their left edge and exclude their right: x = 145 is still fret 1 and 146
// is fret 2. String lines are 20 pixels apart, so the border between the lines at 29 and 49 falls
// between y = 38 and 39.
TEST(FretboardGeometry, PixelsMapToStringAndPosition) {
    struct Case {
        int x, y;
        std::optional<FretPosition> expected;
    };
    const Case cases[] = {
        {68, 29, FretPosition{5, 0}},   // left edge of the nut zone, top string
        {102, 29, FretPosition{5, 0}},  // last pixel before the nut
        {103, 29, FretPosition{5, 1}},  {145, 129, FretPosition{0, 1}}, {146, 129, FretPosition{0, 2}},
        {522, 70, FretPosition{3, 14}},  // last pixel of the board
        {300, 20, FretPosition{5, 6}},   // fret 6 spans 298..330; the top edge belongs to the top string
        {300, 38, FretPosition{5, 6}},   // a row owns half the spacing below its line
        {300, 39, FretPosition{4, 6}},  {300, 137, FretPosition{0, 6}}, {67, 29, std::nullopt},
        {523, 29, std::nullopt},        {300, 19, std::nullopt},        {300, 138, std::nullopt},
        {-5, -5, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto hit = geometry::hitTest(c.x, c.y);
        EXPECT_EQ(hit.has_value(), c.expected.has_value()) << c.x << "," << c.y;
        // Both sides must hold a value before they are dereferenced; a mismatch was already
        // reported by the line above.
        if (hit && c.expected) {
            EXPECT_EQ(hit->string, c.expected->string) << c.x << "," << c.y;
            EXPECT_EQ(hit->position, c.expected->position) << c.x << "," << c.y;
        }
    }
    // Every mark is drawn where a click selects it again.
    for (int s = 0; s < kStringCount; ++s) {
        for (int p = 0; p < kPositionCount; ++p) {
            const auto centre = geometry::markCentre({s, p});
            EXPECT_EQ(geometry::hitTest(centre.x, centre.y), (FretPosition{s, p}));
        }
    }
}

// On string 1, tuned to 21, position 3 gives 24, which is C3. A string holds one note at a time,
// so a press replaces it and a repeated press removes it.
TEST(Fretboard, PressSetsMovesAndClearsAString) {
    Fretboard board;
    EXPECT_EQ(board.press({1, 3}), at(C, 3));
    EXPECT_EQ(board.pitches()[1], at(C, 3));
    board.press({1, 5});  // another position moves the string's note
    EXPECT_EQ(board.positionOf(1), 5);
    board.press({1, 5});  // the same position again: not played
    EXPECT_FALSE(board.positionOf(1));
    EXPECT_EQ(board.pitches()[1], kNotPlayed);
}

// The move is all or nothing: one note at fret 14 blocks a step up and one open string blocks a
// step down, and the root then stays put too.
TEST(Fretboard, TransposeMovesOnlyWhenEveryNoteStaysOnTheBoard) {
    struct Case {
        const char* what;
        const char* frets;
        int step;
        const char* after;  // nullptr: nothing moves
    };
    const Case cases[] = {
        {"up one fret", "x 3 2 0 x x", +1, "x 4 3 1 x x"},
        {"down one fret", "x 3 2 1 x x", -1, "x 2 1 0 x x"},
        {"up with a note at fret 14", "x 3 2 14 x x", +1, nullptr},
        {"down with an open string", "x 3 2 0 x x", -1, nullptr},
        {"up to fret 14", "x 3 13 x x x", +1, "x 4 14 x x x"},
        {"no notes", "x x x x x x", +1, nullptr},
        {"no notes, down", "x x x x x x", -1, nullptr},
    };
    for (const auto& c : cases) {
        Fretboard board;
        ASSERT_TRUE(board.place(tab(c.frets), at(C, 3)));
        const bool moved = board.transpose(c.step);
        EXPECT_EQ(moved, c.after != nullptr) << c.what;
        EXPECT_EQ(board.pitches(), tab(c.after ? c.after : c.frets)) << c.what;
        // A step of -1 casts to 4294967295, and the unsigned addition wraps back, so 24 becomes 23
        // as intended.
        EXPECT_EQ(board.rootPitch(), moved ? at(C, 3) + static_cast<std::uint32_t>(c.step) : at(C, 3)) << c.what;
    }
}

// The low string starts at 16 and may go down to 4; the thirteenth step is refused and changes
// nothing.
TEST(Fretboard, RetuningStaysWithinAnOctaveOfStandardAndClears) {
    Fretboard board;
    board.press({0, 3});
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(board.retune(0, -1));
    EXPECT_EQ(board.tuning()[0], 4);
    EXPECT_FALSE(board.retune(0, -1));
    EXPECT_EQ(board.tuning()[0], 4);
    EXPECT_EQ(board.pitches()[0], kNotPlayed);
    // retune is the left operand, so it runs on all 24 passes. The first 12 must succeed, taking
    // the string from 40 to 52, and the rest may be refused.
    for (int i = 0; i < 24; ++i) EXPECT_TRUE(board.retune(5, +1) || i >= 12);
    EXPECT_EQ(board.tuning()[5], 52);
    EXPECT_EQ(board.pitchAt({5, 14}), 66u);
    board.standardTuning();
    EXPECT_EQ(board.tuning(), kStandardTuning);
    // String numbers just outside 0 to 5 are refused, not used as an index.
    EXPECT_FALSE(board.retune(6, 1));
    EXPECT_FALSE(board.retune(-1, 1));
}

TEST(Fretboard, PlaceRefusesNotesOffTheBoard) {
    Fretboard board;
    board.press({2, 2});
    ChordPitches off = tab("x 3 2 0 x x");
    // Fifteen semitones above the open string is one past fret 14. The other refused value further
    // down is one semitone below the open string.
    off[5] = kStandardTuning[5] + 15;
    EXPECT_FALSE(board.place(off, at(C, 3)));
    EXPECT_EQ(board.positionOf(2), 2);  // unchanged
    off[5] = kStandardTuning[5] - 1;
    EXPECT_FALSE(board.place(off, at(C, 3)));
}

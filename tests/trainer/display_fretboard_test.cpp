// The guitar fretboard: cells inside the board, the hit test of strings and fret spaces, what a
// drag sounds, markers and hints.
#include "trainer/display/fretboard.h"
#include "trainer/display/surface_input.h"

#include "display_test_sounder.h"

#include <gtest/gtest.h>

namespace trainer::display {
namespace {

using Strings = std::vector<std::string>;

TEST(FretboardLayout, FretWiresAndTheTwelfthFretInsideTheBoard) {
    const auto v = makeFretboardView();
    const std::array<int, 12> wires{208, 251, 292, 331, 368, 403, 436, 467, 496, 523, 548, 566};
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(v.fretWireX[static_cast<std::size_t>(k)], wires[static_cast<std::size_t>(k - 1)]);
    const Rect board = v.board();
    for (const auto& string : v.cells)
        for (const auto& cell : string) {
            EXPECT_GE(cell.left, board.left);
            EXPECT_LT(cell.right, board.right);
            EXPECT_GE(cell.top, board.top);
            EXPECT_LT(cell.bottom, board.bottom);
        }
    EXPECT_EQ(v.cells[5][0].bottom, 271);          // the last string's band ends with the board
    EXPECT_EQ(v.cells[0][0].noteIndex + 36, 64);   // E4
    EXPECT_EQ(v.cells[5][0].noteIndex + 36, 40);   // E2
    EXPECT_EQ(v.cells[0][12].noteIndex + 36, 76);  // E5
}

TEST(FretboardHitTest, StringsOpenStringAndFretSpaces) {
    const auto v = makeFretboardView();
    struct Case {
        int x, y;
        std::optional<int> string, fret;
    };
    const Case cases[] = {
        {127, 160, std::nullopt, std::nullopt},
        {300, 154, std::nullopt, std::nullopt},  // border
        {300, 272, std::nullopt, std::nullopt},
        {569, 160, std::nullopt, std::nullopt},
        {128, 160, 0, 0},
        {140, 160, 0, 0},
        {163, 160, 0, 0},  // left of the nut: the open string
        {164, 160, 0, 1},
        {208, 160, 0, 1},
        {209, 160, 0, 2},
        {548, 160, 0, 11},
        {549, 160, 0, 12},
        {566, 160, 0, 12},
        {567, 160, std::nullopt, std::nullopt},  // past the twelfth fret wire
        {300, 155, 0, 4},
        {300, 173, 0, 4},
        {300, 174, 1, 4},
        {300, 253, 4, 4},
        {300, 254, 5, 4},
        {300, 271, 5, 4},
    };
    for (const auto& c : cases) {
        const auto hit = fretAt(v, c.x, c.y);
        ASSERT_EQ(hit.has_value(), c.string.has_value()) << c.x << "," << c.y;
        if (!hit) continue;
        EXPECT_EQ(hit->string, *c.string) << c.x << "," << c.y;
        EXPECT_EQ(hit->fret, *c.fret) << c.x << "," << c.y;
        EXPECT_EQ(hit->pitch(), 36 + kOpenStringIndex[static_cast<std::size_t>(*c.string)] + *c.fret);
    }
}

TEST(FretboardInput, DragResoundsOnlyOnANewPitch) {
    auto v = makeFretboardView();
    RecordingSounder s;
    const auto press = fretboardPress(v, 140, 160, MouseButton::Left, s);  // open E4
    EXPECT_EQ(press.change.pressedPitch, 64);
    EXPECT_EQ(s.take(), (Strings{"on 64"}));
    EXPECT_FALSE(fretboardDrag(v, 145, 162, s).pressed);  // same cell
    // string 1, fret 5 is E4 as well: the cell changes, the note does not
    const auto same = fretboardDrag(v, 360, 180, s);
    ASSERT_TRUE(same.pressed);
    EXPECT_EQ(same.pressed->fret, 5);
    EXPECT_EQ(same.released->fret, 0);
    EXPECT_TRUE(s.take().empty());
    fretboardDrag(v, 380, 180, s);  // fret 6: F4
    EXPECT_EQ(s.take(), (Strings{"off 64", "on 65"}));
    fretboardDrag(v, 380, 300, s);  // off the board
    EXPECT_EQ(s.take(), (Strings{"off 65"}));
    fretboardDrag(v, 380, 180, s);  // back on
    EXPECT_EQ(s.take(), (Strings{"on 65"}));
    const auto right = fretboardPress(v, 180, 260, MouseButton::Right, s);  // string 5 fret 1: F2
    EXPECT_EQ(right.submitPitch, 41);
    fretboardRelease(v, s);
    EXPECT_EQ(s.take(), (Strings{"off 65", "on 41", "off 41"}));
}

TEST(FretboardMarkers, CellsOfANoteAndHints) {
    const auto v = makeFretboardView();
    const auto e4 = cellsForPitch(v, 64);
    ASSERT_EQ(e4.size(), 3u);
    EXPECT_EQ(e4[0].fret, 0);
    EXPECT_EQ(e4[1].fret, 5);
    EXPECT_EQ(e4[2].fret, 9);
    EXPECT_EQ(cellsForPitch(v, 64, 1).size(), 1u);
    EXPECT_TRUE(cellsForPitch(v, 39).empty());
    EXPECT_TRUE(cellsForPitch(v, 77).empty());
    EXPECT_EQ(fretMarker(v, 0, 1), Rect::xywh(186 - 7, 155, 14, 14));
    EXPECT_EQ(fretMarker(v, 6, 1), Rect{});
    auto hinted = makeFretboardView();
    setFretHints(hinted, 1);  // every C
    int marked = 0;
    for (const auto& string : hinted.cells)
        for (const auto& cell : string) marked += cell.marker;
    EXPECT_EQ(marked, 6);  // one C on each string: frets 8, 1, 5, 10, 3, 8
}

}  // namespace
}  // namespace trainer::display

// The editors' small keyboard and fretboard: which key or fret a point hits, and its note.
#include <gtest/gtest.h>

#include "trainer/settings/editor_surfaces.h"

namespace trainer::settings {
namespace {

TEST(SmallKeyboard, HitsAndNotes) {
    struct Case {
        int x, y;
        std::optional<int> key;
    };
    const Case cases[] = {
        {1, 50, 0},     // C3, low on the white key
        {14, 10, 1},    // high up at the C/D boundary: C#3
        {14, 50, 0},    // below the black keys: still C
        {16, 50, 2},    // D3
        {44, 10, 4},    // E/F boundary has no black key: E
        {254, 50, 28},  // E5, the last white key
        {255, 50, std::nullopt},
        {10, 57, std::nullopt},
        {-1, 5, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(c.key, smallKeyAt(c.x, c.y)) << c.x << "," << c.y;
    EXPECT_EQ((PixelRect{10, 0, 20, 40}), smallKeyRect(1));
    EXPECT_EQ((PixelRect{240, 0, 255, 57}), smallKeyRect(28));
}

TEST(SmallFretboard, HitsAndNotes) {
    ASSERT_EQ(FretCell({0, 0}), smallFretAt(5, 4));
    EXPECT_EQ(64, smallFretMidi({0, 0}));  // open high E
    EXPECT_EQ(40, smallFretMidi({5, 0}));  // open low E
    EXPECT_EQ(45, smallFretMidi({5, 5}));  // A on the low string
    EXPECT_EQ(FretCell({5, 12}), smallFretAt(12 * kSmallFretCell + 1, smallStringY(5)));
    EXPECT_EQ(FretCell({2, 3}), smallFretAt(3 * kSmallFretCell + 5, smallStringY(2) + 4));
    EXPECT_EQ(std::nullopt, smallFretAt(kSmallFretPositions * kSmallFretCell, 10));
    EXPECT_EQ(std::nullopt, smallFretAt(10, smallStringY(5) + 6));
}

}  // namespace
}  // namespace trainer::settings

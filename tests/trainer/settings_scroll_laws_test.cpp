// The volume bar and the MIDI control-key bars at their ends, and the key labels.
#include <gtest/gtest.h>

#include "trainer/settings/scroll_laws.h"

namespace trainer::settings {
namespace {

// Pins how a scroll action turns an old value into a new one, and how a key number becomes a
// label. Each test calls a pure function, so no window or order of calls matters. Both bars hold
// their value inside a range, but the volume bar clamps page and thumb moves while it drops a line
// step that would overshoot.
TEST(VolumeScroll, StepsAndEnds) {
    struct Case {
        int value;
        ScrollAction action;
        int thumb;
        int expected;
    };
    // Pages move by 16 and clamp: 100 becomes 116, 120 becomes 127. Lines move by 2 or not at all:
    // 125 reaches 127, 126 stays.
    const Case cases[] = {
        {5, ScrollAction::PageLeft, 0, 0},      {20, ScrollAction::PageLeft, 0, 4},
        {120, ScrollAction::PageRight, 0, 127}, {100, ScrollAction::PageRight, 0, 116},
        {126, ScrollAction::LineRight, 0, 126}, {125, ScrollAction::LineRight, 0, 127},
        {1, ScrollAction::LineLeft, 0, 1},      {2, ScrollAction::LineLeft, 0, 0},
        {64, ScrollAction::FarLeft, 0, 0},      {64, ScrollAction::FarRight, 0, 127},
        {64, ScrollAction::Thumb, 90, 90},      {64, ScrollAction::Thumb, 500, 127},
        {64, ScrollAction::Other, 0, 64},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, volumeAfterScroll(c.value, c.action, c.thumb))
            << "from " << c.value << " action " << static_cast<int>(c.action);
}

// This bar runs backwards: LineLeft raises the key, LineRight lowers it, within 0 to 119.
TEST(ControlKeyScroll, ArrowsMoveByOneWithinTheRange) {
    EXPECT_EQ(96, controlKeyAfterScroll(95, ScrollAction::LineLeft));
    EXPECT_EQ(119, controlKeyAfterScroll(119, ScrollAction::LineLeft));
    EXPECT_EQ(0, controlKeyAfterScroll(0, ScrollAction::LineRight));
    EXPECT_EQ(94, controlKeyAfterScroll(95, ScrollAction::LineRight));
    EXPECT_EQ(95, controlKeyAfterScroll(95, ScrollAction::PageLeft));
    EXPECT_EQ(95, controlKeyAfterScroll(95, ScrollAction::Thumb));
}

// 94 is 7 * 12 + 10, so octave 7; the flag picks A# or Bb.
TEST(MidiKeyLabel, NameAndOctave) {
    EXPECT_EQ("C0", midiKeyLabel(0, true));
    EXPECT_EQ("B9", midiKeyLabel(119, true));
    EXPECT_EQ("C5", midiKeyLabel(60, true));
    EXPECT_EQ("B7", midiKeyLabel(95, true));
    EXPECT_EQ("A#7", midiKeyLabel(94, true));
    EXPECT_EQ("Bb7", midiKeyLabel(94, false));
}

}  // namespace
}  // namespace trainer::settings

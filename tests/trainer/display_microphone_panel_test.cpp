// The microphone panel: the knobs' angles and drags (with the dead zone at the bottom), the pitch
// scale's ticks and the rhythm drill's level column.
#include <gtest/gtest.h>

#include "trainer/display/microphone_panel.h"

namespace {

using namespace trainer::display;

TEST(Knob, PointsDownLeftAtZeroThroughTheTopToDownRight) {
    struct Case {
        int value;
        int dx, dy;  // the pointer end from the centre (radius 8)
    };
    const Case cases[] = {{0, -6, 5}, {63, 0, -8}, {126, 7, 5}, {18, -8, 0}};
    for (const Case& c : cases) {
        const Knob k = filterKnob(c.value);
        const Point end = k.pointerEnd();
        EXPECT_NEAR(c.dx, end.x - k.centre().x, 1) << c.value;
        EXPECT_NEAR(c.dy, end.y - k.centre().y, 1) << c.value;
    }
}

TEST(Knob, ADragTurnsItTowardThePointerAndTheBottomClamps) {
    const Knob k = volumeKnob(64);
    const Point c = k.centre();
    struct Case {
        const char* what;
        int x, y;
        int value;
    };
    const Case cases[] = {
        {"straight up", c.x, c.y - 20, 63},
        {"straight left", c.x - 20, c.y, 18},
        {"straight right", c.x + 20, c.y, 108},
        {"just left of straight down", c.x - 2, c.y + 20, 0},
        {"just right of straight down", c.x + 2, c.y + 20, 126},
        {"straight down, a hair left", c.x - 1, c.y + 30, 0},
    };
    for (const Case& t : cases) EXPECT_EQ(t.value, knobValueToward(k, t.x, t.y)) << t.what;
    // Every value survives the round trip through its pointer's direction.
    for (int v = 0; v <= kKnobMaximum; ++v) {
        Knob probe = filterKnob(v);
        const Point end = probe.pointerEnd();
        const Point ce = probe.centre();
        EXPECT_NEAR(v, knobValueToward(probe, ce.x + 10 * (end.x - ce.x), ce.y + 10 * (end.y - ce.y)), 2) << v;
    }
}

TEST(MicrophonePanel, KnobsSitRelativeToEvaluate) {
    EXPECT_EQ(Rect::xywh(155, 195, 28, 28), filterKnob(30).box);
    EXPECT_EQ(Rect::xywh(210, 195, 28, 28), volumeKnob(64).box);
    EXPECT_EQ((Point{149, 180}), knobLabelAt(filterKnob(30)));
    MicrophonePanelState panel;
    EXPECT_EQ(MicPanelPart::FilterKnob, micPanelPartAt(panel, 160, 200));
    EXPECT_EQ(MicPanelPart::VolumeKnob, micPanelPartAt(panel, 237, 222));
    EXPECT_EQ(MicPanelPart::Evaluate, micPanelPartAt(panel, 200, 250));
    EXPECT_EQ(MicPanelPart::Keyboard, micPanelPartAt(panel, 446, 250));
    EXPECT_EQ(MicPanelPart::None, micPanelPartAt(panel, 350, 140));
}

TEST(PitchScale, TicksByKindAndThePointerOrigin) {
    EXPECT_EQ(20, scaleTickLength(0));
    EXPECT_EQ(10, scaleTickLength(1));
    EXPECT_EQ(15, scaleTickLength(4));
    EXPECT_EQ(10, scaleTickLength(22));  // A#
    EXPECT_EQ(20, scaleTickLength(48));
    // Note 0 with no deviation points at the first tick; A4 (33) at its own.
    EXPECT_EQ(156, kScaleOrigin + 8 * 0 + 0 + 19);
    EXPECT_EQ(156 + 8 * 33, kScaleOrigin + 8 * 33 + 19);
}

TEST(PitchScale, ThePointersWipeBandHoldsAllOfItAndNoTick) {
    for (int x : {156, 300, 540}) {
        const PointerShape s = pitchPointerAt(x);
        const Rect band = pitchPointerBand(x);
        for (const Point& p : {s.tip, s.left, s.right}) EXPECT_TRUE(band.contains(p.x, p.y)) << x;
        EXPECT_GE(band.top, kScaleTickTop + 20) << "the longest tick ends above the band";
    }
}

TEST(LevelColumn, ThreeQuartersOfTheLevelUpToTheColumnAndTheMarkAtTheSlider) {
    EXPECT_EQ(0, levelColumnHeight(0));
    EXPECT_EQ(75, levelColumnHeight(100));
    EXPECT_EQ(96, levelColumnHeight(128));
    EXPECT_EQ(kLevelColumn.height(), levelColumnHeight(1000));
    // micThreshold 30: the slider reads 22, the column turns red 22 pixels up.
    EXPECT_EQ(kLevelColumn.bottom - 22, levelColumnMarkY(micThresholdSlider(30)));
}

}  // namespace

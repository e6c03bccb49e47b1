// The tempo slider's drag and step, the intro's lamp sequence and the pitch test's path.
#include <gtest/gtest.h>

#include "tempotrue/intro.h"
#include "tempotrue/pitch_test.h"
#include "tempotrue/tempo_slider.h"

namespace tempotrue {
namespace {

// Checks the tempo slider as a small state machine (press, then drag or step, then release), and
// after it two stateless helpers: the intro's lamp sequence and the pitch test's path. One pixel
// of thumb travel is one tempo unit, with tempo 30 at x = 92. The press decides the mode, and
// release reports whether the tempo changed since then.
TEST(TempoSlider, StartsAt80AndDragsWithinTheTrack) {
    TempoSlider slider;
    EXPECT_EQ(slider.tempo(), 80u);
    const Rect thumb = slider.thumb();
    EXPECT_EQ(thumb.x, 92 + 50);
    // The thumb is grabbed 5 pixels in, and that offset is kept: moving the pointer to thumb.x +
    // 15 shifts the tempo by 10, not 15.
    ASSERT_EQ(slider.press(thumb.x + 5, 150), TempoSlider::Press::Drag);
    EXPECT_TRUE(slider.drag(thumb.x + 15));
    EXPECT_EQ(slider.tempo(), 90u);
    EXPECT_TRUE(slider.drag(-500));
    EXPECT_EQ(slider.tempo(), 30u);
    EXPECT_TRUE(slider.drag(5000));
    EXPECT_EQ(slider.tempo(), 230u);
    // Already held at 230, so a drag further out reports no change.
    EXPECT_FALSE(slider.drag(6000));
    EXPECT_TRUE(slider.release());
    EXPECT_FALSE(slider.drag(100)) << "no drag after the release";
}

TEST(TempoSlider, APressBesideTheThumbStepsOnePixelATickUntilItIsCovered) {
    TempoSlider slider;
    ASSERT_EQ(slider.press(92 + 100, 150), TempoSlider::Press::Step);  // 34 pixels right of the thumb
    int ticks = 0;
    while (slider.step()) ++ticks;
    // Tempo 115 puts the thumb at 92 + 85 = 177, and 177 + 15 is the pressed x of 192. From 80
    // that is 35 moves, one more than the steps that returned true.
    EXPECT_EQ(slider.tempo(), 30u + 100 - 15) << "the thumb's right edge reaches the point";
    EXPECT_EQ(ticks + 1, 35);
    EXPECT_TRUE(slider.release());

    ASSERT_EQ(slider.press(93, 150), TempoSlider::Press::Step);
    while (slider.step()) {
    }
    // Leftwards it is the thumb's left edge that meets the point: x = 93 is tempo 31.
    EXPECT_EQ(slider.tempo(), 31u);
    EXPECT_FALSE(slider.step()) << "done";
}

TEST(TempoSlider, PressesOffTheTrackAndReleasesWithoutChangeDoNothing) {
    TempoSlider slider(200);
    EXPECT_EQ(slider.press(91, 150), TempoSlider::Press::Missed);
    EXPECT_EQ(slider.press(200, 141), TempoSlider::Press::Missed);
    EXPECT_EQ(slider.press(200, 167), TempoSlider::Press::Missed);
    EXPECT_FALSE(slider.release());
    ASSERT_EQ(slider.press(slider.thumb().x, 142), TempoSlider::Press::Drag);
    EXPECT_FALSE(slider.release()) << "the tempo did not change";
    EXPECT_EQ(slider.tempo(), 200u);
}

// Steps 0 to 16 light n + 1 lamps from the low bit up; steps 17 to 33 leave 33 - n lit, so step 17
// has 16 and step 33 none. The full row is held longest of the waits checked.
TEST(Intro, LampsLightOneByOneThenGoDarkInReverse) {
    EXPECT_EQ(introStep(0).litLamps, 1u);
    EXPECT_EQ(introStep(0).waitMs, 30u);
    EXPECT_EQ(introStep(16).litLamps, 0x1FFFFu);
    EXPECT_EQ(introStep(16).waitMs, 100u);
    EXPECT_EQ(introStep(17).litLamps, 0xFFFFu) << "the last lamp goes dark first";
    EXPECT_EQ(introStep(17).waitMs, 50u);
    EXPECT_EQ(introStep(32).litLamps, 1u);
    EXPECT_TRUE(introStep(33).last);
    EXPECT_EQ(introStep(33).litLamps, 0u);
    EXPECT_FALSE(introStep(32).last);
}

TEST(PitchTest, StartsTheSuitesPitchTestBesideTheTrainer) {
    EXPECT_EQ(pitchTestPath(L"C:\\My Suite"), L"C:\\My Suite\\pitchprobe2.exe");
    // A drive root already ends in a backslash, which must not be doubled.
    EXPECT_EQ(pitchTestPath(L"C:\\"), L"C:\\pitchprobe2.exe");
    EXPECT_NE(pitchTestFailure(L"C:\\S\\pitchprobe2.exe").find(L"C:\\S\\pitchprobe2.exe"), std::wstring::npos);
}

}  // namespace
}  // namespace tempotrue

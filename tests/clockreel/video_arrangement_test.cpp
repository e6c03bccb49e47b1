// Where a file is seen, and how the clock window makes room for a video in its small screen and
// gives the room back.
#include "clockreel/video_arrangement.h"

#include <gtest/gtest.h>

using namespace clockreel;

namespace {

TEST(VideoArrangement, AVideoPlaysFullScreenOnlyWhenAskedAndAudioIsNotSeen) {
    EXPECT_EQ(videoViewFor(true, false), VideoView::ClockScreen);
    EXPECT_EQ(videoViewFor(true, true), VideoView::FullScreenWindow);
    EXPECT_EQ(videoViewFor(false, false), VideoView::None);
    EXPECT_EQ(videoViewFor(false, true), VideoView::None);
}

TEST(VideoArrangement, TheClockMakesRoomForAVideoInItsScreenAndOnlyThen) {
    // The clock as it stands: every control in its place of the face (36,62 107 x 29 for the
    // display, Stop Alarm at 57,127).
    const PixelRect display{36, 62, 143, 91};
    const PixelRect stopAlarm{57, 127, 123, 143};
    ClockArrangement plain;
    plain.stopAlarm = stopAlarm;
    plain.timeDisplay = display;

    ClockArrangement alarmVideo;
    alarmVideo.alarmFieldsVisible = false;
    alarmVideo.settingsAndTimerVisible = false;
    alarmVideo.stopAlarm = {26, 193, 83, 213};  // where the hidden Start button sits
    alarmVideo.fullScreenButtonVisible = true;
    alarmVideo.timeDisplay = {52, 215, 126, 238};  // 74 x 23 below the screen

    ClockArrangement testVideo = alarmVideo;
    testVideo.stopAlarmVisible = false;  // the test is ended by "Stop" instead
    testVideo.stopAlarm = stopAlarm;
    testVideo.videoStopVisible = true;

    struct Case {
        const char* name;
        VideoView view;
        bool test;
        ClockArrangement expected;
    };
    const Case cases[] = {
        {"nothing seen", VideoView::None, false, plain},
        {"a test of audio", VideoView::None, true, plain},
        {"an alarm video on the whole screen", VideoView::FullScreenWindow, false, plain},
        {"a test video on the whole screen", VideoView::FullScreenWindow, true, plain},
        {"an alarm video in the clock", VideoView::ClockScreen, false, alarmVideo},
        {"a test video in the clock", VideoView::ClockScreen, true, testVideo},
    };
    for (const Case& c : cases) EXPECT_EQ(arrangeClock(c.view, c.test), c.expected) << c.name;
}

}  // namespace

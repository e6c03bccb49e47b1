// How the clock window makes room for a video and gives it back. A video shown in the clock's
// small screen hides the alarm-time fields and the Settings and Timer buttons, moves the time
// display below the screen and shows the "Full Screen" button; an alarm is stopped with Stop Alarm,
// moved to where the hidden Start button sits, a test with that button, shown as "Stop". A video on
// the whole screen leaves the clock as it is.
#pragma once

#include "clockreel/rolling_digits.h"

namespace clockreel {

// Where a playing file is seen.
enum class VideoView { None, ClockScreen, FullScreenWindow };

// A video plays on the whole screen when that was asked for, else in the clock; audio is not seen.
VideoView videoViewFor(bool isVideo, bool fullScreenRequest);

struct ClockArrangement {
    bool alarmFieldsVisible = true;  // the three alarm-time fields and their spinners
    bool settingsAndTimerVisible = true;
    bool stopAlarmVisible = true;
    PixelRect stopAlarm;
    bool videoStopVisible = false;  // the "Stop" button that ends the settings dialog's test
    bool fullScreenButtonVisible = false;
    PixelRect timeDisplay;
    friend bool operator==(const ClockArrangement&, const ClockArrangement&) = default;
};

// The clock's controls for what plays; test: the settings dialog's media test rather than an alarm.
ClockArrangement arrangeClock(VideoView view, bool test);

}  // namespace clockreel

/*
 * Pure functions turn what is playing into a view, and the view into a complete set of control
 * places and visibilities, so that a caller can compare and apply it as one value.
 */
#include "clockreel/video_arrangement.h"

#include "clockreel/clock_layout.h"

namespace clockreel {

VideoView videoViewFor(bool isVideo, bool fullScreenRequest) {
    if (!isVideo) return VideoView::None;
    return fullScreenRequest ? VideoView::FullScreenWindow : VideoView::ClockScreen;
}

ClockArrangement arrangeClock(VideoView view, bool test) {
    ClockArrangement a;
    a.stopAlarm = layout::toPixels(layout::kStopAlarm);
    a.timeDisplay = layout::toPixels(layout::kTimeDisplay);
    if (view != VideoView::ClockScreen) return a;
    a.alarmFieldsVisible = false;
    a.settingsAndTimerVisible = false;
    a.fullScreenButtonVisible = true;
    // Already in pixels, so it skips the conversion the dialog-unit places need.
    a.timeDisplay = layout::kTimeDisplayBelowVideo;
    if (test) {
        a.stopAlarmVisible = false;
        a.videoStopVisible = true;
    } else {
        a.stopAlarm = layout::toPixels(layout::kVideoStop);
    }
    return a;
}

}  // namespace clockreel

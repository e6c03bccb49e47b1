// FullScreenVideoWindow: a video alarm over the whole screen (dialog 155), a captioned pop-up of
// the clock that covers the desktop when shown, the video filling it, with the time as
// hours:minutes:seconds in blue on black in its top left corner (control 1049), updated every
// second. The graph sends its events here and the video's keys and clicks are drained here: a
// click or the close box closes it; its keys are the clock's (Escape closes it, Space snoozes).
#pragma once

#include "clockreel/civil_time.h"
#include "clockreel/win/video_window_listener.h"
#include "common/win/gdi_guard.h"

#include <windows.h>

#include <string>

namespace clockreel {

class FullScreenVideoWindow {
public:
    // Creates the hidden window, owned by the clock; false when the template is missing.
    bool create(HINSTANCE instance, HWND owner, const WallClock& clock, VideoWindowListener& listener);
    HWND window() const { return window_; }
    // Titled with the file it plays, over the whole screen, in front.
    void show(const std::wstring& title);
    void bringToFront();
    // The client area the video fills.
    RECT videoArea() const;
    // Keeps the time in front of the video drawn in the same window.
    void keepTimeInFront();
    // Starts the time, drawn at once and then every second.
    void startTime();
    void hide();

    INT_PTR onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void showTime();
    void drawTime(const DRAWITEMSTRUCT& item) const;

    HWND window_ = nullptr;
    const WallClock* clock_ = nullptr;
    VideoWindowListener* listener_ = nullptr;
    HBRUSH black_ = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
};

}  // namespace clockreel

// VideoScreen: the small screen in the clock where a video alarm plays. A hidden child dialog of
// the clock window (dialog 131), cut to the outline read from "screen.rgn" and placed over the
// face's window while a video plays there. The graph sends its events here, and the video's keys
// and clicks are drained here (being the clock's child, its keys reach the clock's Space and
// Escape); the screen hands them on to its listener.
#pragma once

#include "clockreel/rolling_digits.h"
#include "clockreel/win/video_window_listener.h"

#include <windows.h>

#include <string>

namespace clockreel {

class VideoScreen {
public:
    // Creates the hidden screen inside the clock window; false when the template is missing.
    bool create(HINSTANCE instance, HWND clock, VideoWindowListener& listener);
    // The outline of the screen; the screen keeps a copy of its own.
    void setOutline(HRGN outline);
    HWND window() const { return window_; }
    // Titled with the file it plays, moved to place (the clock's client pixels) and shown.
    void show(const PixelRect& place, const std::wstring& title);
    void hide();

    INT_PTR onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND window_ = nullptr;
    VideoWindowListener* listener_ = nullptr;
    HBRUSH black_ = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
};

}  // namespace clockreel

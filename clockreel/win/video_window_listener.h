// What the two video windows hand on to the clock: the graph's notifications (the graph posts them
// to whichever window shows its video), the user closing the window, and its size. Their keys
// reach the clock through its message loop.
#pragma once

namespace clockreel {

class VideoWindowListener {
public:
    virtual ~VideoWindowListener() = default;
    // The graph posted media::win::kGraphEventMessage to the window.
    virtual void graphEventArrived() = 0;
    // The user closed the window (the close box, or a click on the whole-screen video): whatever
    // plays stops.
    virtual void videoWindowClosed() = 0;
    // The small screen's client area changed size: the video fills it.
    virtual void videoScreenResized(int width, int height) = 0;
};

}  // namespace clockreel

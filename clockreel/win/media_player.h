// MediaPlayer: the alarm's audio or video file, played through the media layer. Audio (WAV, MP3)
// plays through our own pipeline; video and the formats only the system decodes go to DirectShow.
// A video is seen in the clock's small screen or over the whole screen (the two video windows);
// the graph's events go to the window that shows it (for audio, the small screen), which hands
// them to the clock; the clock reads them with takeEvents() and decides with reactToGraphEvents().
#pragma once

#include "clockreel/media_rules.h"
#include "clockreel/video_arrangement.h"
#include "clockreel/win/full_screen_video_window.h"
#include "clockreel/win/video_screen.h"
#include "media/win/media_graph.h"

#include <windows.h>

#include <string>

namespace clockreel {

// Posted to the clock window when a file could not be rendered; the clock shows
// "Cannot render file" (the player must not open a box inside the call that played).
inline constexpr UINT kCannotRenderMessage = WM_APP + 2;

class MediaPlayer {
public:
    void attach(HWND clock, VideoScreen& screen, FullScreenVideoWindow& fullScreenWindow);
    // True when the file plays; fullScreenRequest asks for a video over the whole screen. A
    // missing file (with no sibling of the listed extensions) fails quietly; one that cannot be
    // rendered posts kCannotRenderMessage first.
    bool play(const std::wstring& path, bool fullScreenRequest);
    // Stops, hides the video windows and releases the graph.
    void stop();
    bool playing() const { return playing_; }
    bool isVideo() const { return isVideo_; }
    // Where the playing file is seen.
    VideoView view() const { return view_; }
    // The renderer's own full-screen mode (the clock's "Full Screen" button).
    bool fullScreen() const { return fullScreen_; }

    GraphEventSummary takeEvents();
    // On: the video's keys and clicks go to the clock, which leaves full screen on any of them.
    void toggleFullScreen();
    void leaveFullScreen();
    void reenterFullScreen();
    // The small screen was resized: the video fills it.
    void fitVideo(int width, int height);

private:
    bool render(const std::wstring& path);
    HWND viewWindow() const;
    void showVideo(const std::wstring& path);

    media::win::MediaGraph graph_;
    HWND clock_ = nullptr;
    VideoScreen* screen_ = nullptr;
    FullScreenVideoWindow* fullScreenWindow_ = nullptr;
    bool playing_ = false;
    bool isVideo_ = false;
    bool fullScreen_ = false;
    VideoView view_ = VideoView::None;
};

}  // namespace clockreel

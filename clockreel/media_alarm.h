// Playing an audio or video file as the alarm, through the media layer. Audio (WAV, MP3) plays
// through our own pipeline; video and the formats only the system decodes go to DirectShow.
// Graph events arrive at the attached window as media::win::kGraphEventMessage; the window reads
// them with takeEvents() and decides with reactToGraphEvents().
#pragma once

#include "clockreel/media_rules.h"
#include "media/win/media_graph.h"

#include <windows.h>

#include <string>

namespace clockreel {

// Posted to the attached window when a file could not be rendered; the window shows
// "Cannot render file" (the player must not open a box inside the call that played).
inline constexpr UINT kCannotRenderMessage = WM_APP + 2;

class MediaAlarm {
public:
    void attach(HWND window) { window_ = window; }
    // True when the file plays; fullScreen asks for a video on the whole screen. A missing file
    // (with no sibling of the listed extensions) fails quietly; one that cannot be rendered
    // posts kCannotRenderMessage first.
    bool play(const std::wstring& path, bool fullScreen);
    void stop();
    bool playing() const { return playing_; }
    bool isVideo() const { return isVideo_; }
    bool fullScreen() const { return fullScreen_; }

    GraphEventSummary takeEvents();
    void leaveFullScreen();
    void reenterFullScreen();

private:
    bool render(const std::wstring& path);

    media::win::MediaGraph graph_;
    HWND window_ = nullptr;
    bool playing_ = false;
    bool isVideo_ = false;
    bool fullScreen_ = false;
};

}  // namespace clockreel

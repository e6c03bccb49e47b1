// The alarm's media decisions, free of any window or device: which files are videos, which file
// an alarm path stands for when it has moved to a sibling extension, and what the clock does
// about the events a playing file reports.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace clockreel {

// By the extension after the last dot, any case: AVI, MPG, MPEG, MPE, MOV and WMV are videos.
bool isVideoFile(std::string_view path);

// The file to play for an alarm path: the path itself when it exists, else the first existing
// sibling with the same name and one of the extensions .MPG .MPEG .AVI .MOV .MP3 .MID .WAV .WMA;
// nothing when none exists.
std::optional<std::string> findMediaFile(const std::string& path,
                                         const std::function<bool(const std::string&)>& exists);

// The events read from the graph at one notification.
struct GraphEventSummary {
    bool complete = false;
    bool userAbort = false;
    bool errorAbort = false;
    bool fullScreenLost = false;
};

struct PlayerState {
    bool isVideo = false;
    bool fullScreen = false;           // the renderer is in full-screen mode
    bool settingsTestRunning = false;  // the settings dialog's media test is what plays
};

// What the clock does, in this order.
struct GraphReaction {
    bool leaveFullScreen = false;
    bool stop = false;               // release the graph
    bool reenterFullScreen = false;  // messages back to the video screen and full screen on again
    bool stopSettingsTest = false;   // the test in the settings dialog has ended
    bool restartAlarm = false;       // the file played to its end: it plays again as the alarm
    bool redraw = false;
};

GraphReaction reactToGraphEvents(const GraphEventSummary& events, const PlayerState& state);

}  // namespace clockreel

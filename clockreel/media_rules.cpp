/*
 * Answers questions about media by file name and by reported events, without touching a disk or a
 * player itself. File existence comes in through a callback, and the reaction to events is a set
 * of flags that the caller carries out.
 */
#include "clockreel/media_rules.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace clockreel {

namespace {

// The extension after the last dot of the last path component, upper-cased; "" without one.
std::string upperExtension(std::string_view path) {
    const auto slash = path.find_last_of("\\/");
    const auto dot = path.find_last_of('.');
    // A dot before the last separator belongs to a folder: "C:\my.files\clip" has no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    std::string ext(path.substr(dot + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return ext;
}

}  // namespace

bool isVideoFile(std::string_view path) {
    static constexpr std::array<std::string_view, 6> kVideo = {"AVI", "MPG", "MPEG", "MPE", "MOV", "WMV"};
    const std::string ext = upperExtension(path);
    return std::find(kVideo.begin(), kVideo.end(), ext) != kVideo.end();
}

std::optional<std::string> findMediaFile(const std::string& path,
                                         const std::function<bool(const std::string&)>& exists) {
    if (path.empty()) return std::nullopt;
    if (exists(path)) return path;
    const auto slash = path.find_last_of("\\/");
    const auto dot = path.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    // Only the last extension is replaced, so "song.old.wav" tries "song.old.MPG" first. The
    // list's order decides when several siblings exist.
    const std::string stem = hasExtension ? path.substr(0, dot) : path;
    for (const char* ext : {".MPG", ".MPEG", ".AVI", ".MOV", ".MP3", ".MID", ".WAV", ".WMA"}) {
        const std::string candidate = stem + ext;
        if (exists(candidate)) return candidate;
    }
    return std::nullopt;
}

GraphReaction reactToGraphEvents(const GraphEventSummary& events, const PlayerState& state) {
    GraphReaction r;
    if (events.userAbort) r.leaveFullScreen = true;
    if (events.errorAbort) {
        r.leaveFullScreen = true;
        r.stop = true;
    }
    // Without a completed file nothing restarts. Going back to full screen is tested first, so a
    // video that has just lost it is not also told to leave by the branch below.
    if (!events.complete) {
        if (events.fullScreenLost && state.fullScreen) {
            r.reenterFullScreen = true;
        } else if (state.isVideo) {
            r.leaveFullScreen = true;
        }
        r.redraw = true;
        return r;
    }
    // Played to the end: a test in the settings dialog is over; an alarm starts again.
    if (state.settingsTestRunning) {
        r.stopSettingsTest = true;
    } else {
        // This also holds for a file that is not a video, so a sound alarm repeats until something
        // else stops it.
        r.restartAlarm = true;
    }
    r.redraw = true;
    return r;
}

}  // namespace clockreel

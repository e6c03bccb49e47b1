#include "clockreel/media_alarm.h"

#include "clockreel/media_type_registry.h"
#include "common/win/wide_text.h"

namespace clockreel {

namespace {

bool fileExists(const std::string& utf8Path) {
    const DWORD attributes = GetFileAttributesW(common::win::widenUtf8(utf8Path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The wait cursor while the graph is built.
class WaitCursor {
public:
    WaitCursor() : previous_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(previous_); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR previous_;
};

}  // namespace

bool MediaAlarm::render(const std::wstring& path) {
    WaitCursor wait;
    const auto first = graph_.render(path);
    if (first == media::win::RenderResult::Ok) return true;
    if (first != media::win::RenderResult::CannotRender) return false;
    // A second try with the MPEG-1 pattern in the registry, which is put back as it was
    // whatever comes of it.
    MediaTypeRegistryValue store;
    return withTemporaryValue(store, mpegPackHeaderPattern(),
                              [&] { return graph_.render(path) == media::win::RenderResult::Ok; });
}

bool MediaAlarm::play(const std::wstring& path, bool fullScreen) {
    stop();
    const std::string utf8 = common::win::narrowUtf8(path);
    isVideo_ = isVideoFile(utf8);
    const bool wantFullScreen = fullScreen && isVideo_;
    const auto found = findMediaFile(utf8, fileExists);
    if (!found) return false;
    if (!render(common::win::widenUtf8(*found))) {
        if (window_) PostMessageW(window_, kCannotRenderMessage, 0, 0);
        return false;
    }
    if (window_) graph_.notifyWindow(window_, media::win::kGraphEventMessage);
    graph_.seek(0.0);
    // A video plays in the renderer's own window, or over the whole screen; its keys and clicks
    // go to the clock, which leaves full screen on any of them.
    if (graph_.hasVideo() && window_) graph_.drainVideoMessagesTo(window_);
    if (!graph_.run()) {
        graph_.release();
        if (window_) PostMessageW(window_, kCannotRenderMessage, 0, 0);
        return false;
    }
    playing_ = true;
    if (wantFullScreen) fullScreen_ = graph_.setFullScreen(true);
    return true;
}

void MediaAlarm::stop() {
    if (graph_.isRendered()) {
        if (fullScreen_) graph_.setFullScreen(false);
        graph_.showVideo(false);
        graph_.release();
    }
    playing_ = false;
    fullScreen_ = false;
}

GraphEventSummary MediaAlarm::takeEvents() {
    GraphEventSummary summary;
    for (const auto event : graph_.takeEvents()) {
        switch (event) {
        case media::win::GraphEvent::Complete: summary.complete = true; break;
        case media::win::GraphEvent::UserAbort: summary.userAbort = true; break;
        case media::win::GraphEvent::ErrorAbort: summary.errorAbort = true; break;
        case media::win::GraphEvent::FullScreenLost: summary.fullScreenLost = true; break;
        case media::win::GraphEvent::Other: break;
        }
    }
    return summary;
}

void MediaAlarm::leaveFullScreen() {
    if (!fullScreen_) return;
    fullScreen_ = false;
    graph_.setFullScreen(false);
}

void MediaAlarm::reenterFullScreen() {
    if (window_) graph_.drainVideoMessagesTo(window_);
    fullScreen_ = graph_.setFullScreen(true);
}

}  // namespace clockreel

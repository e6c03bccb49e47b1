#include "clockreel/win/media_player.h"

#include "clockreel/clock_layout.h"
#include "clockreel/win/media_type_registry.h"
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

void MediaPlayer::attach(HWND clock, VideoScreen& screen, FullScreenVideoWindow& fullScreenWindow) {
    clock_ = clock;
    screen_ = &screen;
    fullScreenWindow_ = &fullScreenWindow;
}

bool MediaPlayer::render(const std::wstring& path) {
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

HWND MediaPlayer::viewWindow() const {
    if (view_ == VideoView::FullScreenWindow) return fullScreenWindow_->window();
    return screen_->window();  // a video in the clock, and the events of audio
}

void MediaPlayer::showVideo(const std::wstring& path) {
    HWND owner = viewWindow();
    graph_.setVideoOwner(owner);
    if (view_ == VideoView::ClockScreen) {
        screen_->show(layout::kVideoScreen, path);  // its new size fits the video to it first
        const PixelRect& v = layout::kVideoInScreen;
        graph_.setVideoPosition(v.left, v.top, v.right - v.left, v.bottom - v.top);
    } else {
        fullScreenWindow_->show(path);
        const RECT area = fullScreenWindow_->videoArea();
        graph_.setVideoPosition(0, 0, area.right, area.bottom);
        fullScreenWindow_->keepTimeInFront();
    }
    graph_.showVideo(true);
}

bool MediaPlayer::play(const std::wstring& path, bool fullScreenRequest) {
    // A video that was on the whole screen when it ended goes on there when it starts again.
    const bool keepFullScreen = playing_ && fullScreen_;
    stop();
    const std::string utf8 = common::win::narrowUtf8(path);
    isVideo_ = isVideoFile(utf8);
    const auto found = findMediaFile(utf8, fileExists);
    if (!found) return false;
    if (!render(common::win::widenUtf8(*found))) {
        if (clock_) PostMessageW(clock_, kCannotRenderMessage, 0, 0);
        return false;
    }
    // A file named as a video that holds no picture plays unseen.
    view_ = graph_.hasVideo() ? videoViewFor(isVideo_, fullScreenRequest) : VideoView::None;
    if (screen_ && fullScreenWindow_) {
        graph_.notifyWindow(viewWindow(), media::win::kGraphEventMessage);
        if (view_ != VideoView::None) showVideo(path);
    }
    graph_.seek(0.0);
    if (!graph_.run()) {
        stop();
        if (clock_) PostMessageW(clock_, kCannotRenderMessage, 0, 0);
        return false;
    }
    if (view_ != VideoView::None) graph_.drainVideoMessagesTo(viewWindow());
    playing_ = true;
    if (view_ == VideoView::FullScreenWindow) fullScreenWindow_->startTime();
    if (keepFullScreen && view_ == VideoView::ClockScreen) toggleFullScreen();
    return true;
}

void MediaPlayer::stop() {
    if (graph_.isRendered()) {
        if (fullScreen_) graph_.setFullScreen(false);
        graph_.showVideo(false);
        graph_.release();  // the video is detached from its owner before the graph goes
    }
    if (screen_) screen_->hide();
    if (fullScreenWindow_) fullScreenWindow_->hide();
    playing_ = false;
    fullScreen_ = false;
    view_ = VideoView::None;
}

GraphEventSummary MediaPlayer::takeEvents() {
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

void MediaPlayer::toggleFullScreen() {
    if (fullScreen_) {
        leaveFullScreen();
        return;
    }
    if (!playing_ || view_ == VideoView::None) return;
    reenterFullScreen();
}

void MediaPlayer::leaveFullScreen() {
    if (!fullScreen_) return;
    fullScreen_ = false;
    graph_.setFullScreen(false);
    graph_.drainVideoMessagesTo(viewWindow());
}

void MediaPlayer::reenterFullScreen() {
    // Over the whole screen the clock hears the video's keys and clicks, and any of them brings
    // the video back.
    if (clock_) graph_.drainVideoMessagesTo(clock_);
    fullScreen_ = graph_.setFullScreen(true);
    if (!fullScreen_) graph_.drainVideoMessagesTo(viewWindow());
}

void MediaPlayer::fitVideo(int width, int height) {
    if (view_ == VideoView::ClockScreen) graph_.setVideoPosition(0, 0, width, height);
}

}  // namespace clockreel

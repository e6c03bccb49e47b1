// One media file, played. The operations the suite's programs use on a media file, behind one
// object: render a file, run, pause, stop, seek, duration, rate, the video window and the graph
// events posted to a window.
//
// WAV and MP3 are decoded by the layer's own decoders and played through waveOut, so a rate
// change is done by our rate changer and heard (faster and higher) wherever the program runs.
// Everything else (video, WMA, MIDI, compressed WAV) is rendered by DirectShow; there the rate is
// whatever the system's renderer makes of it. The caller initialises COM on its thread first.
//
//     media::win::MediaGraph graph;
//     if (graph.render(path) != media::win::RenderResult::Ok) { /* "Cannot render file" */ }
//     graph.notifyWindow(window, media::win::kGraphEventMessage);
//     graph.setRate(1.2);
//     graph.run();
//     ... on kGraphEventMessage: for (auto e : graph.takeEvents()) ...
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace media::win {

// The window message that carries graph events (WM_USER + 13).
inline constexpr UINT kGraphEventMessage = WM_USER + 13;

enum class GraphEvent { Complete, UserAbort, ErrorAbort, FullScreenLost, Other };

enum class RenderResult {
    Ok,
    NotLocal,      // a URL, a network share or a device name: only local files are played
    Missing,       // no such file
    CannotRender,  // the file is damaged or no decoder takes it
};

enum class Decoders {
    Any,      // our own, then the system's
    OwnOnly,  // WAV and MP3 only, where the rate is ours (the pitch test)
};

class MediaGraph {
public:
    MediaGraph();
    ~MediaGraph();
    MediaGraph(const MediaGraph&) = delete;
    MediaGraph& operator=(const MediaGraph&) = delete;

    // Builds the playback chain for a file, releasing any previous one first.
    RenderResult render(const std::wstring& path, Decoders decoders = Decoders::Any);
    // Stops and frees everything; the graph is empty afterwards.
    void release();
    bool isRendered() const;
    // True when the file is played by the layer's own pipeline (its rate changes are heard).
    bool ownPipeline() const;

    // Each returns false when nothing is rendered or the system refused.
    bool run();
    bool pause();
    bool stop();
    bool seek(double seconds);
    double durationSeconds() const;
    bool setRate(double rate);

    // Graph events are posted to window as message (wParam and lParam 0); takeEvents() reads
    // every pending one without waiting.
    void notifyWindow(HWND window, UINT message);
    std::vector<GraphEvent> takeEvents();

    // Video; every call returns false quietly when the file has no video.
    bool hasVideo() const;
    bool setVideoOwner(HWND owner);  // child, clip siblings, clip children
    bool setVideoPosition(int x, int y, int width, int height);
    bool showVideo(bool visible);
    bool drainVideoMessagesTo(HWND window);
    bool setFullScreen(bool on);

    // Frames the output device has been given back since render (own pipeline only).
    std::uint64_t framesPlayed() const;
    // Seconds the output device has played since the last run from a stop or seek, as the device
    // counts them (own pipeline only; 0 otherwise). Sound reaches the ear this much later than
    // run() returns, by the device's latency.
    double playedSeconds() const;

    class Engine;

private:
    std::unique_ptr<Engine> engine_;
    HWND notifyWindow_ = nullptr;
    UINT notifyMessage_ = 0;
};

}  // namespace media::win

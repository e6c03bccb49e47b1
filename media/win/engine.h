// The two ways a MediaGraph plays a file: the layer's own pipeline (wave_out_engine) and
// DirectShow (direct_show_engine). Private to media/win.
#pragma once

#include "media/win/media_graph.h"

namespace media::win {

class MediaGraph::Engine {
public:
    virtual ~Engine() = default;
    virtual bool run() = 0;
    virtual bool pause() = 0;
    virtual bool stop() = 0;
    virtual bool seek(double seconds) = 0;
    virtual double durationSeconds() const = 0;
    virtual bool setRate(double rate) = 0;
    virtual void notifyWindow(HWND window, UINT message) = 0;
    virtual std::vector<GraphEvent> takeEvents() = 0;
    virtual bool ownPipeline() const { return false; }
    virtual std::uint64_t framesPlayed() const { return 0; }
    virtual double playedSeconds() const { return 0.0; }
    virtual bool hasVideo() const { return false; }
    virtual bool setVideoOwner(HWND) { return false; }
    virtual bool setVideoPosition(int, int, int, int) { return false; }
    virtual bool showVideo(bool) { return false; }
    virtual bool drainVideoMessagesTo(HWND) { return false; }
    virtual bool setFullScreen(bool) { return false; }
};

}  // namespace media::win

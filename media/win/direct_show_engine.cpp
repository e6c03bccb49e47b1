/*
 * Plays a media file through a DirectShow filter graph behind the MediaGraph::Engine interface.
 * open() builds the graph and fetches its control, event, seeking and video interfaces; the other
 * methods forward to these and turn failures into false, 0 or an empty list. Only the control
 * interface is required, so the rest are tested before use. Events flow back as a message to a
 * window, whose handler is expected to collect them with takeEvents().
 */
#include "media/win/direct_show_engine.h"

#include <dshow.h>

namespace media::win {

namespace {

// A COM pointer released on destruction.
template <typename T>
class Com {
public:
    Com() = default;
    // A copy would release the same reference twice.
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    ~Com() { reset(); }
    void reset() {
        if (p_) p_->Release();
        p_ = nullptr;
    }
    // For calls that return an interface through a pointer argument. Whatever is held is released
    // first, because the call overwrites the pointer and that reference would otherwise leak.
    T** out() {
        reset();
        return &p_;
    }
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

// For example, 1.5 seconds are 15,000,000 units.
constexpr double kMediaTimeUnitsPerSecond = 1e7;  // media time counts 100-ns units

// Usable only after open() has returned true: run(), pause() and stop() use control_ without a
// test. The destructor does test, so a half-opened engine can be destroyed.
class DirectShowEngine final : public MediaGraph::Engine {
public:
    ~DirectShowEngine() override {
        // Playback stops first, so no frames are being drawn while the video window is hidden and
        // detached.
        if (control_) control_->Stop();
        if (video_) {
            video_->put_Visible(OAFALSE);
            video_->put_Owner(0);  // detached before the graph goes, so the owner is not repainted into
        }
        // A null window ends the notifications, so the graph posts no more messages to a window
        // that may outlive it.
        if (events_) events_->SetNotifyWindow(0, 0, 0);
    }

    // COM must already be initialised on the calling thread, or creating the graph fails. Call it
    // once, before any other method.
    bool open(const std::wstring& path) {
        if (FAILED(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                                    reinterpret_cast<void**>(graph_.out()))))
            return false;
        // Offered to the graph before it renders, so a video is drawn by it (see addPlainVideoRenderer).
        Com<IBaseFilter> renderer;
        addPlainVideoRenderer(renderer);
        if (FAILED(graph_->RenderFile(path.c_str(), nullptr))) return false;
        // A sound file leaves the offered renderer unconnected, so it is taken out again. When it
        // is in use, the graph keeps its own reference and the local one can go at the end of this
        // method.
        if (renderer && !inputConnected(renderer.get())) graph_->RemoveFilter(renderer.get());
        // These results are not tested one by one: a failed query leaves its pointer null, and
        // that is what the methods check.
        graph_->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(control_.out()));
        graph_->QueryInterface(IID_IMediaEventEx, reinterpret_cast<void**>(events_.out()));
        graph_->QueryInterface(IID_IMediaSeeking, reinterpret_cast<void**>(seeking_.out()));
        if (!control_) return false;
        // seek() and durationSeconds() both convert on the assumption that positions are in these
        // units.
        if (seeking_) seeking_->SetTimeFormat(&TIME_FORMAT_MEDIA_TIME);
        // An audio-only graph offers IVideoWindow too, but any use of it fails with
        // E_NOINTERFACE: probe it once.
        Com<IVideoWindow> video;
        if (SUCCEEDED(graph_->QueryInterface(IID_IVideoWindow, reinterpret_cast<void**>(video.out())))) {
            long visible = 0;
            if (SUCCEEDED(video->get_Visible(&visible))) {
                // Queried afresh because a Com pointer cannot be copied; the probe's reference is
                // released on return. From here on a non-null video_ means that the graph has a
                // picture.
                graph_->QueryInterface(IID_IVideoWindow, reinterpret_cast<void**>(video_.out()));
            }
        }
        return true;
    }

    bool run() override { return SUCCEEDED(control_->Run()); }
    bool pause() override { return SUCCEEDED(control_->Pause()); }
    bool stop() override { return SUCCEEDED(control_->Stop()); }

    bool seek(double seconds) override {
        if (!seeking_) return false;
        LONGLONG position = static_cast<LONGLONG>(seconds * kMediaTimeUnitsPerSecond);
        // The stop position is left as it was; just the current one moves. A seek to 2.5 seconds
        // passes 25,000,000.
        return SUCCEEDED(
            seeking_->SetPositions(&position, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning));
    }

    double durationSeconds() const override {
        // 0 stands for an unknown length as well, so callers cannot tell it from an empty file.
        LONGLONG duration = 0;
        if (!seeking_ || FAILED(seeking_->GetDuration(&duration))) return 0.0;
        return static_cast<double>(duration) / kMediaTimeUnitsPerSecond;
    }

    bool setRate(double rate) override { return seeking_ && SUCCEEDED(seeking_->SetRate(rate)); }

    void notifyWindow(HWND window, UINT message) override {
        // The message only says that events are waiting; takeEvents() fetches them.
        if (events_) events_->SetNotifyWindow(reinterpret_cast<OAHWND>(window), static_cast<long>(message), 0);
    }

    std::vector<GraphEvent> takeEvents() override {
        std::vector<GraphEvent> out;
        if (!events_) return out;
        long code = 0;
        LONG_PTR first = 0, second = 0;
        // The timeout of 0 makes GetEvent fail at once when the queue is empty, which ends the
        // loop. The whole queue is drained because one message may stand for several events.
        while (SUCCEEDED(events_->GetEvent(&code, &first, &second, 0))) {
            // Every event fetched must have its parameters freed, since some carry allocated
            // strings or interfaces. After this, first and second must not be used; code is a
            // plain number and stays valid.
            events_->FreeEventParams(code, first, second);
            switch (code) {
            case EC_COMPLETE: out.push_back(GraphEvent::Complete); break;
            case EC_USERABORT: out.push_back(GraphEvent::UserAbort); break;
            case EC_ERRORABORT: out.push_back(GraphEvent::ErrorAbort); break;
            case EC_FULLSCREEN_LOST: out.push_back(GraphEvent::FullScreenLost); break;
            default: out.push_back(GraphEvent::Other); break;
            }
        }
        return out;
    }

    bool hasVideo() const override { return static_cast<bool>(video_); }

    bool setVideoOwner(HWND owner) override {
        if (!video_) return false;
        const bool owned = SUCCEEDED(video_->put_Owner(reinterpret_cast<OAHWND>(owner)));
        // The child style makes the video move and clip with its owner instead of floating as a
        // window of its own. If setting it fails, the result is false although the owner is
        // already set.
        return owned && SUCCEEDED(video_->put_WindowStyle(WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
    }

    bool setVideoPosition(int x, int y, int width, int height) override {
        return video_ && SUCCEEDED(video_->SetWindowPosition(x, y, width, height));
    }

    bool showVideo(bool visible) override {
        return video_ && SUCCEEDED(video_->put_Visible(visible ? OATRUE : OAFALSE));
    }

    bool drainVideoMessagesTo(HWND window) override {
        // Mouse and keyboard messages that reach the video window are passed on to this window,
        // which would otherwise miss clicks on the picture.
        return video_ && SUCCEEDED(video_->put_MessageDrain(reinterpret_cast<OAHWND>(window)));
    }

    bool setFullScreen(bool on) override {
        return video_ && SUCCEEDED(video_->put_FullScreenMode(on ? OATRUE : OAFALSE));
    }

private:
    // The plain video renderer draws each frame with GDI into its window. The graph's default
    // renderer draws through Direct3D, which under Wine shows nothing once its window is made the
    // child of another (the clock's small screen, the whole-screen window).
    void addPlainVideoRenderer(Com<IBaseFilter>& renderer) {
        // Failure here is tolerated: renderer stays empty and the graph chooses a renderer itself.
        if (FAILED(CoCreateInstance(CLSID_VideoRenderer, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                    reinterpret_cast<void**>(renderer.out()))))
            return;
        // Emptied when the graph refuses it, so that open() does not go on to examine or remove a
        // filter the graph does not hold.
        if (FAILED(graph_->AddFilter(renderer.get(), L"Video Renderer"))) renderer.reset();
    }

    // True when a filter's first input pin is connected.
    static bool inputConnected(IBaseFilter* filter) {
        Com<IEnumPins> pins;
        if (FAILED(filter->EnumPins(pins.out()))) return false;
        IPin* pin = nullptr;
        bool connected = false;
        // Compared with S_OK because Next() reports the end of the list with S_FALSE, which also
        // counts as success.
        while (!connected && pins->Next(1, &pin, nullptr) == S_OK) {
            PIN_DIRECTION direction{};
            IPin* peer = nullptr;
            // Output pins are passed over, and so are unconnected input pins, until a connected
            // one turns up. ConnectedTo() hands back a counted reference to the peer, which must
            // be released even though only its existence matters.
            if (SUCCEEDED(pin->QueryDirection(&direction)) && direction == PINDIR_INPUT &&
                SUCCEEDED(pin->ConnectedTo(&peer))) {
                connected = true;
                peer->Release();
            }
            pin->Release();
        }
        return connected;
    }

    // Released in reverse order: the interfaces before the graph that owns them.
    Com<IGraphBuilder> graph_;
    Com<IMediaControl> control_;
    Com<IMediaEventEx> events_;
    Com<IMediaSeeking> seeking_;
    Com<IVideoWindow> video_;
};

}  // namespace

std::unique_ptr<MediaGraph::Engine> openDirectShowEngine(const std::wstring& path) {
    auto engine = std::make_unique<DirectShowEngine>();
    // On failure the engine is destroyed here, releasing whatever part of the graph was built; the
    // caller sees just null.
    if (!engine->open(path)) return nullptr;
    return engine;
}

}  // namespace media::win

/*
 * Chooses how a media file is played and forwards the playback calls to the chosen engine.
 * render() checks the path, looks at the first bytes to see whether the layer can decode the file,
 * and then holds either the waveOut engine or the DirectShow one in engine_. While engine_ is
 * null, each forwarding call answers false, zero or an empty list, so callers may use the object
 * before render() or after release().
 */
#include "media/win/media_graph.h"

#include "common/file_io.h"
#include "media/audio_file.h"
#include "media/win/direct_show_engine.h"
#include "media/win/wave_out_engine.h"

#include <fstream>

namespace media::win {

namespace {

// Big enough for twenty minutes of CD-quality WAV; a larger file is left to the system.
constexpr std::uintmax_t kMaxOwnFileBytes = 256u << 20;

// Returns at most the first 16 bytes, cut to what was really read, so a 5-byte file gives 5 bytes
// and one that cannot be opened gives an empty vector rather than zeros that could pass for
// content.
std::vector<std::uint8_t> fileHead(const std::wstring& path) {
    std::vector<std::uint8_t> head(16);
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return head;
}

}  // namespace

MediaGraph::MediaGraph() = default;
MediaGraph::~MediaGraph() = default;

void MediaGraph::release() { engine_.reset(); }

bool MediaGraph::isRendered() const { return engine_ != nullptr; }

bool MediaGraph::ownPipeline() const { return engine_ && engine_->ownPipeline(); }

RenderResult MediaGraph::render(const std::wstring& path, Decoders decoders) {
    release();
    if (!isLocalFilePath(path)) return RenderResult::NotLocal;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return RenderResult::Missing;

    if (chooseDecoder(fileHead(path)) != Decoder::System) {
        // Two cases fall through to DirectShow with engine_ still null: bytes that could not be
        // read, and a coding that decodeAudioFile reports as foreign.
        const auto bytes = common::readFileBytes(std::filesystem::path(path), kMaxOwnFileBytes);
        if (bytes) {
            DecodeResult decoded = decodeAudioFile(*bytes);
            if (decoded.ok) {
                engine_ = openWaveOutEngine(std::make_shared<const PcmAudio>(std::move(decoded.audio)));
                if (!engine_) return RenderResult::CannotRender;  // no output device takes it
            } else if (!decoded.foreignCoding) {
                return RenderResult::CannotRender;  // damaged: the system would not do better
            }
        }
    }
    // With Decoders::OwnOnly nothing is tried here, so a file the layer cannot decode ends as
    // CannotRender.
    if (!engine_ && decoders == Decoders::Any) engine_ = openDirectShowEngine(path);
    if (!engine_) return RenderResult::CannotRender;
    // The window is kept in this object and not in the engine, so one registered before render()
    // or during an earlier file is passed on to the new engine.
    if (notifyWindow_) engine_->notifyWindow(notifyWindow_, notifyMessage_);
    return RenderResult::Ok;
}

bool MediaGraph::run() { return engine_ && engine_->run(); }
bool MediaGraph::pause() { return engine_ && engine_->pause(); }
bool MediaGraph::stop() { return engine_ && engine_->stop(); }
bool MediaGraph::seek(double seconds) { return engine_ && engine_->seek(seconds); }
double MediaGraph::durationSeconds() const { return engine_ ? engine_->durationSeconds() : 0.0; }
bool MediaGraph::setRate(double rate) { return engine_ && engine_->setRate(rate); }

void MediaGraph::notifyWindow(HWND window, UINT message) {
    notifyWindow_ = window;
    notifyMessage_ = message;
    if (engine_) engine_->notifyWindow(window, message);
}

std::vector<GraphEvent> MediaGraph::takeEvents() { return engine_ ? engine_->takeEvents() : std::vector<GraphEvent>{}; }

bool MediaGraph::hasVideo() const { return engine_ && engine_->hasVideo(); }
bool MediaGraph::setVideoOwner(HWND owner) { return engine_ && engine_->setVideoOwner(owner); }
bool MediaGraph::setVideoPosition(int x, int y, int width, int height) {
    return engine_ && engine_->setVideoPosition(x, y, width, height);
}
bool MediaGraph::showVideo(bool visible) { return engine_ && engine_->showVideo(visible); }
bool MediaGraph::drainVideoMessagesTo(HWND window) { return engine_ && engine_->drainVideoMessagesTo(window); }
bool MediaGraph::setFullScreen(bool on) { return engine_ && engine_->setFullScreen(on); }
std::uint64_t MediaGraph::framesPlayed() const { return engine_ ? engine_->framesPlayed() : 0; }
double MediaGraph::playedSeconds() const { return engine_ ? engine_->playedSeconds() : 0.0; }

}  // namespace media::win

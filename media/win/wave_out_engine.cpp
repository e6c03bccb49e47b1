/*
 * Plays a decoded sound through waveOut with a small set of blocks. The caller's run and seek, and
 * the worker thread, fill free blocks from playback_ and hand them to the device, which signals
 * wake_ when a block is finished. mutex_ guards the state, the blocks and the event list;
 * framesPlayed_ is atomic and is read without it. When the cursor has reached the end and no block
 * is queued, the state goes to Stopped and a Complete event is stored and posted.
 */
#include "media/win/wave_out_engine.h"

#include "media/playback.h"

#include <mmsystem.h>

#include <array>
#include <atomic>
#include <mutex>
#include <thread>

namespace media::win {

namespace {

// Four blocks of 0.08 s keep up to 0.32 s queued; at 44100 Hz a block is 3528 frames. A rate
// change is therefore heard after the blocks already queued have played out.
constexpr std::size_t kBlocks = 4;
constexpr double kBlockSeconds = 0.08;

class WaveOutEngine final : public MediaGraph::Engine {
public:
    explicit WaveOutEngine(std::shared_ptr<const PcmAudio> audio) : playback_(std::move(audio)) {}

    ~WaveOutEngine() override {
        {
            // The worker needs this mutex to see quitting_, so the lock is released before the
            // join below; holding it there would deadlock. The reset takes the blocks off the
            // device, which must happen before their headers are unprepared.
            std::lock_guard lock(mutex_);
            state_ = State::Stopped;
            quitting_ = true;
            if (device_) waveOutReset(device_);
        }
        SetEvent(wake_);
        if (worker_.joinable()) worker_.join();
        if (device_) {
            for (auto& block : blocks_) waveOutUnprepareHeader(device_, &block.header, sizeof block.header);
            waveOutClose(device_);
        }
        if (wake_) CloseHandle(wake_);
    }

    bool open() {
        const PcmAudio& audio = playback_.audio();
        if (audio.channels == 0 || audio.sampleRate == 0) return false;
        wake_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        if (!wake_) return false;
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = audio.channels;
        format.nSamplesPerSec = audio.sampleRate;
        format.wBitsPerSample = 16;
        format.nBlockAlign = static_cast<WORD>(audio.channels * 2);
        format.nAvgBytesPerSec = audio.sampleRate * format.nBlockAlign;
        if (waveOutOpen(&device_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(wake_), 0, CALLBACK_EVENT) !=
            MMSYSERR_NOERROR) {
            device_ = nullptr;
            return false;
        }
        const auto frames = static_cast<std::size_t>(audio.sampleRate * kBlockSeconds);
        for (auto& block : blocks_) {
            block.samples.resize(frames * audio.channels);
            block.header.lpData = reinterpret_cast<LPSTR>(block.samples.data());
            block.header.dwBufferLength = static_cast<DWORD>(block.samples.size() * 2);
            if (waveOutPrepareHeader(device_, &block.header, sizeof block.header) != MMSYSERR_NOERROR) return false;
            block.header.dwFlags |= WHDR_DONE;  // free for the first fill
        }
        // Started last, so a failure above leaves no thread behind, and the destructor releases
        // whatever was opened until then.
        worker_ = std::thread([this] { work(); });
        return true;
    }

    bool run() override {
        std::lock_guard lock(mutex_);
        if (state_ == State::Running) return true;
        if (state_ == State::Paused) waveOutRestart(device_);
        state_ = State::Running;
        completed_ = false;
        // The first fill has to happen here: with nothing queued the device would give no block
        // back to wake the worker.
        refill();
        completeIfOver();  // a run at the end of the sound ends at once
        return true;
    }

    bool pause() override {
        std::lock_guard lock(mutex_);
        // Pausing twice succeeds, while pausing a stopped sound returns false.
        if (state_ != State::Running) return state_ == State::Paused;
        waveOutPause(device_);
        state_ = State::Paused;
        return true;
    }

    bool stop() override {
        // The cursor in playback_ is not moved by a stop, so starting again from the beginning
        // takes a seek.
        std::lock_guard lock(mutex_);
        if (state_ == State::Paused) waveOutRestart(device_);
        state_ = State::Stopped;
        waveOutReset(device_);  // every queued block comes back marked done
        collectDone();
        return true;
    }

    bool seek(double seconds) override {
        std::lock_guard lock(mutex_);
        const bool playing = state_ == State::Running;
        if (playing) {
            waveOutReset(device_);  // what was queued belongs to the old position
            collectDone();
        }
        playback_.seek(seconds);
        playback_.setRate(playback_.rate());  // a fresh rate changer, without the old position's tail
        // The reset has freed the blocks, so the new position is queued at once instead of after
        // the old blocks.
        if (playing) refill();
        return true;
    }

    double durationSeconds() const override { return playback_.durationSeconds(); }

    bool setRate(double rate) override {
        std::lock_guard lock(mutex_);
        playback_.setRate(rate);
        return true;
    }

    void notifyWindow(HWND window, UINT message) override {
        std::lock_guard lock(mutex_);
        window_ = window;
        message_ = message;
    }

    std::vector<GraphEvent> takeEvents() override {
        std::lock_guard lock(mutex_);
        std::vector<GraphEvent> events;
        events.swap(events_);
        return events;
    }

    bool ownPipeline() const override { return true; }
    std::uint64_t framesPlayed() const override { return framesPlayed_.load(); }

    double playedSeconds() const override {
        std::lock_guard lock(mutex_);
        MMTIME time{};
        time.wType = TIME_SAMPLES;
        if (waveOutGetPosition(device_, &time, sizeof time) != MMSYSERR_NOERROR) return 0.0;
        const PcmAudio& audio = playback_.audio();
        // The driver may answer in another unit than the one asked for, which it shows by changing
        // wType. In bytes, 176400 for stereo at 44100 Hz is 176400 / (2 * 2 * 44100) = 1 second.
        if (time.wType == TIME_SAMPLES) return static_cast<double>(time.u.sample) / audio.sampleRate;
        if (time.wType == TIME_BYTES) return static_cast<double>(time.u.cb) / (2.0 * audio.channels * audio.sampleRate);
        return 0.0;
    }

private:
    enum class State { Stopped, Paused, Running };
    struct Block {
        WAVEHDR header{};
        std::vector<std::int16_t> samples;
        bool queued = false;
    };

    // With the lock held: blocks the device has finished with are counted and freed.
    void collectDone() {
        for (auto& block : blocks_) {
            if (block.queued && (block.header.dwFlags & WHDR_DONE)) {
                block.queued = false;
                // dwBufferLength holds what refill() put in the block, so a short last block
                // counts its real length: 4000 stereo bytes are 1000 frames. Blocks returned early
                // by a reset are counted too.
                framesPlayed_ += block.header.dwBufferLength / (2u * playback_.audio().channels);
            }
        }
    }

    // With the lock held: every free block gets the next samples and goes to the device.
    void refill() {
        for (auto& block : blocks_) {
            if (block.queued || playback_.finished()) continue;
            const std::size_t frames = playback_.render(block.samples);
            if (frames == 0) continue;
            block.header.dwBufferLength = static_cast<DWORD>(frames * 2u * playback_.audio().channels);
            block.header.dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
            if (waveOutWrite(device_, &block.header, sizeof block.header) == MMSYSERR_NOERROR) block.queued = true;
        }
    }

    void work() {
        for (;;) {
            WaitForSingleObject(wake_, INFINITE);
            std::lock_guard lock(mutex_);
            if (quitting_) return;
            // wake_ resets itself and several finished blocks may share one signal, so all blocks
            // are looked at on each wake-up.
            collectDone();
            if (state_ != State::Running) continue;
            refill();
            completeIfOver();
        }
    }

    // With the lock held: once the last block has been heard the sound is over, reported as a
    // graph's completion.
    void completeIfOver() {
        for (const auto& block : blocks_)
            if (block.queued) return;
        if (!playback_.finished() || completed_) return;
        completed_ = true;
        state_ = State::Stopped;
        // The event is stored before the message is posted, so takeEvents() finds it when the
        // window reacts.
        events_.push_back(GraphEvent::Complete);
        if (window_) PostMessageW(window_, message_, 0, 0);
    }

    mutable std::mutex mutex_;
    Playback playback_;
    HWAVEOUT device_ = nullptr;
    HANDLE wake_ = nullptr;
    std::array<Block, kBlocks> blocks_;
    std::thread worker_;
    State state_ = State::Stopped;
    bool quitting_ = false;
    bool completed_ = false;
    std::vector<GraphEvent> events_;
    HWND window_ = nullptr;
    UINT message_ = 0;
    std::atomic<std::uint64_t> framesPlayed_{0};
};

}  // namespace

std::unique_ptr<MediaGraph::Engine> openWaveOutEngine(std::shared_ptr<const PcmAudio> audio) {
    auto engine = std::make_unique<WaveOutEngine>(std::move(audio));
    if (!engine->open()) return nullptr;
    return engine;
}

}  // namespace media::win

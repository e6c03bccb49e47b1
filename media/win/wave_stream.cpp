/*
 * Runs waveOut and waveIn as block streams, each with its own worker thread. The WHDR_DONE flag
 * says who holds a block: set, the worker may fill or deliver it; clear, the device has it or it
 * waits to be queued. The device signals wake_ as blocks finish, and the atomic flags tell the
 * worker whether to go on, idle or end. Output asks source_ for samples and pads the rest with
 * silence; input passes what was recorded to sink_ and queues the block again while capturing.
 */
#include "media/win/wave_stream.h"

namespace media::win {

namespace {

WAVEFORMATEX pcmFormat(std::uint32_t sampleRate, std::uint16_t channels) {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = channels;
    format.nSamplesPerSec = sampleRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = static_cast<WORD>(channels * 2);
    format.nAvgBytesPerSec = sampleRate * format.nBlockAlign;
    return format;
}

}  // namespace

bool WaveOutStream::open(std::uint32_t sampleRate, std::uint16_t channels, Source source) {
    close();
    if (channels < 1 || channels > 2 || sampleRate == 0) return false;
    wake_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!wake_) return false;
    WAVEFORMATEX format = pcmFormat(sampleRate, channels);
    if (waveOutOpen(&device_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(wake_), 0, CALLBACK_EVENT) !=
        MMSYSERR_NOERROR) {
        device_ = nullptr;
        close();
        return false;
    }
    channels_ = channels;
    source_ = std::move(source);
    const std::size_t frames = sampleRate / 20;  // 50 ms a block
    for (auto& block : blocks_) {
        block.samples.assign(frames * channels, 0);
        block.header = {};
        block.header.lpData = reinterpret_cast<LPSTR>(block.samples.data());
        block.header.dwBufferLength = static_cast<DWORD>(block.samples.size() * 2);
        waveOutPrepareHeader(device_, &block.header, sizeof block.header);
        // Marking each block done makes all four count as free, so the first start() fills them
        // all.
        block.header.dwFlags |= WHDR_DONE;
    }
    quitting_ = false;
    worker_ = std::thread([this] { work(); });
    return true;
}

// Each step checks its handle, so this can run after a failed open() or a second time. The worker
// is joined before the device is reset, or it could write another block during the teardown. It
// must not be called from the source, which runs on the thread being joined.
void WaveOutStream::close() {
    quitting_ = true;
    running_ = false;
    if (wake_) SetEvent(wake_);
    if (worker_.joinable()) worker_.join();
    if (device_) {
        waveOutReset(device_);
        for (auto& block : blocks_) waveOutUnprepareHeader(device_, &block.header, sizeof block.header);
        waveOutClose(device_);
        device_ = nullptr;
    }
    if (wake_) CloseHandle(wake_);
    wake_ = nullptr;
}

void WaveOutStream::start() {
    if (!device_) return;
    waveOutRestart(device_);
    running_ = true;
    SetEvent(wake_);
}

void WaveOutStream::pause() {
    if (!device_) return;
    running_ = false;
    waveOutPause(device_);
}

void WaveOutStream::work() {
    while (!quitting_) {
        WaitForSingleObject(wake_, 100);
        if (quitting_) return;
        if (!running_) continue;
        for (auto& block : blocks_) {
            if (!(block.header.dwFlags & WHDR_DONE)) continue;
            const std::size_t frames = source_(block.samples);
            // The source may return at most block.samples.size() / channels_ frames. If it returns
            // 1000 for a stereo block of 4410 samples, samples 2000 to 4409 are set to zero, and
            // the full block is still written.
            const std::size_t filled = frames * channels_;
            std::fill(block.samples.begin() + static_cast<std::ptrdiff_t>(filled), block.samples.end(),
                      std::int16_t{0});
            block.header.dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
            waveOutWrite(device_, &block.header, sizeof block.header);
        }
    }
}

bool WaveInStream::open(std::uint32_t sampleRate, std::uint16_t channels, Sink sink, std::size_t blockFrames) {
    close();
    wake_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!wake_) return false;
    WAVEFORMATEX format = pcmFormat(sampleRate, channels);
    if (waveInOpen(&device_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(wake_), 0, CALLBACK_EVENT) !=
        MMSYSERR_NOERROR) {
        device_ = nullptr;
        close();
        return false;
    }
    sink_ = std::move(sink);
    for (auto& block : blocks_) {
        block.samples.assign(blockFrames * channels, 0);
        block.header = {};
        block.header.lpData = reinterpret_cast<LPSTR>(block.samples.data());
        block.header.dwBufferLength = static_cast<DWORD>(block.samples.size() * 2);
        waveInPrepareHeader(device_, &block.header, sizeof block.header);
    }
    quitting_ = false;
    worker_ = std::thread([this] { work(); });
    return true;
}

bool WaveInStream::start() {
    if (!device_) return false;
    for (auto& block : blocks_) {
        block.header.dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
        block.header.dwBytesRecorded = 0;
        waveInAddBuffer(device_, &block.header, sizeof block.header);
    }
    // Set before the device starts, so the worker queues a block again even when the first one is
    // finished at once.
    capturing_ = true;
    return waveInStart(device_) == MMSYSERR_NOERROR;
}

void WaveInStream::stop() {
    if (!device_ || !capturing_) return;
    // Cleared before the reset, so the worker delivers the returned blocks without queueing them
    // again.
    capturing_ = false;
    waveInReset(device_);  // the queued blocks come back marked done, with what they hold
    // The worker hands on what is left; once every block is done and none is queued, all arrived.
    for (int i = 0; i < 200; ++i) {
        bool pending = false;
        for (auto& block : blocks_)
            if (block.header.dwFlags & WHDR_DONE) pending = true;
        // The worker clears WHDR_DONE after sink_ returns, so no flag left means that the blocks
        // were delivered. The wait ends after 200 rounds of 5 ms, about a second, in any case.
        if (!pending) break;
        SetEvent(wake_);
        Sleep(5);
    }
}

void WaveInStream::close() {
    // The worker must still be running here, because it is the one that delivers the last blocks.
    stop();
    quitting_ = true;
    if (wake_) SetEvent(wake_);
    if (worker_.joinable()) worker_.join();
    if (device_) {
        for (auto& block : blocks_) waveInUnprepareHeader(device_, &block.header, sizeof block.header);
        waveInClose(device_);
        device_ = nullptr;
    }
    if (wake_) CloseHandle(wake_);
    wake_ = nullptr;
}

void WaveInStream::work() {
    while (!quitting_) {
        WaitForSingleObject(wake_, 100);
        for (auto& block : blocks_) {
            if (!(block.header.dwFlags & WHDR_DONE)) continue;
            // This counts samples, not frames: 4096 bytes are 2048 samples, or 1024 stereo frames.
            // An empty block does not reach the sink.
            const std::size_t samples = block.header.dwBytesRecorded / 2;
            if (samples) sink_(std::span<const std::int16_t>(block.samples.data(), samples));
            block.header.dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
            block.header.dwBytesRecorded = 0;
            if (capturing_) waveInAddBuffer(device_, &block.header, sizeof block.header);
        }
    }
}

}  // namespace media::win

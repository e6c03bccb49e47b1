// The ear trainer's input devices on WinMM: the MIDI-in device and the wave-in device with its
// three capture buffers. Both report to the main window through window callbacks (MM_MIM_DATA,
// MM_WIM_DATA), so everything they deliver is handled on the window thread.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace trainer::sound {

inline constexpr std::size_t kMaxMidiInDevices = 19;

class MidiInDevice {
public:
    // The device names (at most 19, each cut to 28 characters), then "None".
    std::vector<std::string> buildList();
    // Opens and starts a device with the window as callback target. On failure: a box with the
    // system's text and caption "MIDI In Error!", and false.
    bool open(HWND window, unsigned device);
    void close();  // stop, reset, close
    bool isOpen() const { return handle_ != nullptr; }
    HMIDIIN handle() const { return handle_; }

private:
    HMIDIIN handle_ = nullptr;
};

// Wave input: 8-bit mono PCM at 11,025 Hz, one buffer queued at a time.
class MicrophoneDevice {
public:
    static constexpr std::array<std::size_t, 3> kBufferBytes = {128, 1024, 2048};

    ~MicrophoneDevice();
    static bool deviceExists() { return waveInGetNumDevs() > 0; }

    // At the first paint: the three zero-filled buffers and their headers.
    bool allocateBuffers();
    bool buffersAllocated() const { return !buffers_[0].empty(); }
    // Opens the wave mapper with window callbacks, once more with synchronous access allowed when
    // that fails. Does not queue anything.
    bool openDevice(HWND window);
    // Queues the buffer of `bytes` (one of kBufferBytes). Only one buffer is ever in flight: while
    // one is queued this does nothing and returns true.
    bool queue(std::size_t bytes);
    // The samples of a buffer that MM_WIM_DATA handed back, when it is the buffer in flight on
    // the open device and was filled completely; else nothing (a buffer returned by a reset or a
    // close, a message from an earlier opening, a header that is not ours). The buffer in flight,
    // handed back done, is no longer in flight whether it was filled or not.
    std::span<const std::uint8_t> takeFilled(HWAVEIN device, const WAVEHDR* header);
    bool bufferInFlight() const { return inFlight_ >= 0; }
    bool start();
    // Stop, reset (which returns the queued buffer), unprepare every header, close.
    void close();
    bool isOpen() const { return handle_ != nullptr; }
    HWAVEIN handle() const { return handle_; }
    // Frees the buffers; closes the device first.
    void freeBuffers();

private:
    int indexOf(std::size_t bytes) const;

    HWAVEIN handle_ = nullptr;
    int inFlight_ = -1;  // the index of the queued buffer
    std::array<std::vector<char>, 3> buffers_;
    std::array<WAVEHDR, 3> headers_{};
};

}  // namespace trainer::sound

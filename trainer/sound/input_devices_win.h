// The ear trainer's input devices on WinMM: the MIDI-in device and the wave-in device with its
// three capture buffers. Both report to the main window through window callbacks (MM_MIM_DATA,
// MM_WIM_DATA), so everything they deliver is handled on the window thread.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <array>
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
    // Queues the buffer of `bytes` (one of kBufferBytes) and starts recording.
    bool queue(std::size_t bytes);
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
    std::array<std::vector<char>, 3> buffers_;
    std::array<WAVEHDR, 3> headers_{};
};

}  // namespace trainer::sound

// The wave-out side of the metronome: one device (the wave mapper, PCM 2 x 16 bits at 11025 Hz)
// and seven sounds held in fixed 30000-byte buffers, replayed from memory. Playing a sound stops
// whatever the device is playing first, so beats never queue up behind each other.
#pragma once

#include "metronome/engine_ports.h"
#include "metronome/wave_clip.h"

#include <windows.h>
#include <mmsystem.h>

#include <array>
#include <string>

namespace metronome::win {

class WavePlayer {
public:
    WavePlayer() = default;
    ~WavePlayer() { close(); }
    WavePlayer(const WavePlayer&) = delete;
    WavePlayer& operator=(const WavePlayer&) = delete;

    // Opens the device with MM_WOM_DONE going to window; the result code of waveOutOpen.
    MMRESULT open(HWND window);
    void close();
    bool isOpen() const { return device_ != nullptr; }

    // Loads a file into a slot (replacing what it held); false, leaving the slot empty, when the
    // file is missing or not in the one accepted format.
    bool load(WaveSlot slot, const std::wstring& path);
    void unload(WaveSlot slot);
    bool loaded(WaveSlot slot) const { return sounds_[index(slot)].size > 0; }

    void play(WaveSlot slot, DWORD stereoVolume);
    void stop(WaveSlot slot);
    // MM_WOM_DONE: a buffer finished.
    void finished(WAVEHDR* header);

    DWORD volume() const;
    void setVolume(DWORD stereoVolume);

private:
    struct Sound {
        std::array<std::uint8_t, kMaxClipBytes> data{};
        DWORD size = 0;
        WAVEHDR header{};
        bool prepared = false;
    };
    static std::size_t index(WaveSlot slot) { return static_cast<std::size_t>(slot); }
    void silence();  // stops the device and gives every buffer back
    void unprepare(Sound& sound);

    HWAVEOUT device_ = nullptr;
    std::array<Sound, kWaveSlotCount> sounds_{};
};

}  // namespace metronome::win

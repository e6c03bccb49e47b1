// What the metronome engine reaches outside itself: the sounds it makes and what it shows. The
// Win32 program implements these with MIDI out, wave out and GDI; the tests' virtual-clock runner
// with a log (tests/metronome/virtual_metronome.h).
#pragma once

#include <cstdint>
#include <string>

namespace metronome {

// The seven wave sounds held in memory.
enum class WaveSlot : std::uint8_t { FirstBeat, OtherBeat, GroupStart, Count1, Count2, Count3, Count4 };
inline constexpr unsigned kWaveSlotCount = 7;

class EngineSound {
public:
    // Opens the MIDI output (the MIDI mapper); false when there is no device or the open failed.
    virtual bool openMidi() = 0;
    // Resets and closes the MIDI output; nothing when it is not open.
    virtual void closeMidi() = 0;
    virtual void sendMidi(std::uint32_t shortMessage) = 0;
    virtual void setMidiVolume(std::uint32_t stereoPair) = 0;
    // The PC speaker (blocks for durationMs).
    virtual void beep(unsigned frequencyHz, unsigned durationMs) = 0;
    // Plays a loaded sound at a stereo volume; a slot without a sound stays silent.
    virtual void playWave(WaveSlot slot, std::uint32_t stereoPair) = 0;
    virtual void stopWave(WaveSlot slot) = 0;

protected:
    ~EngineSound() = default;
};

enum class Light : std::uint8_t { Left, Right };

class EngineDisplay {
public:
    virtual void showLight(Light light, bool lit) = 0;
    // The bar counter and the beat counter.
    virtual void showCounters(unsigned bars, unsigned beat) = 0;
    // The tempo line and the dial's pointer.
    virtual void showTempo(unsigned dial) = 0;
    // Which signature button is down (0..4, or 5 for none) and the irregular button's label.
    virtual void showSignature(unsigned pressed, const std::string& irregularLabel) = 0;
    virtual void showBeatUnit(unsigned pressed) = 0;
    // The start/stop button's caption: "Stop" while running, "Start" otherwise.
    virtual void showRunning(bool running) = 0;
    // The song button's picture: song playing or not.
    virtual void showSongPlaying(bool playing) = 0;
    // The 100 ms auto-repeat timer of the slower and faster buttons.
    virtual void startRepeatTimer() = 0;
    virtual void stopRepeatTimer() = 0;

protected:
    ~EngineDisplay() = default;
};

}  // namespace metronome

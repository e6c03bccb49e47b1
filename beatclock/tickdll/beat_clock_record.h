// BeatClockRecord: the record the metronome shares with tickdll's timer callback `metronom`, and
// the first 160 bytes of the metronome's settings file.
//
// The metronome owns one record, arms a timer whose user data is the record's address (periodic,
// or a one-shot in chain mode; either way the clock carries on with one-shots on its own schedule),
// and receives BEAT_FIRST / BEAT_OTHER
// from the timer thread. Start and stop the clock with metronome_clock_control.h, which handles the
// races between a stop and a clock re-arming itself.
//
// Layout: 160 bytes in the shipped 32-bit build, fixed field by field (static_asserts below). The
// 64-bit build widens midiOutRef and notifyWindow, so never copy the struct to or from a file: use
// beat_clock_record_codec.h, which writes the 160-byte image at its fixed offsets on every build.
//
// Threads: the fields the clock reads or writes ("clock" below) are std::atomic and are accessed
// with single loads and stores (`record.tempo.store(120)`, `record.beatIndex.load()`); a change
// takes effect at the next tick. The fields only the program uses are plain.
//
// Handles: free of <windows.h>. notifyWindow is an HWND as an integer; midiOutRef is the address
// of the program's HMIDIOUT variable, through which the clock reads the handle at every sound.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace beatclock {

inline constexpr std::size_t kBeatClockRecordSize = 160;
inline constexpr std::size_t kWaveNameSize = 30;       // waveNameDown, waveNameUp
inline constexpr std::size_t kWaveNameGroupSize = 32;  // waveNameGroup

// Beat messages posted to notifyWindow: wParam = beatIndex, lParam = 0 on the sounding sub-tick
// and 1 on the releasing one.
inline constexpr std::uint32_t BEAT_FIRST = 1001;  // beat 0 of the bar
inline constexpr std::uint32_t BEAT_OTHER = 1002;  // any other beat

// soundMode values.
inline constexpr std::uint16_t kSoundMidi = 0;
inline constexpr std::uint16_t kSoundWave = 1;  // the clock sounds nothing; the program plays waves
inline constexpr std::uint16_t kSoundSpeaker = 2;

struct BeatClockRecord {
    std::atomic<const void*> midiOutRef;     // clock: address of the program's HMIDIOUT variable
    std::atomic<std::uint32_t> midiVolDown;  // clock: first-beat volume, low word left, high word right
    std::atomic<std::uint32_t> midiVolUp;    // clock: other-beat volume, same form
    std::uint32_t waveVolDown;               // wave volume of the first beat (program)
    std::uint32_t waveVolUp;                 // wave volume of the other beats (program)
    std::atomic<std::uint16_t> useMidi;      // clock: 1 = MIDI, 0 = PC speaker
    std::uint16_t countingVoice;             // 1 = counting wave files (program)
    std::atomic<std::uint16_t> timerId;      // clock: low 16 bits of the running timer, 0 = none
    std::atomic<std::uint16_t> chain;        // clock: nonzero = each tick follows the current tempo
    std::atomic<std::uint8_t> noteOnStatus;  // clock: note-on status of beats (note-off = minus 16)
    std::uint8_t reserved29;
    std::atomic<std::uint16_t> beatsPerBar;      // clock: beats after which beatIndex wraps to 0
    std::uint16_t beatUnit;                      // beat-unit index 0..4 (program)
    std::uint16_t meterTotalSel;                 // irregular-meter total selection (program)
    std::uint16_t meterSel;                      // irregular-meter selection within the total (program)
    std::atomic<std::uint16_t> subTick;          // clock: sub-tick within the beat
    std::atomic<std::uint16_t> noteDown;         // clock: MIDI key of the first-beat sound
    std::uint16_t waveDown;                      // first-beat wave index (program)
    std::atomic<std::uint16_t> noteUp;           // clock: MIDI key of the other-beat sound
    std::uint16_t waveUp;                        // other-beat wave index (program)
    std::uint16_t noteGroup;                     // MIDI key of the group-start sound (program)
    std::uint16_t waveGroup;                     // group-start wave index (program)
    std::atomic<std::uint16_t> soundMode;        // clock: kSoundMidi, kSoundWave or kSoundSpeaker
    std::uint16_t quiet;                         // 1 = no lights and counters (program)
    std::atomic<std::uint16_t> tempo;            // clock: beats per minute of the beat unit; 0 counts as 1
    std::atomic<std::uint16_t> subTicksPerBeat;  // clock: timer ticks per beat (2, 4, 6 or 8; below 2 counts as 2)
    std::atomic<std::uint16_t> beatIndex;        // clock: current beat of the bar, 0 = first
    std::uint16_t reserved62;
    std::atomic<std::uintptr_t> notifyWindow;  // clock: window of the beat messages (HWND as integer)
    char waveNameDown[kWaveNameSize];          // file name of the first-beat wave, zero-terminated
    char waveNameUp[kWaveNameSize];            // file name of the other-beat wave
    char waveNameGroup[kWaveNameGroupSize];    // file name of the group-start wave
};

static_assert(std::is_standard_layout_v<BeatClockRecord>);
static_assert(std::atomic<std::uint8_t>::is_always_lock_free && std::atomic<std::uint16_t>::is_always_lock_free &&
              std::atomic<std::uint32_t>::is_always_lock_free && std::atomic<std::uintptr_t>::is_always_lock_free &&
              std::atomic<const void*>::is_always_lock_free);

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(BeatClockRecord) == kBeatClockRecordSize);
static_assert(offsetof(BeatClockRecord, midiOutRef) == 0);
static_assert(offsetof(BeatClockRecord, midiVolDown) == 4);
static_assert(offsetof(BeatClockRecord, midiVolUp) == 8);
static_assert(offsetof(BeatClockRecord, waveVolDown) == 12);
static_assert(offsetof(BeatClockRecord, waveVolUp) == 16);
static_assert(offsetof(BeatClockRecord, useMidi) == 20);
static_assert(offsetof(BeatClockRecord, countingVoice) == 22);
static_assert(offsetof(BeatClockRecord, timerId) == 24);
static_assert(offsetof(BeatClockRecord, chain) == 26);
static_assert(offsetof(BeatClockRecord, noteOnStatus) == 28);
static_assert(offsetof(BeatClockRecord, reserved29) == 29);
static_assert(offsetof(BeatClockRecord, beatsPerBar) == 30);
static_assert(offsetof(BeatClockRecord, beatUnit) == 32);
static_assert(offsetof(BeatClockRecord, meterTotalSel) == 34);
static_assert(offsetof(BeatClockRecord, meterSel) == 36);
static_assert(offsetof(BeatClockRecord, subTick) == 38);
static_assert(offsetof(BeatClockRecord, noteDown) == 40);
static_assert(offsetof(BeatClockRecord, waveDown) == 42);
static_assert(offsetof(BeatClockRecord, noteUp) == 44);
static_assert(offsetof(BeatClockRecord, waveUp) == 46);
static_assert(offsetof(BeatClockRecord, noteGroup) == 48);
static_assert(offsetof(BeatClockRecord, waveGroup) == 50);
static_assert(offsetof(BeatClockRecord, soundMode) == 52);
static_assert(offsetof(BeatClockRecord, quiet) == 54);
static_assert(offsetof(BeatClockRecord, tempo) == 56);
static_assert(offsetof(BeatClockRecord, subTicksPerBeat) == 58);
static_assert(offsetof(BeatClockRecord, beatIndex) == 60);
static_assert(offsetof(BeatClockRecord, reserved62) == 62);
static_assert(offsetof(BeatClockRecord, notifyWindow) == 64);
static_assert(offsetof(BeatClockRecord, waveNameDown) == 68);
static_assert(offsetof(BeatClockRecord, waveNameUp) == 98);
static_assert(offsetof(BeatClockRecord, waveNameGroup) == 128);
#endif

// Velocity 0..127 of a volume word pair: the louder channel, scaled from 0..65535.
inline std::uint8_t velocityFromVolume(std::uint32_t volume) {
    const std::uint32_t left = volume & 0xFFFFu;
    const std::uint32_t right = volume >> 16;
    return static_cast<std::uint8_t>((left > right ? left : right) * 127u / 65535u);
}

// Ticks per beat and tempo as the clock uses them: a sub-tick count below 2 is 2 (so every note
// is released), a tempo of 0 is 1.
inline std::uint32_t effectiveSubTicksPerBeat(std::uint16_t subTicksPerBeat) {
    return subTicksPerBeat < 2 ? 2u : subTicksPerBeat;
}
inline std::uint32_t effectiveTempo(std::uint16_t tempo) { return tempo == 0 ? 1u : tempo; }

// Timer ticks per minute and the whole-millisecond tick period, 60000 / (sub-ticks x tempo), at
// least 1 ms.
inline std::uint32_t ticksPerMinute(const BeatClockRecord& record) {
    return effectiveSubTicksPerBeat(record.subTicksPerBeat.load()) * effectiveTempo(record.tempo.load());
}
inline std::uint32_t tickPeriodMs(const BeatClockRecord& record) {
    const std::uint32_t period = 60000u / ticksPerMinute(record);
    return period == 0 ? 1u : period;
}

}  // namespace beatclock

// The sound layer's working records, kept inside the trainer's state: the taps of the rhythm
// answer, the last MIDI key released, the sung syllable and the sung note. Only the records and
// the sizes they are built from live here; what reads and changes them is in trainer/sound.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace trainer::sound {

// ---- rhythm taps (rhythm_taps.h) ----

inline constexpr std::size_t kMaxCountedTaps = 28;             // taps of one answer; later ones are not counted
inline constexpr std::size_t kTapSlots = kMaxCountedTaps + 1;  // the last slot holds later taps
inline constexpr std::size_t kMaxOnsets = 28;                  // seven beats of the fastest unit
inline constexpr int kMinBeatsPerBar = 2;                      // the rhythm panel's first beat button
inline constexpr int kMaxBeatsPerBar = 7;                      // the beat clock holds seven beats of steps
inline constexpr int kTapLineOrigin = 112;                     // the line starts one tick to the right of this
inline constexpr std::uint16_t kTapTimeoutTicks = 36;          // silence that ends an unfinished answer

struct TapState {
    // Taps of the current answer (multimedia ms). tapCount stops at 28; later taps overwrite the
    // spare last entry.
    std::array<std::uint32_t, kTapSlots> tapTimes{};
    std::uint16_t tapCount = 0;
    std::uint32_t lastTapTime = 0;            // the latest tap, counted or not
    std::array<int, kMaxCountedTaps> tapX{};  // where each counted tap's mark was drawn

    // The pattern, as the tap line shows it. onsetX[i] = lineStart + onsetTicks[i] x pixelsPerTick;
    // the spare last entry holds the line start.
    std::array<std::uint16_t, kMaxOnsets> onsetTicks{};  // ticks from the pattern's start
    std::array<int, kMaxOnsets + 1> onsetX{};
    std::uint16_t onsetCount = 0;
    std::uint16_t patternLength = 0;  // ticks
    int pixelsPerTick = 0;            // 432 / patternLength; 0 without a pattern
    int lineStart = kTapLineOrigin;   // 112 + pixelsPerTick

    std::uint32_t tickMs = 50;        // 5000 / tempo
    std::uint32_t referenceTime = 0;  // the pattern start the taps are measured from

    bool repeating = false;  // "REPEAT a pattern steadily" (F5)
    bool muted = false;      // only clicks while repeating (F6)
    std::uint16_t timeoutTicks = kTapTimeoutTicks;

    // The MIDI drum keys' debounce.
    bool midiTapSeen = false;
    std::uint32_t lastMidiTapTime = 0;
};

// ---- MIDI input (midi_input.h) ----

struct MidiInputState {
    // The internal number (MIDI - 35) of the last key released, once one has been.
    bool hasReleasedNote = false;
    int lastReleasedNote = 0;
};

// ---- sung syllables (onset_detector.h) ----

struct OnsetState {
    bool sounding = false;
};

// ---- sung note (pitch_detector.h) ----

inline constexpr std::size_t kLargeBlock = 2048;
inline constexpr std::size_t kSmallBlock = 1024;
inline constexpr double kSilentPeriod = 2048.0 / 12.0;  // what silence reads as (bin 12 of 2048)

struct PitchState {
    int detectedNote = 0;
    int deviation = 0;  // eighths of a semitone, -8 .. +8
    double measuredPeriod = kSilentPeriod;
    bool voiced = false;  // the last buffer held a note (not silence)
    int lastDetectedNote = 0;
    int lastDeviation = 0;
    int holdCount = 0;
    std::size_t blockSamples = kLargeBlock;  // the buffer to record next
    std::optional<int> keyboardNote;         // a key of the panel's keyboard clicked: its note stands in
    std::vector<double> re, im;              // the transform's work arrays, kept between buffers
};

}  // namespace trainer::sound

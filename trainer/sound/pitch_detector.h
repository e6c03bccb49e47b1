// The sung note of one microphone buffer: 8-bit mono samples at 11,025 Hz, 1024 or 2048 of them,
// through a radix-2 transform whose strongest bin gives the note (semitones above C2) and its
// deviation in eighths of a semitone. Holding the same note over six buffers asks for the answer
// to be evaluated.
//
// A plain function over the samples, the transform tables of data1.bin .. data4.bin and the
// explicit PitchState; nothing is drawn or recorded here. The result says what the window shows
// (the waveform strip, the pointer of the pitch scale) and what the caller does next (evaluate,
// which buffer to record next).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "trainer/model/data_tables.h"
#include "trainer/model/sound_records.h"

namespace trainer::sound {

inline constexpr double kSampleRate = 11025.0;
inline constexpr int kPitchNoteCount = 49;       // C2 (0) .. C6 (48)
inline constexpr int kWaveformPoints = 140;      // values of the waveform strip
inline constexpr int kHoldEvaluateCount = 4;     // holdCount at which the next equal note evaluates
inline constexpr int kSmallBlockFromNote = 18;   // F#3 and above are detected over 1024 samples
inline constexpr int kLargeBlockBelowNote = 17;  // ... and back to 2048 only below F3

// The period in samples of each note C2 .. C6 (equal temperament, A4 = 440 Hz).
extern const std::array<double, kPitchNoteCount> notePeriods;

struct PitchSettings {
    int gain = 64;       // micGain, the "Volume" knob
    int threshold = 30;  // micThreshold, the "Filter" knob
    bool evaluateByHolding = false;
};

struct PitchResult {
    bool analysed = false;                           // false: the buffer was not a detector block, nothing changed
    bool loud = false;                               // the peak sample exceeded the threshold
    std::array<double, kWaveformPoints> waveform{};  // the first scaled samples (when loud)
    bool evaluate = false;                           // the note was held long enough: evaluate it
    bool pointerMoved = false;                       // note or deviation changed: move the pointer
    int pointerOffset = 19;  // x of the pointer from the scale's origin: 8 x note + deviation + 19
};

// What the window strip shows for one waveform value: y = 218 - value x scale, where
// scale is 400 for 2048 samples and 200 for 1024; nothing when |value x scale| >= 28.
std::optional<int> waveformY(double value, std::size_t blockSamples);

// Analyses one filled buffer. Its length is the block size (1024 or 2048); any other length is not
// analysed. Tables that do not fit the transform (see trainer::damagedTransformTable in data_tables.h) are never
// indexed out of range: such a buffer reads as silence.
PitchResult detectPitch(PitchState& state, const DataTables& tables, const PitchSettings& settings,
                        std::span<const std::uint8_t> samples);

// The note a key of the microphone panel's seven-key keyboard stands for (key 0..11 from C), an
// octave shifted by the voice range (0 Soprano .. 5 Bass, as the configuration numbers them).
int keyboardTestNote(int key, int voiceRange);

}  // namespace trainer::sound

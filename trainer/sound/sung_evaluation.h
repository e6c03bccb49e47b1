// A sung note graded against the notes a question expects. Octaves never matter: the voice is
// compared by pitch class. A note sung a little off is forgiven toward the expected note: when the
// detector named the semitone above it but the voice was flat of that semitone, or the semitone
// below it but the voice was sharp, the expected pitch class counts (across B and C too).
//
// Plain functions of the detector's note and period; the drill engine grades what they return as
// it grades any other answer.
#pragma once

#include <cstdint>
#include <span>

namespace trainer::sound {

inline constexpr int kPitchDetectorBaseMidi = 36;     // the detector's note 0 is C2
inline constexpr double kLeniencyPeriodMargin = 0.1;  // samples off the note's period

struct SungNote {
    int detectedNote = 0;       // semitones above C2 (0 .. 48)
    double measuredPeriod = 0;  // samples
};

// The pitch class (0 = C .. 11 = B) the sung note counts as when `expectedClass` is wanted.
int lenientPitchClass(const SungNote& sung, int expectedClass);

// The MIDI note to grade for a melody note or an interval's second note: the expected note itself
// when the sung pitch class matches it, else the sung note as detected.
int sungAnswerFor(const SungNote& sung, int expectedMidi);

// Harmonic intervals and chords: the first of the `candidates` (MIDI notes not found yet) whose
// pitch class the sung note has; failing that, the first it reaches by the leniency; failing that,
// the sung note as detected.
int sungAnswerAmong(const SungNote& sung, std::span<const int> candidates);

}  // namespace trainer::sound

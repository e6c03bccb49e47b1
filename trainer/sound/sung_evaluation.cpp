/*
 * Grades a sung note by pitch class, so the octave never counts, and turns it into the MIDI note
 * the question is answered with. An exact match wins, then a near miss the measured period
 * excuses, else the note as detected.
 */
#include "trainer/sound/sung_evaluation.h"

#include <algorithm>

#include "trainer/sound/pitch_detector.h"

namespace trainer::sound {

namespace {

// The second modulo keeps negatives in 0..11: -1 becomes 11, where a single % would leave -1.
int pitchClass(int midi) { return ((midi % 12) + 12) % 12; }

int sungMidi(const SungNote& sung) {
    return kPitchDetectorBaseMidi + std::clamp(sung.detectedNote, 0, kPitchNoteCount - 1);
}

}  // namespace

int lenientPitchClass(const SungNote& sung, int expectedClass) {
    const int note = std::clamp(sung.detectedNote, 0, kPitchNoteCount - 1);
    const int sung_ = pitchClass(kPitchDetectorBaseMidi + note);
    const int expected = pitchClass(expectedClass);
    const double notePeriod = notePeriods[static_cast<std::size_t>(note)];
    // A longer period than the note's is a flat voice, a shorter one a sharp voice.
    if (sung_ == pitchClass(expected + 1) && sung.measuredPeriod > notePeriod + kLeniencyPeriodMargin) return expected;
    if (expected == pitchClass(sung_ + 1) && sung.measuredPeriod < notePeriod - kLeniencyPeriodMargin) return expected;
    return sung_;
}

int sungAnswerFor(const SungNote& sung, int expectedMidi) {
    return lenientPitchClass(sung, pitchClass(expectedMidi)) == pitchClass(expectedMidi) ? expectedMidi
                                                                                         : sungMidi(sung);
}

int sungAnswerAmong(const SungNote& sung, std::span<const int> candidates) {
    const int detected = sungMidi(sung);
    // Exact matches are tried over the whole list first. With candidates 60 and 61, a flat C sharp
    // must return 61, though leniency alone would already accept 60.
    for (int c : candidates)
        if (pitchClass(c) == pitchClass(detected)) return c;
    for (int c : candidates)
        if (lenientPitchClass(sung, pitchClass(c)) == pitchClass(c)) return c;
    return detected;
}

}  // namespace trainer::sound

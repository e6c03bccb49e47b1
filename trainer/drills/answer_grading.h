// The grading rules of the four drills, as pure functions of the question and the answer. They
// decide right or wrong only; what follows (feedback, counting, the test) is answer_flow.h's.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "trainer/drills/chords.h"
#include "trainer/drills/intervals.h"
#include "trainer/model/trainer_types.h"

namespace trainer::drills {

// Same pitch class: the notes differ by whole octaves (any numbering, any sign).
bool samePitchClass(int a, int b);

// Melody: the answer (internal number) for the note at `position`. One-note questions accept the
// pitch class while random timbre is on. A position past the melody is never right.
bool melodyNoteRight(std::span<const int> questionNotes, std::size_t position, int answer, bool randomTimbre);

// Melodic intervals: the student's second note (MIDI); the pitch class counts with random timbre.
bool melodicSecondRight(const IntervalQuestion& question, int answerMidi, bool randomTimbre);

// An interval given by name (semitones 1..12): right when it is the size asked.
bool intervalNameRight(const IntervalQuestion& question, int semitones);

// A chord given by name (library index): right when it is the chord asked.
bool chordNameRight(const ChordQuestion& question, int chordIndex);

// Harmonic intervals and chords take the pitch class with random timbre or Microphone input.
inline bool pitchClassCounts(bool randomTimbre, InputMode mode) {
    return randomTimbre || mode == InputMode::Microphone;
}

// One note of a harmonic interval or a chord against the notes not found yet.
struct NoteMatch {
    enum Kind { Wrong, Found, Repeat } kind = Wrong;
    int index = -1;  // Found: the note found
    bool operator==(const NoteMatch&) const = default;
};

// Harmonic intervals: the answer is compared with the notes not yet found (the first answer with
// both, the second with the other one), so a note already found answered again is wrong.
NoteMatch gradeHarmonicNote(const IntervalQuestion& question, std::uint8_t foundMask, int answerMidi, bool lenient);

// Chords: the answer is compared with all of the chord's notes; an exact match is preferred to a
// pitch-class match, and a note not found yet to one found. Each note is counted once: a note
// already found answered again is a Repeat (neither right nor wrong). At most 8 notes are graded.
NoteMatch gradeChordNote(std::span<const int> chordNotes, std::uint8_t foundMask, int answerMidi, bool lenient);

// All of `count` notes found (count up to 8).
bool allFound(std::uint8_t foundMask, std::size_t count);

// The note of a create-mode chord that the question gave (played alone): the lowest when the bass
// is given, else the highest. -1 for a chord without notes.
int givenChordNote(std::span<const int> chordNotes, bool bassGiven);

// Written rhythm: a unit (index into the 22 units) for beat `beat` of the pattern: right when, for
// all 12 ticks, it has an onset exactly where the pattern's steps of that beat have one ('l'
// against any other code). A beat outside the pattern (or outside the steps held) and a unit
// outside the table are never right.
bool rhythmUnitRight(std::string_view steps, int patternLength, int beat, int unit);

}  // namespace trainer::drills

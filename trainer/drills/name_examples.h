// What a left press on a name button sounds (Name input, levels 3 to 6; nothing at levels 0 to 2):
// a note name plays its note until the button is released; an interval name plays that interval
// from the question's first note in the question's direction (melodic: each note 400 ms with
// 200 ms between; harmonic, MIDI only: both together for 700 ms); a chord name (MIDI only) plays
// that library chord moved as far as the question's chord was (arpeggio: each note 300 ms; else
// every note at three quarters of the volume until the release).
#pragma once

#include <cstdint>
#include <vector>

#include "trainer/drills/drill_ports.h"
#include "trainer/model/libraries.h"
#include "trainer/model/trainer_types.h"

namespace trainer::drills {

struct NameExample {
    DrillType drill = DrillType::Melody;
    int item = 0;  // the name pressed
    int level = 3;
    int channel = 0;
    bool midi = true;  // MIDI output in use (the speaker plays no harmony)
    int volume = 127;
    // Melody: the MIDI note of the pressed name (in the name buttons' octave).
    int noteOfName = 60;
    // Intervals: the question's first note and direction, and its kind.
    int firstNote = 60;
    bool descending = false;
    bool harmonic = false;
    // Chords: the library, the question's shift and style.
    const ChordLibrary* chords = nullptr;
    bool guitarChords = false;
    int chordShift = 0;
    bool arpeggio = false;
};

// Plays the example and returns the notes (MIDI) left sounding until the button is released.
std::vector<int> playNameExample(const NameExample& example, QuestionSound& sound);

// The notes (MIDI) of a library chord moved by `shift` semitones: piano chords from the root up,
// guitar chords from the high string down, strings not played left out. Empty for an unfilled record.
std::vector<int> chordRecordNotes(const ChordRecord& record, bool guitar, int shift);

}  // namespace trainer::drills

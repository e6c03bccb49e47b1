// The chords drill: a chord of the level's mask from the piano or guitar chords of the library,
// rooted, kept within the range of the input, and its player (together, as an arpeggio, or only
// the given note of the create task). Notes are MIDI numbers.
#pragma once

#include <cstdint>
#include <vector>

#include "common/random_source.h"
#include "trainer/drills/drill_ports.h"
#include "trainer/model/libraries.h"
#include "trainer/model/trainer_types.h"

namespace trainer::drills {

struct ChordRequest {
    int level = 3;
    std::uint32_t mask = 0;  // bit k: chord k (bits 30 and 31 are ignored)
    bool guitar = false;     // the guitar chords (guitar preference)
    bool rootFixed = false;
    bool randomTimbre = false;
    InputMode mode = InputMode::Piano;
    bool createMode = false;  // arpeggio style with an input other than Name
    int voiceRange = 0;
};

struct ChordQuestion {
    bool valid = false;
    int index = -1;  // chord of the library
    bool guitar = false;
    std::vector<int> notes;  // MIDI; piano from the root up, guitar from high E to low E
    int shift = 0;           // semitones moved from the record's own position
};

struct ChordMemory {
    int previousIndex = -1;
};

// A chord record can be offered when the library filled it with a name and at least one note.
bool chordOffered(const ChordRecord& record, bool guitar);

// No question (valid false) when the mask selects no offered chord.
ChordQuestion generateChord(const ChordRequest& request, const ChordLibrary& library, common::RandomSource& random,
                            ChordMemory& memory);

// The program changes before a chord: (status, program) pairs, six of them.
struct ProgramChange {
    std::uint8_t status, program;
    bool operator==(const ProgramChange&) const = default;
};
std::vector<ProgramChange> chordPrograms(bool randomTimbre, int level, int channel, std::uint8_t computerProgram,
                                         common::RandomSource& random);

struct ChordPlayback {
    int channel = 0;
    std::uint32_t noteMs = 400;
    int volume = 127;
    bool arpeggio = false;  // the arpeggio style with Name input
    bool createMode = false;
    bool bassGiven = true;  // chordMelodyVoice "Bass": the lowest note is given
};

void playChord(const ChordQuestion& chord, const ChordPlayback& playback, QuestionSound& sound);

}  // namespace trainer::drills

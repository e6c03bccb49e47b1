// The note a melody name pipe stands for (Name input). Pipe i is named after pitch class
// (key - 1 + i) mod 12 of the level's key (key 0, a random key, starts at C), and stands for the
// note of that name in the octave of the question: the octave, starting at the first pipe's pitch
// class, that holds the note the answer expects now. Generated melodies with Name input lie in
// one such octave, so every note of theirs is one pipe; a custom melody's octave follows its notes.
#pragma once

#include <optional>

#include "trainer/drills/questions.h"

namespace trainer::drills {

// The MIDI note of pipe `pipe` (0..11). Without an expected note, the octave a generated melody of
// that key would use.
int melodyNameNote(int key, int pipe, std::optional<int> expectedMidi);

// The MIDI note the melody answer expects next; none before a question or once it is answered.
std::optional<int> expectedMelodyNote(const DrillEngine& engine);

}  // namespace trainer::drills

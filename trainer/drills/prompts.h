// The prompts written above the staff in the intervals and chords drills (none with Name input).
#pragma once

#include <string>
#include <string_view>

#include "trainer/model/trainer_types.h"

namespace trainer::drills {

std::string intervalPrompt(InputMode mode, bool harmonic, int size, bool descending, int firstMidi, bool flats);

// create: the create task; notesToAdd: the chord's notes besides the given one.
std::string chordPrompt(InputMode mode, bool create, int notesToAdd, bool bassGiven, int givenMidi,
                        std::string_view chordName, bool flats);

}  // namespace trainer::drills

// The hint dots of the melody drill's keyboard and fretboard: at the three easiest levels (4 to 6)
// with Piano or Guitar input, the notes a question may use are marked before it is asked. For a
// generated melody these are the scale's notes in the one-octave window the generator keeps to at
// those levels (from the level's key, C for a random key, E and below one octave up); for custom
// melodies the notes of the chosen one, or of every melody of the level when one is drawn at random.
#pragma once

#include <vector>

#include "trainer/model/trainer_state.h"

namespace trainer {

inline constexpr int kFirstHintLevel = 4;

// MIDI notes, ascending, without repeats; empty where no hints are shown.
std::vector<int> melodyHintPitches(const TrainerState& state);

}  // namespace trainer

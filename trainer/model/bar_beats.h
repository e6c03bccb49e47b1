// The rhythm drill's bar as the beat clock counts it: beats per bar kept per rhythm level, and
// the bar counter moved so a new pattern starts at the coming bar line.
#pragma once

#include "beatclock/audll/beat_block.h"
#include "trainer/model/trainer_state.h"

namespace trainer {

// Beats per bar are kept per rhythm level. chooseBeatsPerBar (a beat button of the rhythm panel)
// keeps `beats` (clamped to 2..7) for the current rhythm level and returns it; the caller gives it
// to the beat clock. followRhythmBeats hands the current rhythm level's to the clock: at a level
// change and before every rhythm question (the test and a loaded configuration move levels too).
int chooseBeatsPerBar(TrainerState& state, int beats);
void followRhythmBeats(TrainerState& state);

// "N E W" in the rhythm drill: the bar counter moves to the last beat of the current bar
// (tick mod 12 + 12 x beats per bar - 12), so the next pattern starts at the coming bar line.
void moveBarToLastBeat(beatclock::BeatBlock& block);

}  // namespace trainer

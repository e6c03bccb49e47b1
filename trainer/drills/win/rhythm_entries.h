// The rhythm hooks' entry points for the other Win32 files of the drill engine.
#pragma once

#include "trainer/model/trainer_state.h"

namespace trainer::display {
struct RhythmPanelEvent;
}

namespace trainer::drills {

// After a rhythm question was made: the taps start afresh on the new pattern's onsets.
void rhythmQuestionAsked(TrainerState& state);
// A slider, the "Metronome" button or a beat button of the rhythm panel changed something.
void rhythmPanelEvent(TrainerState& state, const display::RhythmPanelEvent& event);

}  // namespace trainer::drills

// Answers given on the main screen's surfaces, handed from the mouse handlers
// (surface_hooks_win.cpp) to the answer side (answer_hooks_win.cpp).
#pragma once

#include "trainer/shell/trainer_state.h"

namespace trainer::drills {

void answerPitch(TrainerState& state, int midi);       // a key, a fret or the staff (right button)
void answerName(TrainerState& state, int item);        // a name (right button): MIDI note for melody names
void chooseName(TrainerState& state, int item);        // a name tried with the left button: Enter answers it
void answerRhythmUnit(TrainerState& state, int unit);  // a rhythm unit (right button)

}  // namespace trainer::drills

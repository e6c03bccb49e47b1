// The Win32 answer side's entry points between its files: the mouse handlers
// (surface_hooks.cpp) hand answers to the answer hooks (answer_hooks.cpp), which also serve
// the rhythm hooks (rhythm_hooks.cpp) and the MIDI-in hooks (midi_in_hooks.cpp).
#pragma once

#include <cstdint>

#include "trainer/model/trainer_state.h"

namespace trainer::drills {

// A key, a fret or the staff (right button). `question` names the question the answer began on
// (0: the current one), so a note held across a new question is not graded against it.
void answerPitch(TrainerState& state, int midi, std::uint32_t question = 0);
void answerName(TrainerState& state, int item);        // a name (right button): MIDI note for melody names
void chooseName(TrainerState& state, int item);        // a name tried with the left button: Enter answers it
void answerRhythmUnit(TrainerState& state, int unit);  // a rhythm unit (right button)
void rhythmUnitReleased(TrainerState& state);          // ... and its release
// The question an answer starting now belongs to.
std::uint32_t currentQuestion(const TrainerState& state);

// Window timer 128: the "T E S T" label alternates between dark red and its own colour.
void blinkTestLabel(TrainerState& state);

// The tap evaluator's verdict, through the answer flow. True when it was graded.
bool judgeTappedRhythm(TrainerState& state, bool right);
// Enter in the rhythm drill, and the MIDI evaluate key: the taps are judged.
void evaluateTappedRhythm(TrainerState& state);
// Window timer 129: the tap time-out.
void tapTimeout(TrainerState& state);

}  // namespace trainer::drills

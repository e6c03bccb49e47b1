// The microphone's entries on Win32 between the drill hooks' files: the panel's mouse (called by
// surface_hooks.cpp with Microphone input) and the timer that queues a buffer held for a click.
#pragma once

#include <windows.h>

#include "trainer/model/trainer_state.h"

namespace trainer::drills {

inline constexpr UINT_PTR kMicRequeueTimer = 130;  // fires once the waiting click has been handled

// The microphone panel of the pitch drills, or the rhythm drill's threshold slider. False when the
// point hit none of them (the rhythm drill's own panel then takes the press).
bool microphonePanelPress(TrainerState& state, int x, int y, bool right);
void microphonePanelMove(TrainerState& state, int x, int y, WPARAM keys);
void microphonePanelRelease(TrainerState& state, int x, int y, bool right);
// Window timer 130: the buffer held back for a click goes back into the queue.
void microphoneRequeueTimer(TrainerState& state);

}  // namespace trainer::drills

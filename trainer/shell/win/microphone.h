// The microphone as the rest of the trainer switches it (the microphone dialog, the drills): the
// wave-in device of the running program, opened for the current drill and closed again, with MIDI
// closed around it when the microphone settings ask for that.
#pragma once

#include "trainer/model/trainer_state.h"

namespace trainer {

// Opens the default wave-in device for the current drill, sets its input to Microphone and starts
// recording (the 128-byte buffer in the rhythm drill, else the detector's block). Without a device
// it returns false; when the device cannot be opened the system beeps and the input stays as it
// was; when it cannot be started the input falls back to Guitar or Piano (the Drum in the rhythm
// drill). True when the device is open.
bool openMic(TrainerState& state);
// Stops and closes the device (MIDI comes back when the settings turned it off). Safe when closed.
void closeMic(TrainerState& state);
// Queues the buffer of the current drill again after a click, a dialog or a panel held it.
void requeueBuffer(TrainerState& state);

}  // namespace trainer

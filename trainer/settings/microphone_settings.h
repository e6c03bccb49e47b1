// What the "Microphone Setup" dialog edits, and its OK. Capture is opened under these settings
// (MIDI is closed around the microphone when they say so), so a change while the microphone is the
// current drill's open input closes capture under the old settings and opens it again under the
// new ones: MIDI goes away or comes back, and the new evaluation starts from a clean buffer.
#pragma once

#include <cstdint>
#include <functional>

#include "trainer/model/trainer_state.h"

namespace trainer::settings {

struct MicrophoneSettings {
    bool byHolding = false;        // "by holding it" (else by the button, right mouse or Space)
    std::uint16_t cycles = 3;      // index 0..9 of "1".."10"
    std::uint16_t voiceRange = 3;  // 0 "Soprano" .. 5 "Bass"
    bool turnsOffMidi = false;     // "Turn off MIDI, when microphone is selected"

    bool operator==(const MicrophoneSettings&) const = default;
};

MicrophoneSettings microphoneSettingsOf(const ConfigBlock& config);

// Capture as the program switches it (closeMicrophone/openMicrophone of its ShellActions).
struct MicrophoneCapture {
    std::function<void()> close;
    std::function<bool()> open;
};

// OK: stores the settings in the configuration; when they changed while the current drill's
// microphone is open, capture is closed first (under the old settings) and opened again after.
// True when capture was reopened.
bool commitMicrophoneSettings(TrainerState& state, const MicrophoneSettings& chosen, const MicrophoneCapture& capture);

}  // namespace trainer::settings

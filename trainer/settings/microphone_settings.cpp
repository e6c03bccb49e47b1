/*
 * Reads the microphone settings out of the configuration and stores chosen ones back, restarting
 * an open capture when they differ.
 */
#include "trainer/settings/microphone_settings.h"

namespace trainer::settings {

MicrophoneSettings microphoneSettingsOf(const ConfigBlock& c) {
    MicrophoneSettings m;
    m.byHolding = c.micEvaluateByHolding != 0;
    // An index past 9 falls back to 3, which stands for "4".
    m.cycles = c.micCycles <= 9 ? c.micCycles : 3;
    m.voiceRange = c.voiceRange <= 5 ? c.voiceRange : 3;
    m.turnsOffMidi = c.micTurnsOffMidi != 0;
    return m;
}

bool commitMicrophoneSettings(TrainerState& state, const MicrophoneSettings& chosen, const MicrophoneCapture& capture) {
    // Must be worked out before the configuration is overwritten, or chosen would be compared with
    // itself.
    const bool reopen = chosen != microphoneSettingsOf(state.config) && state.usesMicrophone() && state.micOpen;
    // Closed before the settings change: closing gives MIDI back only when the old ones took it.
    if (reopen) capture.close();
    ConfigBlock& c = state.config;
    c.micEvaluateByHolding = chosen.byHolding ? 1 : 0;
    // The two flags are written as opposites; reading looks only at the holding one.
    c.micEvaluateByButton = chosen.byHolding ? 0 : 1;
    c.micCycles = chosen.cycles <= 9 ? chosen.cycles : 3;
    c.voiceRange = chosen.voiceRange <= 5 ? chosen.voiceRange : 3;
    c.micTurnsOffMidi = chosen.turnsOffMidi ? 1 : 0;
    if (!reopen) return false;
    capture.open();
    return true;
}

}  // namespace trainer::settings

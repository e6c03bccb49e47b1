// The microphone dialog's OK: the settings are stored, and a change while the microphone is the
// current drill's open input closes capture under the old settings and opens it under the new.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "trainer/settings/microphone_settings.h"

namespace trainer::settings {
namespace {

// The callbacks record the MIDI setting found in the config at the moment they run, so the log
// shows both the order of the calls and which settings each one saw. They capture this, so a Rig
// must stay where it was built.
struct Rig {
    std::unique_ptr<TrainerState> state = std::make_unique<TrainerState>();
    std::string log;
    MicrophoneCapture capture{
        [this] { log += "close(midiOff " + std::to_string(state->config.micTurnsOffMidi) + ");"; },
        [this] {
            log += "open(midiOff " + std::to_string(state->config.micTurnsOffMidi) + ");";
            return true;
        }};
};

TEST(MicrophoneDialogOk, ReopensCaptureOnlyWhenAnOpenMicrophoneSeesAChange) {
    const MicrophoneSettings before = microphoneSettingsOf(defaultConfig());
    // Each variant differs from the defaults in one field, so a change that goes unnoticed points
    // to that field.
    MicrophoneSettings midiOff = before, holding = before, cycles = before, range = before;
    midiOff.turnsOffMidi = true;
    holding.byHolding = true;
    cycles.cycles = 7;
    range.voiceRange = 0;
    // Only the MIDI case shows different numbers in its log. The others reopen with midiOff 0 on
    // both sides, because the changed field is not logged.
    const struct {
        const char* what;
        MicrophoneSettings chosen;
        InputMode mode;
        bool open;
        const char* log;
    } cases[] = {
        {"nothing changed", before, InputMode::Microphone, true, ""},
        {"MIDI turned off", midiOff, InputMode::Microphone, true, "close(midiOff 0);open(midiOff 1);"},
        {"held notes", holding, InputMode::Microphone, true, "close(midiOff 0);open(midiOff 0);"},
        {"cycles", cycles, InputMode::Microphone, true, "close(midiOff 0);open(midiOff 0);"},
        {"voice range", range, InputMode::Microphone, true, "close(midiOff 0);open(midiOff 0);"},
        {"another input", midiOff, InputMode::Piano, false, ""},
        {"the microphone chosen but not open", midiOff, InputMode::Microphone, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.state->drillType = DrillType::Intervals;
        rig.state->setCurrentMode(c.mode);
        rig.state->micOpen = c.open;
        // The return value tells whether capture was reopened, so it must be true exactly when the
        // log has text.
        EXPECT_EQ(*c.log != 0, commitMicrophoneSettings(*rig.state, c.chosen, rig.capture));
        EXPECT_EQ(c.log, rig.log);
        EXPECT_EQ(c.chosen, microphoneSettingsOf(rig.state->config)) << "the choice is stored either way";
    }
}

TEST(MicrophoneDialogOk, MidiComesBackWhenTheNewSettingsNoLongerTurnItOff) {
    Rig rig;
    rig.state->config.micTurnsOffMidi = 1;
    rig.state->drillType = DrillType::Melody;
    rig.state->setCurrentMode(InputMode::Microphone);
    rig.state->micOpen = true;
    // The choice is copied after the config was set up, so turnsOffMidi is the only difference
    // from the stored settings.
    MicrophoneSettings chosen = microphoneSettingsOf(rig.state->config);
    chosen.turnsOffMidi = false;
    EXPECT_TRUE(commitMicrophoneSettings(*rig.state, chosen, rig.capture));
    // Closing under the old settings gives MIDI back; opening under the new ones leaves it.
    EXPECT_EQ("close(midiOff 1);open(midiOff 0);", rig.log);
    EXPECT_EQ(0, rig.state->config.micTurnsOffMidi);
    // The commit writes back the whole set of settings, so a field the user did not change must
    // come through with its value.
    EXPECT_EQ(1, rig.state->config.micEvaluateByButton);
}

}  // namespace
}  // namespace trainer::settings

/*
 * Gives the dialogs their common helpers: reading and filling controls, building name lists,
 * playing a test note and resting the microphone. Control helpers work on the dialog handle passed
 * in and hold nothing themselves. Sound and repainting go through the trainer state, while the
 * microphone is opened and closed through the shell's actions.
 */
#include "trainer/settings/win/dialog_kit.h"

#include "common/file_io.h"
#include "common/midi_message.h"
#include "common/note_names.h"
#include "trainer/settings/name_lists.h"
#include "trainer/sound/note_output.h"

namespace trainer::settings {

// Relies on the group having consecutive ids; the result is an offset, so the third radio gives 2.
int checkedRadio(HWND dialog, int first, int last, int fallback) {
    for (int id = first; id <= last; ++id)
        if (isChecked(dialog, id)) return id - first;
    return fallback;
}

int comboIndex(HWND dialog, int id) { return common::win::comboSelection(item(dialog, id)); }

void fillComboList(HWND dialog, int id, const std::vector<std::string>& names, int selected) {
    HWND combo = item(dialog, id);
    common::win::fillCombo(combo, names);
    common::win::selectCombo(combo, selected);
}

std::vector<std::string> levelNames() {
    std::vector<std::string> names;
    for (auto name : kLevelNames) names.emplace_back(name);
    return names;
}

// "Random" takes index 0, so each note sits one above its place in the octave: C is 1.
std::vector<std::string> randomAndNoteNames(const ConfigBlock& config) {
    std::vector<std::string> names{"Random"};
    for (auto name : config.sharps ? common::kSharpNoteNames : common::kFlatNoteNames) names.emplace_back(name);
    return names;
}

std::vector<std::string> numberNames(int first, int last) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) names.push_back(std::to_string(n));
    return names;
}

void soundTestNote(TrainerState& state, std::uint8_t channel, int program, std::uint8_t note, std::uint8_t velocity,
                   std::uint32_t milliseconds) {
    sound::NoteOutput* out = state.noteOutput;
    if (!out) return;
    // Keeps the channel in the low four bits of the status byte, so 16 wraps to 0.
    channel &= 15;
    // A negative program skips the change and leaves the channel's current instrument.
    if (program >= 0)
        out->noteOn(common::midi::programChangeStatus(channel), static_cast<std::uint8_t>(program & 127), 0);
    out->noteOn(common::midi::noteOnStatus(channel), note, velocity);
    out->pause(milliseconds);
    out->noteOff(common::midi::noteOffStatus(channel), note, 0);
}

void repaintMainWindow(const TrainerState& state) {
    InvalidateRect(reinterpret_cast<HWND>(state.window), nullptr, TRUE);
}

std::vector<std::string> readNameList(const TrainerState& state, bool programs) {
    auto bytes = common::readFileBytes(state.folder / (programs ? kProgramNamesFile : kPercussionNamesFile), 1u << 20);
    return programs ? programNames(bytes) : percussionNames(bytes);
}

}  // namespace trainer::settings

namespace trainer::settings {

MicrophonePause::MicrophonePause(DialogTarget target) : t_(target) {
    // The decision is stored, so the destructor reopens only a microphone that was closed here,
    // whatever the state says by then.
    paused_ = t_.state.usesMicrophone() && t_.state.micOpen;
    if (paused_) t_.actions.closeMicrophone();
}

MicrophonePause::~MicrophonePause() {
    if (paused_) t_.actions.openMicrophone();
}

}  // namespace trainer::settings

/*
 * Translates between command ids, input modes and option dialogs, and gathers the results into a
 * MenuState without touching a real menu. The Input menu's entry list is the common source: it is
 * what gets shown, and it also decides which input commands a drill accepts.
 */
#include "trainer/shell/menu_model.h"

#include "trainer/shell/menu_ids.h"

namespace trainer {

std::vector<MenuEntry> inputMenuEntries(DrillType drill) {
    if (drill == DrillType::Rhythm)
        return {{IDM_INPUT_DRUM, "Drum"}, {IDM_INPUT_MICROPHONE, "&Microphone"}, {IDM_INPUT_NOTATION, "N&otation"}};
    return {{IDM_INPUT_PIANO, "&Piano"},
            {IDM_INPUT_GUITAR, "&Guitar"},
            {0, ""},
            {IDM_INPUT_MICROPHONE, "&Microphone"},
            {IDM_INPUT_NOTATION, "N&otation"},
            {0, ""},
            {IDM_INPUT_NAME, "&Name"}};
}

int inputModeCommand(DrillType drill, InputMode mode) {
    switch (mode) {
    case InputMode::Microphone: return IDM_INPUT_MICROPHONE;
    case InputMode::Name: return IDM_INPUT_NAME;
    case InputMode::Notation: return IDM_INPUT_NOTATION;
    // One mode has two menu faces: the rhythm drill shows it as Drum, the other drills as Piano.
    case InputMode::Piano: return drill == DrillType::Rhythm ? IDM_INPUT_DRUM : IDM_INPUT_PIANO;
    case InputMode::Guitar: return IDM_INPUT_GUITAR;
    }
    // Reached only by a value outside the enumeration; 0 is no command id, as separators use it.
    return 0;
}

// Looks the id up in the drill's own entries first, so the Piano command is refused in the rhythm
// drill although the switch knows it. On false, `mode` keeps its previous value.
bool inputModeForCommand(DrillType drill, int commandId, InputMode& mode) {
    for (const MenuEntry& e : inputMenuEntries(drill)) {
        // Separators carry id 0 and must not match a command id of 0.
        if (e.id == 0 || e.id != commandId) continue;
        switch (commandId) {
        case IDM_INPUT_PIANO: mode = InputMode::Piano; return true;
        case IDM_INPUT_DRUM: mode = kDrum; return true;
        case IDM_INPUT_GUITAR: mode = InputMode::Guitar; return true;
        case IDM_INPUT_MICROPHONE: mode = InputMode::Microphone; return true;
        case IDM_INPUT_NOTATION: mode = InputMode::Notation; return true;
        case IDM_INPUT_NAME: mode = InputMode::Name; return true;
        default: return false;
        }
    }
    return false;
}

MenuState menuStateFor(DrillType drill, InputMode mode, bool waveInPresent) {
    MenuState state;
    state.inputEntries = inputMenuEntries(drill);
    state.checkedInput = inputModeCommand(drill, mode);
    state.microphoneGrayed = !waveInPresent;
    state.optionIds = {IDM_OPTIONS_MELODY, IDM_OPTIONS_RHYTHM, IDM_OPTIONS_INTERVALS, IDM_OPTIONS_CHORDS};
    // Drill numbers start at 1 and array indexes at 0: drill 2 enables index 1, the Rhythm item.
    // The order of optionIds must therefore follow the numbering of DrillType.
    for (int i = 0; i < kDrillCount; ++i) state.optionEnabled[i] = (i + 1 == static_cast<int>(drill));
    return state;
}

// The current drill plays no part here; menuStateFor decides which of the four drill items is
// enabled.
std::optional<settings::OptionDialog> optionDialogForCommand(int commandId) {
    using settings::OptionDialog;
    switch (commandId) {
    case IDM_OPTIONS_GENERAL: return OptionDialog::General;
    case IDM_OPTIONS_SOUND: return OptionDialog::Sound;
    case IDM_OPTIONS_MIDI: return OptionDialog::Midi;
    case IDM_OPTIONS_MICROPHONE: return OptionDialog::Microphone;
    case IDM_OPTIONS_MELODY: return OptionDialog::Melody;
    case IDM_OPTIONS_RHYTHM: return OptionDialog::Rhythm;
    case IDM_OPTIONS_INTERVALS: return OptionDialog::Intervals;
    case IDM_OPTIONS_CHORDS: return OptionDialog::Chords;
    case IDM_CUSTOM_SCALES: return OptionDialog::ScaleEditor;
    case IDM_CUSTOM_MELODIES: return OptionDialog::MelodyEditor;
    case IDM_CUSTOM_RHYTHMS: return OptionDialog::RhythmEditor;
    case IDM_CUSTOM_CHORDS: return OptionDialog::ChordEditor;
    default: return std::nullopt;
    }
}

}  // namespace trainer

// What the main window's menus show for a drill and input mode: the items of the Input menu, the
// check mark, the greyed microphone, and which drill option item is enabled. The Win32 side only
// applies this to the real menu.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "trainer/model/trainer_types.h"
#include "trainer/settings/option_dialog.h"

namespace trainer {

struct MenuEntry {
    int id = 0;  // 0 for a separator
    std::string text;
    bool operator==(const MenuEntry&) const = default;
};

// The rhythm drill offers "Drum", "&Microphone" and "N&otation"; every other drill "&Piano",
// "&Guitar", a separator, "&Microphone", "N&otation", a separator and "&Name".
std::vector<MenuEntry> inputMenuEntries(DrillType drill);

// The command id of an input mode in a drill's Input menu.
int inputModeCommand(DrillType drill, InputMode mode);
// The input mode a command chooses, or false when the id is no input command or the drill does
// not offer it.
bool inputModeForCommand(DrillType drill, int commandId, InputMode& mode);

// The dialog an Options-menu command opens, or nothing for any other command.
std::optional<settings::OptionDialog> optionDialogForCommand(int commandId);

struct MenuState {
    std::vector<MenuEntry> inputEntries;
    int checkedInput = 0;  // command id of the current mode
    bool microphoneGrayed = false;
    // The option items of the four drills (Melody, Rhythm, Intervals, Chords) and whether each is
    // enabled: only the current drill's is.
    std::array<int, kDrillCount> optionIds{};
    std::array<bool, kDrillCount> optionEnabled{};
};

MenuState menuStateFor(DrillType drill, InputMode mode, bool waveInPresent);

}  // namespace trainer

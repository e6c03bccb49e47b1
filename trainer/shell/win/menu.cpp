// Applies the menu model to the real menu of the main window.
#include <vector>

#include "common/win/wide_text.h"
#include "trainer/shell/menu_ids.h"
#include "trainer/shell/menu_model.h"
#include "trainer/shell/win/trainer_program.h"
#include "trainer/sound/note_output.h"

namespace trainer {
namespace {

// The ids of a popup's items in order (0 for separators).
std::vector<int> itemIds(HMENU menu) {
    std::vector<int> ids;
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        UINT id = GetMenuItemID(menu, i);
        ids.push_back(id == static_cast<UINT>(-1) ? 0 : static_cast<int>(id));
    }
    return ids;
}

}  // namespace

void applyMenuState(HWND window, const TrainerState& state) {
    HMENU bar = GetMenu(window);
    if (!bar) return;
    const MenuState model = menuStateFor(state.drillType, state.currentMode(), state.waveInPresent);

    HMENU input = GetSubMenu(bar, MENU_POS_INPUT);
    if (input) {
        std::vector<int> wanted;
        for (const MenuEntry& e : model.inputEntries) wanted.push_back(e.id);
        // The rhythm drill's Input menu has other items: rebuild it when the drill asks for them.
        if (itemIds(input) != wanted) {
            while (GetMenuItemCount(input) > 0) DeleteMenu(input, 0, MF_BYPOSITION);
            for (const MenuEntry& e : model.inputEntries) {
                if (e.id == 0) AppendMenuW(input, MF_SEPARATOR, 0, nullptr);
                else AppendMenuW(input, MF_STRING, static_cast<UINT_PTR>(e.id), common::win::widenUtf8(e.text).c_str());
            }
        }
        for (const MenuEntry& e : model.inputEntries)
            if (e.id)
                CheckMenuItem(input, static_cast<UINT>(e.id),
                              MF_BYCOMMAND | (e.id == model.checkedInput ? MF_CHECKED : MF_UNCHECKED));
        EnableMenuItem(input, IDM_INPUT_MICROPHONE, MF_BYCOMMAND | (model.microphoneGrayed ? MF_GRAYED : MF_ENABLED));
    }
    for (int i = 0; i < kDrillCount; ++i)
        EnableMenuItem(bar, static_cast<UINT>(model.optionIds[i]),
                       MF_BYCOMMAND | (model.optionEnabled[i] ? MF_ENABLED : MF_GRAYED));
    // While the test runs, the File, Input and Options menus cannot be opened.
    const UINT running = state.noteOutput && state.noteOutput->testMode ? MF_GRAYED : MF_ENABLED;
    for (UINT position : {MENU_POS_FILE, MENU_POS_INPUT, MENU_POS_OPTIONS})
        EnableMenuItem(bar, position, MF_BYPOSITION | running);
    DrawMenuBar(window);
}

}  // namespace trainer

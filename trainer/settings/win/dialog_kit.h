// What every dialog of the trainer's settings shares: the state it edits, the shell's actions, the
// background colour, check and radio helpers, the standard lists (levels, note names) and the
// end of an OK (settings marked edited, main window repainted).
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/win/dialog_binding.h"
#include "common/win/list_fill.h"
#include "trainer/model/shell_actions.h"
#include "trainer/model/trainer_state.h"

namespace trainer::settings {

// The option dialogs' two backgrounds: the drill dialogs' (194,188,171) and the device dialogs'
// (158,159,170); the editors' (173,182,172).
inline constexpr COLORREF kDrillDialogColour = RGB(194, 188, 171);
inline constexpr COLORREF kDeviceDialogColour = RGB(158, 159, 170);
inline constexpr COLORREF kEditorColour = RGB(173, 182, 172);

struct DialogTarget {
    TrainerState& state;
    ShellActions& actions;
    HINSTANCE instance() const { return reinterpret_cast<HINSTANCE>(state.instance); }
};

inline HWND item(HWND dialog, int id) { return GetDlgItem(dialog, id); }
inline bool isChecked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
inline void setChecked(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }
// Checks the radio first + index of the group first..last.
inline void checkRadio(HWND dialog, int first, int last, int index) {
    CheckRadioButton(dialog, first, last, first + index);
}
// The index of the checked radio of first..last, or fallback.
int checkedRadio(HWND dialog, int first, int last, int fallback);

int comboIndex(HWND dialog, int id);  // -1 when nothing is chosen
void fillComboList(HWND dialog, int id, const std::vector<std::string>& names, int selected);
std::vector<std::string> levelNames();
// "Random" then the twelve note names of the accidentals setting.
std::vector<std::string> randomAndNoteNames(const ConfigBlock& config);
std::vector<std::string> numberNames(int first, int last);

// Sound of the dialogs' Test buttons: program change, note-on, a pause, note-off.
void soundTestNote(TrainerState& state, std::uint8_t channel, int program, std::uint8_t note, std::uint8_t velocity,
                   std::uint32_t milliseconds);

// The end of every OK: the main window repaints in full.
void repaintMainWindow(const TrainerState& state);

// The file in the trainer's working folder, read whole (nothing when missing).
std::vector<std::string> readNameList(const TrainerState& state, bool programs);

}  // namespace trainer::settings

namespace trainer::settings {

// The microphone rests while an editor is open: closed when the current drill uses it, reopened
// when the editor closes.
class MicrophonePause {
public:
    explicit MicrophonePause(DialogTarget target);
    ~MicrophonePause();
    MicrophonePause(const MicrophonePause&) = delete;
    MicrophonePause& operator=(const MicrophonePause&) = delete;

private:
    DialogTarget t_;
    bool paused_ = false;
};

}  // namespace trainer::settings

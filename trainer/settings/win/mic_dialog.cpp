// "Microphone Setup": how a sung note is evaluated, the cycles it must hold, the voice range, and
// whether MIDI is turned off while the microphone is in use. OK stores them; a change while the
// microphone is the current drill's open input closes and reopens capture through the shell
// (microphone_settings.h), which also takes MIDI away or gives it back.
#include "trainer/settings/microphone_settings.h"
#include "trainer/settings/win/dialogs.h"

namespace trainer::settings {
namespace {

enum : int { kByHolding = 102, kByButton = 103, kCycles = 104, kVoiceRange = 111, kMidiOff = 105 };

class MicrophoneDialog {
public:
    explicit MicrophoneDialog(DialogTarget target) : t_(target) {}

    INT_PTR onMessage(HWND d, UINT message, WPARAM wParam, LPARAM) {
        if (INT_PTR brush = colours_.answer(message, wParam)) return brush;
        if (message == WM_INITDIALOG) {
            common::win::centreOnScreen(d);
            const ConfigBlock& c = t_.state.config;
            checkRadio(d, kByHolding, kByButton, c.micEvaluateByHolding ? 0 : 1);
            fillComboList(d, kCycles, numberNames(1, 10), c.micCycles <= 9 ? c.micCycles : 3);
            fillComboList(d, kVoiceRange, {"Soprano", "Mezzo-Soprano", "Contralto", "Tenor", "Baritone", "Bass"},
                          c.voiceRange <= 5 ? c.voiceRange : 3);
            setChecked(d, kMidiOff, c.micTurnsOffMidi != 0);
            return TRUE;
        }
        if (message != WM_COMMAND) return FALSE;
        if (LOWORD(wParam) == IDOK) {
            commit(d);
            EndDialog(d, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(d, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }

private:
    void commit(HWND d) {
        MicrophoneSettings chosen = microphoneSettingsOf(t_.state.config);
        chosen.byHolding = isChecked(d, kByHolding) != 0;
        if (comboIndex(d, kCycles) >= 0) chosen.cycles = static_cast<std::uint16_t>(comboIndex(d, kCycles));
        if (comboIndex(d, kVoiceRange) >= 0) chosen.voiceRange = static_cast<std::uint16_t>(comboIndex(d, kVoiceRange));
        chosen.turnsOffMidi = isChecked(d, kMidiOff) != 0;
        ShellActions& actions = t_.actions;
        commitMicrophoneSettings(
            t_.state, chosen,
            {[&actions] { actions.closeMicrophone(); }, [&actions] { return actions.openMicrophone(); }});
    }

    DialogTarget t_;
    common::win::DialogColours colours_{kDeviceDialogColour};
};

}  // namespace

void runMicrophoneDialog(HWND owner, DialogTarget target) {
    MicrophoneDialog dialog(target);
    if (common::win::runModalDialog(target.instance(), L"MicDlg", owner, dialog) == IDOK)
        repaintMainWindow(target.state);
}

}  // namespace trainer::settings

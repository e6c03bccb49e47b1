// "Sound choice": the computer's and the student's instruments with their Test buttons, random
// instruments, and the volume bar. The volume is the dialog's own until OK.
#include "trainer/settings/scroll_laws.h"
#include "trainer/settings/win/dialogs.h"
#include "trainer/settings/win/scroll_action.h"
#include "trainer/sound/note_output.h"

#include "common/random_source.h"

namespace trainer::settings {
namespace {

enum : int {
    kComputerSound = 111,
    kChosenInstrument = 115,
    kRandomInstruments = 117,
    kTestComputer = 118,
    kMySound = 109,
    kTestMine = 104,
    kVolume = 107
};
constexpr std::uint8_t kMiddleC = 60;

class SoundDialog {
public:
    // The mask keeps the starting velocity within 0..127, the range of a MIDI data byte and of the
    // scroll bar: a stored volume of 200 opens the dialog at 72.
    explicit SoundDialog(DialogTarget target) : t_(target), velocity_(target.state.config.volume & 127) {}

    INT_PTR onMessage(HWND d, UINT message, WPARAM wParam, LPARAM lParam) {
        if (INT_PTR brush = colours_.answer(message, wParam)) return brush;
        switch (message) {
        case WM_INITDIALOG: init(d); return TRUE;
        case WM_HSCROLL:
            // The bar that sent the message is identified by its handle in lParam; a scroll from
            // another control is consumed without changing the volume.
            if (reinterpret_cast<HWND>(lParam) == item(d, kVolume)) {
                // The high word is a thumb position only for the two thumb codes, which is why the
                // action goes along with it.
                velocity_ = volumeAfterScroll(velocity_, scrollActionOf(wParam), static_cast<short>(HIWORD(wParam)));
                SetScrollPos(item(d, kVolume), SB_CTL, velocity_, TRUE);
            }
            return TRUE;
        case WM_COMMAND: return command(d, LOWORD(wParam));
        default: return FALSE;
        }
    }

private:
    void init(HWND d) {
        common::win::centreOnScreen(d);
        const ConfigBlock& c = t_.state.config;
        const std::vector<std::string> names = readNameList(t_.state, true);
        fillComboList(d, kComputerSound, names, c.computerProgram & 127);
        fillComboList(d, kMySound, names, c.myProgram & 127);
        checkRadio(d, kChosenInstrument, kRandomInstruments, c.randomTimbre ? 1 : 0);
        SetScrollRange(item(d, kVolume), SB_CTL, 0, 127, FALSE);
        SetScrollPos(item(d, kVolume), SB_CTL, velocity_, TRUE);
    }

    // Plays middle C with the velocity the bar shows now, so a volume can be heard before OK
    // stores it.
    void test(int program) {
        // The speaker plays no instruments: the Test buttons sound only through MIDI.
        if (!t_.state.noteOutput || !t_.state.noteOutput->useMidi) return;
        soundTestNote(t_.state, static_cast<std::uint8_t>(t_.state.config.midiChannel), program, kMiddleC,
                      static_cast<std::uint8_t>(velocity_), 300);
    }

    INT_PTR command(HWND d, int id) {
        switch (id) {
        case kTestComputer: {
            int program = comboIndex(d, kComputerSound);
            // With random instruments chosen, the list's selection gives way to a fresh draw, so
            // repeated presses can sound different instruments.
            if (!isChecked(d, kChosenInstrument)) program = static_cast<int>(random_.below(127));
            // A negative list index sounds program 0 here, whereas OK keeps the stored program in
            // that case.
            test(program < 0 ? 0 : program);
            return TRUE;
        }
        case kTestMine: {
            const int program = comboIndex(d, kMySound);
            test(program < 0 ? 0 : program);
            return TRUE;
        }
        case IDOK: {
            ConfigBlock& c = t_.state.config;
            if (comboIndex(d, kComputerSound) >= 0)
                c.computerProgram = static_cast<std::uint16_t>(comboIndex(d, kComputerSound));
            if (comboIndex(d, kMySound) >= 0) c.myProgram = static_cast<std::uint16_t>(comboIndex(d, kMySound));
            c.randomTimbre = isChecked(d, kRandomInstruments);
            // Until this point the scroll bar has changed velocity_ alone, so Cancel needs nothing
            // undone.
            c.volume = static_cast<std::uint16_t>(velocity_);
            EndDialog(d, IDOK);
            return TRUE;
        }
        case IDCANCEL: EndDialog(d, IDCANCEL); return TRUE;
        default: return FALSE;
        }
    }

    DialogTarget t_;
    common::win::DialogColours colours_{kDeviceDialogColour};
    int velocity_;
    // A generator of the dialog's own: test draws do not advance the trainer's random sequence.
    common::SeededRandom random_{GetTickCount()};
};

}  // namespace

// The dialog object can live on the stack because the modal call returns only after the dialog has
// closed. The main window is repainted only after OK, since Cancel leaves the configuration as it
// was.
void runSoundDialog(HWND owner, DialogTarget target) {
    SoundDialog dialog(target);
    if (common::win::runModalDialog(target.instance(), L"SounDlg", owner, dialog) == IDOK)
        repaintMainWindow(target.state);
}

}  // namespace trainer::settings

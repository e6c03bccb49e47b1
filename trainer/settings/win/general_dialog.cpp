// "Options - General": intro, vocal comments, auto-start, the levels in use and the accidentals.
#include "trainer/settings/win/dialogs.h"

namespace trainer::settings {
namespace {

enum : int {
    kIntro = 503,
    kVoice = 504,
    kAutoStart = 117,
    kMySelection = 119,
    kLastTest = 120,
    kSharps = 507,
    kFlats = 508
};

// Copies the configuration into the controls when the dialog opens and writes it back on IDOK.
// Nothing is stored in between, so Cancel needs no undo.
class GeneralDialog {
public:
    explicit GeneralDialog(DialogTarget target) : t_(target) {}

    INT_PTR onMessage(HWND d, UINT message, WPARAM wParam, LPARAM) {
        // A nonzero brush from the colour helper is the whole answer; other messages go on to the
        // handling below.
        if (INT_PTR brush = colours_.answer(message, wParam)) return brush;
        if (message == WM_INITDIALOG) {
            common::win::centreOnScreen(d);
            const ConfigBlock& c = t_.state.config;
            setChecked(d, kIntro, c.intro != 0);
            setChecked(d, kVoice, c.voiceComments != 0);
            setChecked(d, kAutoStart, c.autoStart != 0);
            // The last argument is the position within the radio group: 0 checks the first button
            // and 1 the second, so a nonzero setting selects kMySelection.
            checkRadio(d, kMySelection, kLastTest, c.useMySelectionLevels ? 0 : 1);
            checkRadio(d, kSharps, kFlats, c.sharps ? 0 : 1);
            return TRUE;
        }
        if (message != WM_COMMAND) return FALSE;
        if (LOWORD(wParam) == IDOK) {
            ConfigBlock& c = t_.state.config;
            c.intro = isChecked(d, kIntro);
            c.voiceComments = isChecked(d, kVoice);
            c.autoStart = isChecked(d, kAutoStart);
            c.useMySelectionLevels = isChecked(d, kMySelection);
            // Both fields are derived from the one kFlats button, so they come out opposite
            // whatever they held before.
            c.sharps = !isChecked(d, kFlats);
            c.flats = isChecked(d, kFlats);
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
    DialogTarget t_;
    common::win::DialogColours colours_{kDrillDialogColour};
};

}  // namespace

void runGeneralDialog(HWND owner, DialogTarget target) {
    GeneralDialog dialog(target);
    // The main window is repainted after OK alone, since Cancel changed nothing.
    if (common::win::runModalDialog(target.instance(), L"General", owner, dialog) == IDOK)
        repaintMainWindow(target.state);
}

}  // namespace trainer::settings

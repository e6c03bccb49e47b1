/*
 * Lets the user pick a key and tempo in a modal dialog placed at a given point. askKeyTempo builds
 * a KeyTempoDialog on the stack, runModalDialog drives its onMessage, and the answer is read from
 * chosen_ once the dialog has ended. OK passes both fields through acceptKeyTempo together with
 * the old setting; Cancel leaves chosen_ empty.
 */
#include "voxstrip/win/dialogs.h"

#include "common/win/dialog_binding.h"
#include "resources/voxstrip/voxstrip_resource.h"

#include <commctrl.h>

namespace voxstrip::win {

namespace {

class KeyTempoDialog {
public:
    KeyTempoDialog(POINT at, const KeyTempoSetting& current, double songBpm)
        : at_(at), current_(current), songBpm_(songBpm), brush_(CreateSolidBrush(kDialogBackground)) {}
    ~KeyTempoDialog() { DeleteObject(brush_); }

    INT_PTR onMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_INITDIALOG:
            SetWindowPos(dialog, nullptr, at_.x, at_.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            // The range goes in before the position, since an up-down control pulls a position
            // into its current range: -3 would become 0 under the default range of 0 to 100.
            SendDlgItemMessageW(dialog, IDC_SEMITONES_SPIN, UDM_SETRANGE32, static_cast<WPARAM>(-12), 12);
            SendDlgItemMessageW(dialog, IDC_SEMITONES_SPIN, UDM_SETPOS32, 0, current_.semitones);
            if (songBpm_ > 0.0) {
                SendDlgItemMessageW(dialog, IDC_TEMPO_SPIN, UDM_SETRANGE32, 50, 200);
                SendDlgItemMessageW(dialog, IDC_TEMPO_SPIN, UDM_SETPOS32, 0, current_.tempoPercent);
            } else {  // no beat known: the tempo cannot be changed
                SendDlgItemMessageW(dialog, IDC_TEMPO_SPIN, UDM_SETRANGE32, 0, 0);
                SetDlgItemInt(dialog, IDC_TEMPO, 0, FALSE);
                EnableWindow(GetDlgItem(dialog, IDC_TEMPO), FALSE);
            }
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                BOOL ok = FALSE;
                const int semitones = static_cast<int>(GetDlgItemInt(dialog, IDC_SEMITONES, &ok, TRUE));
                // 99 lies outside -12 to 12, so it marks a field that holds no number, where a
                // plain 0 would look like a real choice. This is settled before the tempo is read
                // because that call overwrites ok.
                const int semitonesRead = ok ? semitones : 99;
                const int tempo = static_cast<int>(GetDlgItemInt(dialog, IDC_TEMPO, &ok, FALSE));
                chosen_ = acceptKeyTempo(semitonesRead, ok ? tempo : 0, current_, songBpm_);
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            SetTextColor(reinterpret_cast<HDC>(wParam), kDialogText);
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            // Windows paints with this brush but does not free it, so it belongs to the object and
            // is deleted only after the modal dialog has ended.
            return reinterpret_cast<INT_PTR>(brush_);
        }
        (void)lParam;
        return FALSE;
    }

    std::optional<KeyTempoSetting> chosen_;

private:
    POINT at_;
    KeyTempoSetting current_;
    double songBpm_;
    HBRUSH brush_;
};

}  // namespace

std::optional<KeyTempoSetting> askKeyTempo(HINSTANCE instance, HWND owner, POINT at, const KeyTempoSetting& current,
                                           double songBpm) {
    KeyTempoDialog dialog(at, current, songBpm);
    common::win::runModalDialog(instance, MAKEINTRESOURCEW(IDD_PITCH_TEMPO), owner, dialog);
    return dialog.chosen_;
}

}  // namespace voxstrip::win

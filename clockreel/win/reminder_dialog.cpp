/*
 * Shows the reminder as a modal dialog and maps the button pressed to a ReminderChoice. The text
 * reaches WM_INITDIALOG as a pointer in lParam, which is valid because DialogBoxParamW returns
 * only after the dialog has closed.
 */
#include "clockreel/win/reminder_dialog.h"

#include "resources/clockreel/clockreel_resource.h"

namespace clockreel {

namespace {

INT_PTR CALLBACK reminderProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        // No caption is shown; the title names the window for the taskbar and for tools.
        SetWindowTextW(dialog, L"Reminder");
        SetDlgItemTextW(dialog, IDC_REMINDER_TEXT, reinterpret_cast<const wchar_t*>(lParam));
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
        // The button's id becomes the dialog's result, which showReminder() compares.
        case IDC_TURN_OFF_AND_QUIT: EndDialog(dialog, LOWORD(wParam)); return TRUE;
        default: return FALSE;
        }
    default: return FALSE;
    }
}

}  // namespace

ReminderChoice showReminder(HINSTANCE instance, HWND owner, const std::wstring& text) {
    const INT_PTR result = DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_REMINDER), owner, reminderProc,
                                           reinterpret_cast<LPARAM>(text.c_str()));
    if (result == IDOK) return ReminderChoice::Ok;
    if (result == IDC_TURN_OFF_AND_QUIT) return ReminderChoice::TurnOffAndQuit;
    // Cancel, Escape and a dialog that could not be created all end here, so a failure does not
    // turn the alarm off.
    return ReminderChoice::Change;
}

}  // namespace clockreel

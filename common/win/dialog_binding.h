// One binding between a modal dialog and the object that runs it. The object is passed with
// DialogBoxParam, kept in the dialog's DWLP_USER slot from WM_INITDIALOG on, and every later
// message goes to its member
//
//     INT_PTR onMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
//
// which returns what a dialog procedure returns (TRUE handled, FALSE default handling).
#pragma once

#include <windows.h>

namespace common::win {

template <class Dialog>
INT_PTR CALLBACK boundDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    auto* self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    // Messages before WM_INITDIALOG (WM_SETFONT) have no object yet.
    if (!self) return FALSE;
    return self->onMessage(dialog, message, wParam, lParam);
}

// Runs the dialog of the template `resource` modally; returns EndDialog's result, or -1 when the
// template could not be loaded.
template <class Dialog>
INT_PTR runModalDialog(HINSTANCE instance, const wchar_t* resource, HWND owner, Dialog& dialog) {
    return DialogBoxParamW(instance, resource, owner, &boundDialogProc<Dialog>, reinterpret_cast<LPARAM>(&dialog));
}

// Creates the modeless dialog of the template `resource`, bound the same way; a child of parent
// when the template has WS_CHILD, else owned by it. Returns the dialog, or null when it could not
// be made.
template <class Dialog>
HWND createModelessDialog(HINSTANCE instance, const wchar_t* resource, HWND parent, Dialog& dialog) {
    return CreateDialogParamW(instance, resource, parent, &boundDialogProc<Dialog>, reinterpret_cast<LPARAM>(&dialog));
}

// Moves a window to the middle of the screen without changing its size.
void centreOnScreen(HWND window);

// A solid brush for a dialog's background and its static texts, and the WM_CTLCOLOR* answer that
// uses it: static texts are drawn transparent in black.
class DialogColours {
public:
    explicit DialogColours(COLORREF colour) : brush_(CreateSolidBrush(colour)) {}
    ~DialogColours() { DeleteObject(brush_); }
    DialogColours(const DialogColours&) = delete;
    DialogColours& operator=(const DialogColours&) = delete;
    // For WM_CTLCOLORDLG, WM_CTLCOLORSTATIC and WM_CTLCOLORBTN: the brush, or 0 for other messages.
    INT_PTR answer(UINT message, WPARAM dc) const;
    HBRUSH brush() const { return brush_; }

private:
    HBRUSH brush_;
};

}  // namespace common::win

/*
 * Centres windows on the primary screen and answers the colour messages of dialogs with one shared
 * brush.
 */
#include "common/win/dialog_binding.h"

namespace common::win {

void centreOnScreen(HWND window) {
    RECT r;
    if (!GetWindowRect(window, &r)) return;
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    // A 400 pixel window on a 1920 pixel screen starts at 760; one wider than the screen gets a
    // negative left edge.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR DialogColours::answer(UINT message, WPARAM dc) const {
    switch (message) {
    case WM_CTLCOLORDLG: return reinterpret_cast<INT_PTR>(brush_);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        HDC hdc = reinterpret_cast<HDC>(dc);
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, RGB(0, 0, 0));
        // Windows takes the brush from the dialog procedure's own return value for these messages.
        return reinterpret_cast<INT_PTR>(brush_);
    }
    default: return 0;
    }
}

}  // namespace common::win

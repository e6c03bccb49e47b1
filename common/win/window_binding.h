// One binding between a window and the object that runs it, the window's counterpart of
// boundDialogProc in dialog_binding.h. The object is passed as CreateWindowEx's last argument,
// kept in the window's GWLP_USERDATA slot from WM_NCCREATE on, and every later message goes to
// its member
//
//     LRESULT onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
//
// which returns what a window procedure returns.
#pragma once

#include <windows.h>

namespace common::win {

template <class Window>
LRESULT CALLBACK boundWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages before WM_NCCREATE (WM_GETMINMAXINFO) have no object yet.
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return self->onMessage(window, message, wParam, lParam);
}

}  // namespace common::win

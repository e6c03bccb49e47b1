#include "clockreel/win/video_screen.h"

#include "common/win/dialog_binding.h"
#include "media/win/media_graph.h"
#include "resources/clockreel/clockreel_resource.h"

namespace clockreel {

bool VideoScreen::create(HINSTANCE instance, HWND clock, VideoWindowListener& listener) {
    listener_ = &listener;
    window_ = common::win::createModelessDialog(instance, MAKEINTRESOURCEW(IDD_VIDEO_SCREEN), clock, *this);
    if (!window_) return false;
    // Found by its number among the clock's controls, like every other part of the clock.
    SetWindowLongPtrW(window_, GWLP_ID, IDD_VIDEO_SCREEN);
    return true;
}

void VideoScreen::setOutline(HRGN outline) {
    if (!window_ || !outline) return;
    // The window takes over the region it is given, so it gets a copy of its own.
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(shape, outline, nullptr, RGN_COPY);
    if (!SetWindowRgn(window_, shape, FALSE)) DeleteObject(shape);
}

void VideoScreen::show(const PixelRect& place, const std::wstring& title) {
    if (!window_) return;
    SetWindowTextW(window_, title.c_str());
    SetWindowPos(window_, HWND_TOP, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void VideoScreen::hide() {
    if (window_) ShowWindow(window_, SW_HIDE);
}

INT_PTR VideoScreen::onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: window_ = window; return FALSE;
    case media::win::kGraphEventMessage: listener_->graphEventArrived(); return TRUE;
    case WM_SIZE: listener_->videoScreenResized(LOWORD(lParam), HIWORD(lParam)); return TRUE;
    case WM_CTLCOLORDLG: return reinterpret_cast<INT_PTR>(black_);  // between the frames, and before the first
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) {
            listener_->videoWindowClosed();
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

}  // namespace clockreel

/*
 * Drives the full-screen video dialog and the time drawn over it. create() comes first, because
 * the other methods work on its window_ and the message handler uses its clock and listener. To
 * play, the owner calls show(), places the video in videoArea(), calls keepTimeInFront() and then
 * startTime(); hide() ends both the timer and the display. Clicks, closing and graph events are
 * only passed to the listener, which decides what happens.
 */
#include "clockreel/win/full_screen_video_window.h"

#include "common/win/dialog_binding.h"
#include "media/win/media_graph.h"
#include "resources/clockreel/clockreel_resource.h"

#include <cwchar>

namespace clockreel {

namespace {

constexpr UINT_PTR kTimeTimer = 1;
constexpr UINT kTimeMs = 1000;
constexpr COLORREF kTimeColour = RGB(40, 160, 255);

}  // namespace

// The clock and listener are stored before the dialog exists, since messages can arrive during its
// creation. Both are kept as pointers and must outlive the window.
bool FullScreenVideoWindow::create(HINSTANCE instance, HWND owner, const WallClock& clock,
                                   VideoWindowListener& listener) {
    clock_ = &clock;
    listener_ = &listener;
    window_ = common::win::createModelessDialog(instance, MAKEINTRESOURCEW(IDD_FULL_SCREEN_VIDEO), owner, *this);
    return window_ != nullptr;
}

void FullScreenVideoWindow::show(const std::wstring& title) {
    if (!window_) return;
    SetWindowTextW(window_, title.c_str());
    // These metrics describe the primary monitor, so the window covers that one.
    SetWindowPos(window_, HWND_TOP, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), SWP_SHOWWINDOW);
    bringToFront();
}

void FullScreenVideoWindow::bringToFront() {
    // A hidden window stays hidden, which is why show() makes it visible before calling this.
    if (!window_ || !IsWindowVisible(window_)) return;
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window_);
}

// A client rectangle starts at 0, 0, so right and bottom are its width and height; without a
// window all four are 0.
RECT FullScreenVideoWindow::videoArea() const {
    RECT client{};
    if (window_) GetClientRect(window_, &client);
    return client;
}

void FullScreenVideoWindow::keepTimeInFront() {
    // The video's window is a sibling of the time; clipped by its siblings, it leaves the time alone.
    SetWindowPos(GetDlgItem(window_, IDC_FULL_SCREEN_TIME), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void FullScreenVideoWindow::startTime() {
    if (!window_) return;
    // The first WM_TIMER comes a full second after SetTimer, so the time is written here first.
    showTime();
    SetTimer(window_, kTimeTimer, kTimeMs, nullptr);
}

void FullScreenVideoWindow::hide() {
    if (!window_) return;
    KillTimer(window_, kTimeTimer);
    ShowWindow(window_, SW_HIDE);
}

void FullScreenVideoWindow::showTime() {
    const CivilTime now = toCivil(clock_->now());
    wchar_t text[16];
    std::swprintf(text, 16, L"%02d:%02d:%02d", now.hour, now.minute, now.second);
    HWND time = GetDlgItem(window_, IDC_FULL_SCREEN_TIME);
    SetWindowTextW(time, text);
    // No erase is asked for because drawTime() fills the whole background itself, which avoids
    // flicker.
    InvalidateRect(time, nullptr, FALSE);
}

void FullScreenVideoWindow::drawTime(const DRAWITEMSTRUCT& item) const {
    FillRect(item.hDC, &item.rcItem, black_);
    wchar_t text[16] = {};
    GetWindowTextW(item.hwndItem, text, 16);
    const int height = item.rcItem.bottom - item.rcItem.top;
    // The font takes the height of the control, so the digits grow with it.
    common::win::GdiObject<HFONT> font(CreateFontW(height, 0, 0, 0, FW_THIN, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                                   OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                                   VARIABLE_PITCH | FF_SWISS, L"Arial"));
    // Declared after the font and therefore destroyed before it: a font must not be deleted while
    // it is selected.
    common::win::Selection useFont(item.hDC, font.get());
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, kTimeColour);
    RECT box = item.rcItem;
    DrawTextW(item.hDC, text, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

INT_PTR FullScreenVideoWindow::onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Set here as well, so that messages handled before createModelessDialog returns find the
    // window.
    case WM_INITDIALOG: window_ = window; return FALSE;
    case media::win::kGraphEventMessage: listener_->graphEventArrived(); return TRUE;
    case WM_TIMER:
        if (wParam == kTimeTimer) showTime();
        return TRUE;
    case WM_DRAWITEM: drawTime(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_CTLCOLORDLG:
    // For colour messages a dialog procedure returns the brush itself as its result.
    case WM_CTLCOLORSTATIC: return reinterpret_cast<INT_PTR>(black_);
    case WM_LBUTTONDOWN:  // on the window, or on the video and drained here
        listener_->videoWindowClosed();
        return TRUE;
    case WM_COMMAND:
        // The close box, as a dialog reads it.
        if (LOWORD(wParam) == IDCANCEL) {
            listener_->videoWindowClosed();
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

}  // namespace clockreel

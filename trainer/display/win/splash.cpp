/*
 * Shows a small topmost window for a fixed time before the program's main window exists. The
 * SplashBox constructor registers the class, then creates, shows and paints the window, and the
 * destructor removes it. showSplash holds such a box while it runs a short message loop of its
 * own, in which splashProc repaints the window from constants alone, without any shared state.
 */
#include "trainer/display/win/splash.h"

#include "trainer/display/win/canvas.h"

#include "common/win/gdi_guard.h"

#include <mmsystem.h>

namespace trainer::display {

namespace {

constexpr int kWidth = 250;
constexpr int kHeight = 300;

constexpr FontStyle kFirstLineFont{L"Helv", 36, 18, FW_NORMAL, true};
constexpr FontStyle kSecondLineFont{L"Times New Roman", 72, 18, FW_BOLD};
constexpr FontStyle kSubtitleFont{L"Helv", 24, 9, FW_THIN};
constexpr Rgb kNavy{0, 0, 128};

// The colours before pal.bin is read: a grey-blue ramp in steps of 20 for the bevels, the box
// colour, the subtitle colour and a dark outline colour.
ScreenColours splashColours() {
    ScreenColours c;
    for (int i = 0; i < 7; ++i) {
        // The last step is 6 * 20 = 120, which makes the lightest entry 166, 183, 200, so no
        // channel overflows its byte.
        const auto step = static_cast<std::uint8_t>(20 * i);
        c.palette[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(46 + step),
                                                  static_cast<std::uint8_t>(63 + step),
                                                  static_cast<std::uint8_t>(80 + step)};
    }
    c.fixed[0] = {194, 191, 153};
    c.fixed[1] = {106, 123, 140};
    c.fixed[2] = {36, 43, 70};
    return c;
}

void paintSplash(HDC dc) {
    const ScreenColours colours = splashColours();
    const Painter p(dc, colours);
    const Rect box = Rect::xywh(0, 0, kWidth, kHeight);
    const int left = 0, top = 0;
    p.fill(box, p.fixed(1));
    p.bevel(box, BevelVariant::TwoPixel, 6);
    p.bevel(box.inset(5, 5), BevelVariant::OnePixel, 6);
    constexpr UINT kCentred = TA_CENTER | TA_BASELINE;
    // The name on two lines: "Au" in italics, "RELON" in large capitals, each with its shadow.
    p.text(left + 124, top + 37, "Au", kFirstLineFont, kNavy, kCentred);
    p.text(left + 120, top + 30, "Au", kFirstLineFont, kWhite, kCentred);
    p.text(left + 126, top + 107, "RELON", kSecondLineFont, kBlack, kCentred);
    p.text(left + 124, top + 105, "RELON", kSecondLineFont, kWhite, kCentred);
    // The third pass, in the box colour, lies between the other two: black shows one pixel to the
    // lower right and white one to the upper left, which makes the letters look raised.
    p.text(left + 125, top + 106, "RELON", kSecondLineFont, p.fixed(1), kCentred);
    p.text(left + 125, top + 172, "Aurelon Deluxe", kSubtitleFont, p.fixed(0), kCentred);
}

LRESULT CALLBACK splashProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        common::win::PaintSession paint(window);
        paintSplash(paint.get());
        return 0;
    }
    // Says the background is dealt with: paintSplash fills the whole box, so erasing first would
    // just add flicker.
    if (message == WM_ERASEBKGND) return 1;
    return DefWindowProcW(window, message, wParam, lParam);
}

constexpr wchar_t kClassName[] = L"Aurelon splash";

}  // namespace

SplashBox::SplashBox() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW wc{};
    wc.lpfnWndProc = splashProc;
    wc.hInstance = instance;
    wc.lpszClassName = kClassName;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassW(&wc);  // fails harmlessly when a second box registers it again
    // On a screen 1920 pixels wide this gives (1920 - 250) / 2 = 835.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kClassName, L"", WS_POPUP, left, top, kWidth, kHeight,
                              nullptr, nullptr, instance, nullptr);
    // Without a window the object stays empty, and the destructor then has nothing to destroy.
    if (!window_) return;
    // The box appears without taking the focus from the active window.
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    // Sends the first WM_PAINT straight to splashProc, so the box is drawn before any message loop
    // runs.
    UpdateWindow(window_);
}

SplashBox::~SplashBox() {
    if (window_) DestroyWindow(window_);
}

void showSplash() {
    SplashBox box;
    // 700 ms on the multimedia clock, painting the box again should anything cover it.
    const DWORD start = timeGetTime();
    // The unsigned difference stays right even if the clock wraps round to zero during the wait.
    for (DWORD elapsed = 0; elapsed < 700; elapsed = timeGetTime() - start) {
        // Just paint and sent messages are taken out, so keyboard and mouse input stays queued for
        // later.
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT | PM_QS_SENDMESSAGE)) DispatchMessageW(&m);
        // Sleeps until such a message arrives or the time is up: after 250 ms it waits at most 450
        // more. The loop condition keeps elapsed below 700, so the subtraction cannot wrap.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 700 - elapsed, QS_PAINT | QS_SENDMESSAGE);
    }
}

}  // namespace trainer::display

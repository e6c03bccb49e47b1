// The trainer's window: 400 x 220 client pixels with a caption, painted from the statistics and the
// view state (tempotrue/window_layout.h says where), and four children: the Metronome button (a
// push-like check box that shows whether the click runs), the tempo box, "?" and "Pitch Test".
#include "common/win/gdi_guard.h"
#include "common/win/plain_drawing.h"
#include "common/win/wide_text.h"
#include "common/win/window_binding.h"
#include "resources/tempotrue/tempotrue_resource.h"
#include "tempotrue/intro.h"
#include "tempotrue/win/tempotrue_app.h"
#include "tempotrue/window_layout.h"

#include <windowsx.h>

#include <cstdio>

namespace tempotrue::win {

namespace {

using common::win::drawTextLine;
using common::win::fillSolid;
using common::win::GdiObject;
using common::win::Selection;

// input.cpp sets and kills the slider timer through its own constant of the same name. onMessage
// compares against this one, so the two values must stay equal and differ from the intro timer's.
constexpr UINT_PTR kSliderTimer = 1;
constexpr UINT_PTR kIntroTimer = 2;

constexpr COLORREF kBackground = RGB(64, 72, 86);
constexpr COLORREF kLabel = RGB(220, 226, 234);
constexpr COLORREF kBand = RGB(214, 220, 228);
constexpr COLORREF kBandText = RGB(24, 30, 40);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kYellow = RGB(255, 230, 40);

// Bright and dark colour of each lamp: green in the centre, yellow beside it, red elsewhere.
struct LampColours {
    COLORREF lit, dark;
};
LampColours lampColours(unsigned lamp) {
    if (lamp == kCentreLamp) return {RGB(40, 240, 80), RGB(12, 70, 24)};
    if (lamp + 1 == kCentreLamp || lamp == kCentreLamp + 1) return {RGB(255, 230, 40), RGB(84, 76, 12)};
    return {RGB(255, 48, 32), RGB(84, 20, 16)};
}

RECT toRect(const Rect& r) { return {r.x, r.y, r.right(), r.bottom()}; }

GdiObject<HFONT> makeFont(int height, int weight, const wchar_t* face) {
    // A negative height asks for the character height rather than the cell height, which would
    // include the internal leading.
    return GdiObject<HFONT>(CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                        DEFAULT_PITCH | FF_SWISS, face));
}

void disc(HDC dc, int cx, int cy, int radius, COLORREF inside, COLORREF edge) {
    GdiObject<HBRUSH> brush(CreateSolidBrush(inside));
    GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, edge));
    // The selections are declared after the brush and pen, so they are destroyed before them. GDI
    // objects must not be deleted while selected into a device context, so keep this order.
    Selection useBrush(dc, brush.get());
    Selection usePen(dc, pen.get());
    // Ellipse leaves out the right and bottom edges of its box. The extra pixel makes the disc
    // symmetric: radius 6 covers cx - 6 to cx + 6.
    Ellipse(dc, cx - radius, cy - radius, cx + radius + 1, cy + radius + 1);
}

void drawStrip(HDC dc, const ViewState& view, HFONT introFont) {
    const Rect strip = displayStrip();
    {
        // The inner block ends both selections before the text and the marker are drawn.
        GdiObject<HBRUSH> black(CreateSolidBrush(kBlack));
        GdiObject<HPEN> edge(CreatePen(PS_SOLID, 1, RGB(30, 34, 40)));
        Selection useBrush(dc, black.get());
        Selection usePen(dc, edge.get());
        RoundRect(dc, strip.x, strip.y, strip.right(), strip.bottom(), kStripCorner, kStripCorner);
    }
    if (view.introText) drawTextLine(dc, toRect(strip), kIntroText, introFont, kYellow, DT_CENTER | DT_VCENTER);
    if (view.markerShown) {
        const int x = view.lastHit.marker;
        // This band is narrower than the centre lamp's 190 to 210, so a hit can be on target with
        // a white marker. At tempo 80 the yellow marker covers intervals of 737 to 758 ms.
        const bool centre = x >= 197 && x <= 201;
        GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, centre ? kYellow : kWhite));
        Selection usePen(dc, pen.get());
        MoveToEx(dc, x, centre ? kCentreMarkerTop : kMarkerTop, nullptr);
        // LineTo does not draw its end point, so one more pixel is needed to reach kMarkerBottom.
        LineTo(dc, x, kMarkerBottom + 1);
    }
}

void drawLamps(HDC dc, const ViewState& view) {
    for (unsigned lamp = 0; lamp < kLampCount; ++lamp) {
        // A lamp lights for the last hit or for the intro, and the two can overlap while the intro
        // runs. The shift binds tighter than the mask, so this tests bit number lamp.
        const bool lit = (view.lampLit && view.lastHit.lamp == lamp) || (view.introLamps >> lamp & 1u);
        const LampColours colours = lampColours(lamp);
        const int radius = lamp == kCentreLamp ? kCentreLampRadius : kLampRadius;
        disc(dc, lampCentreX(lamp), kLampCentreY, radius, lit ? colours.lit : colours.dark, RGB(16, 18, 22));
    }
}

void drawSlider(HDC dc, const TempoSlider& slider) {
    RECT track = toRect(sliderTrack());
    fillSolid(dc, track, RGB(40, 46, 56));
    DrawEdge(dc, &track, EDGE_SUNKEN, BF_RECT);
    RECT groove{track.left + 8, track.top + 11, track.right - 8, track.top + 14};
    fillSolid(dc, groove, RGB(20, 22, 26));
    // The thumb is drawn last so that it covers the groove beneath it.
    RECT thumb = toRect(slider.thumb());
    fillSolid(dc, thumb, RGB(196, 202, 212));
    DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT);
}

void drawBand(HDC dc, const Steadiness& stats, HFONT font) {
    const Rect band = statisticsBand();
    // The band is there only while there are hits to report.
    fillSolid(dc, toRect(band), stats.total ? kBand : kBackground);
    if (!stats.total) return;
    const BandLines lines = bandLines(stats);
    drawTextLine(dc, {band.x, kBandFirstLineY, band.right(), kBandFirstLineY + 14}, common::win::widenUtf8(lines.hits),
                 font, kBandText, DT_CENTER | DT_TOP);
    drawTextLine(dc, {band.x, kBandSecondLineY, band.right(), kBandSecondLineY + 14},
                 common::win::widenUtf8(lines.runs), font, kBandText, DT_CENTER | DT_TOP);
}

}  // namespace

// Returns false when the class or the window cannot be made. The controls must exist before the
// window is shown: gaining the focus leads to showClickState, which uses the Metronome button.
// UpdateWindow then forces the first paint, and that starts the intro.
bool TempotrueApp::createWindow(int show) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = common::win::boundWindowProc<TempotrueApp>;
    wc.hInstance = instance_;
    wc.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(IDI_TEMPOTRUE));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = nullptr;  // everything is painted
    wc.lpszClassName = kWindowClass;
    if (!RegisterClassExW(&wc)) return false;

    // WS_CLIPCHILDREN keeps the parent's full-window painting off the buttons and the tempo box.
    // Without a sizing frame or a maximize box the fixed layout holds.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    RECT frame{0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    // AdjustWindowRectEx moves the left and top edges below zero to make room for the frame, so
    // the outer size is the difference of the edges.
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    window_ =
        CreateWindowExW(0, kWindowClass, kWindowTitle, style, x, y, width, height, nullptr, nullptr, instance_, this);
    if (!window_) return false;
    createControls();
    ShowWindow(window_, show);
    UpdateWindow(window_);
    SetFocus(window_);
    return true;
}

void TempotrueApp::createControls() {
    controlFont_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const auto child = [&](const wchar_t* cls, const wchar_t* caption, DWORD style, const Rect& r, int id) {
        // For a child window the menu argument carries the control's id, which comes back in the
        // low word of WM_COMMAND's wParam.
        HWND control = CreateWindowExW(0, cls, caption, WS_CHILD | WS_VISIBLE | style, r.x, r.y, r.width, r.height,
                                       window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont_), FALSE);
        return control;
    };
    // BS_CHECKBOX does not change its own check mark on a click. showClickState sets it from the
    // click's real state, so a refused start leaves the button up.
    metronomeButton_ =
        child(L"BUTTON", L"Metronome", BS_CHECKBOX | BS_PUSHLIKE, metronomeButton(), IDC_METRONOME_BUTTON);
    tempoBox_ = child(L"STATIC", L"", SS_CENTER | SS_CENTERIMAGE | WS_BORDER, tempoBox(), IDC_TEMPO_BOX);
    child(L"BUTTON", L"?", BS_PUSHBUTTON, helpButton(), IDC_HELP_BUTTON);
    child(L"BUTTON", L"Pitch Test", BS_PUSHBUTTON, pitchTestButton(), IDC_PITCH_TEST_BUTTON);
    showTempo();
}

// Called whenever the slider's offset changes. Only the track needs repainting, since the thumb
// stays within it, and the tempo box redraws itself when its text is set.
void TempotrueApp::showTempo() {
    wchar_t shown[8];
    std::swprintf(shown, 8, L"%3u", slider_.tempo());
    SetWindowTextW(tempoBox_, shown);
    RECT track = toRect(sliderTrack());
    InvalidateRect(window_, &track, FALSE);
}

void TempotrueApp::showClickState() {
    SendMessageW(metronomeButton_, BM_SETCHECK, click_.clickOn() ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Invalidates the strip, the lamps and the statistics band, and leaves the slider between them
// alone. No erase is asked for, because paint covers the background itself.
void TempotrueApp::redrawHitArea() {
    RECT area{0, 0, kClientWidth, kLampCentreY + kCentreLampRadius + 2};
    InvalidateRect(window_, &area, FALSE);
    RECT band = toRect(statisticsBand());
    InvalidateRect(window_, &band, FALSE);
    // The lamp shows now, while the key is down, not when the queue next falls idle.
    UpdateWindow(window_);
}

// Draws the whole scene into an off-screen bitmap and copies only the dirty part to the window, so
// half-drawn states never show.
void TempotrueApp::paint() {
    common::win::PaintSession session(window_);
    HDC target = session.get();
    common::win::MemoryDC canvas(target);
    // The bitmap is made from the window's context, not the memory one: a new memory context holds
    // a monochrome bitmap, and one compatible with it would have no colours.
    GdiObject<HBITMAP> image(CreateCompatibleBitmap(target, kClientWidth, kClientHeight));
    Selection useImage(canvas.get(), image.get());
    HDC dc = canvas.get();

    GdiObject<HFONT> labelFont = makeFont(12, FW_NORMAL, L"Arial");
    GdiObject<HFONT> introFont = makeFont(14, FW_BOLD, L"Arial");
    RECT all{0, 0, kClientWidth, kClientHeight};
    // A new bitmap's contents are undefined, so the fill must come before everything else.
    fillSolid(dc, all, kBackground);
    drawStrip(dc, view_, introFont.get());
    drawLamps(dc, view_);
    const int labelTop = kLampCentreY + kCentreLampRadius + 2;
    drawTextLine(dc, {kEarlyLabelX - 30, labelTop, kEarlyLabelX + 30, labelTop + 14}, L"Early", labelFont.get(), kLabel,
                 DT_CENTER | DT_TOP);
    drawTextLine(dc, {kLateLabelX - 30, labelTop, kLateLabelX + 30, labelTop + 14}, L"Late", labelFont.get(), kLabel,
                 DT_CENTER | DT_TOP);
    drawTextLine(dc, {92, 114, 170, 128}, L"Tempo", labelFont.get(), kLabel, DT_RIGHT | DT_TOP);
    drawSlider(dc, slider_);
    drawBand(dc, stats_, labelFont.get());

    const RECT& dirty = session.dirty();
    BitBlt(target, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, dc, dirty.left, dirty.top,
           SRCCOPY);
}

// Runs after paint has returned, so the invalidation here asks for a new paint instead of being
// cleared by the one in progress. The flag keeps later paints from starting the intro again.
void TempotrueApp::firstPaint() {
    firstPaintDone_ = true;
    view_.introText = true;
    openMidiIn();
    introIndex_ = 0;
    const IntroStep step = introStep(0);
    view_.introLamps = step.litLamps;
    InvalidateRect(window_, nullptr, FALSE);
    SetTimer(window_, kIntroTimer, step.waitMs, nullptr);
}

// A window timer repeats at a fixed interval, but the steps wait 30, 100 or 50 ms. Each tick
// therefore kills the timer and arms it with the new step's wait; after the last step it stays
// off.
void TempotrueApp::introTick() {
    KillTimer(window_, kIntroTimer);
    const IntroStep step = introStep(++introIndex_);
    view_.introLamps = step.litLamps;
    // Only the row of lamps changes between steps, so the strip with the intro text is left alone.
    RECT lamps{0, kLampCentreY - kCentreLampRadius - 1, kClientWidth, kLampCentreY + kCentreLampRadius + 2};
    InvalidateRect(window_, &lamps, FALSE);
    if (!step.last) SetTimer(window_, kIntroTimer, step.waitMs, nullptr);
}

LRESULT TempotrueApp::onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        // WM_CREATE arrives before CreateWindowExW returns, so the handle is stored here for
        // whatever runs in the meantime.
        window_ = window;
        stats_ = startSteadiness(timeGetTime());
        // A missing MIDI output only causes a beep. Returning 0 lets the creation go on; -1 would
        // destroy the window.
        if (!click_.open()) MessageBeep(MB_OK);
        return 0;
    case WM_PAINT:
        paint();
        if (!firstPaintDone_) firstPaint();
        return 0;
    // A nonzero result tells Windows that the background is done, which avoids a flash before
    // paint fills the client area.
    case WM_ERASEBKGND: return 1;
    // Colours the tempo box. The returned brush fills its background, and being a stock object it
    // needs no deletion.
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, RGB(120, 250, 140));
        SetBkColor(dc, kBlack);
        return reinterpret_cast<LRESULT>(GetStockObject(BLACK_BRUSH));
    }
    case WM_KEYDOWN: keyDown(wParam); return 0;
    case WM_KEYUP: keyUp(wParam); return 0;
    case MM_MIM_DATA: midiIn(static_cast<std::uint32_t>(lParam)); return 0;
    case WM_LBUTTONDOWN: mousePress(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
    // GET_X_LPARAM keeps the sign. While the mouse is captured it can move left of the window, and
    // a negative x must reach the slider as such to clamp at the lowest tempo.
    case WM_MOUSEMOVE: mouseMove(GET_X_LPARAM(lParam)); return 0;
    case WM_LBUTTONUP: mouseRelease(); return 0;
    case WM_CAPTURECHANGED:
        // Losing the capture to another window ends the drag as a button release would.
        // ReleaseCapture inside mouseRelease also leads here, but sliderHeld_ is already false by
        // then, so the nested call returns at once.
        if (reinterpret_cast<HWND>(lParam) != window_) mouseRelease();
        return 0;
    case WM_TIMER:
        if (wParam == kSliderTimer) sliderTick();
        if (wParam == kIntroTimer) introTick();
        return 0;
    case WM_COMMAND:
        // The low word is the id given in createControls. Other notifications from the controls
        // are ignored.
        if (HIWORD(wParam) == BN_CLICKED) command(LOWORD(wParam));
        return 0;
    case WM_SETFOCUS: focusGained(reinterpret_cast<HWND>(wParam)); return 0;
    case WM_KILLFOCUS:
        // The key-up of a key held while the focus goes never comes here: it must not block the
        // hits that follow the return.
        keyDown_ = false;
        return 0;
    case WM_DESTROY:
        shutDown();
        PostQuitMessage(0);
        return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace tempotrue::win

/*
 * Turns a static control into a clock face: a subclass procedure takes over its timer and paint
 * messages, while digits_ decides which glyphs are drawn where. The one-second timer compares the
 * clock with lastRead_; a changed second goes to the digits, restarts the roll timer and is passed
 * to the owner's handler. The roll timer then steps the digits and repaints until step() returns
 * false. attach() has to come before start(), which may be called again to fit a new control size.
 */
#include "clockreel/win/time_display.h"

#include "common/win/gdi_guard.h"
#include "common/win/plain_drawing.h"

#include <commctrl.h>

namespace clockreel {

namespace {

constexpr UINT_PTR kSecondTimer = 1;
constexpr UINT_PTR kRollTimer = 2;
constexpr UINT kSecondMs = 1000;
constexpr UINT kRollStepMs = 5;  // the system rounds this up to its own timer resolution
constexpr UINT_PTR kSubclassId = 1048;

constexpr COLORREF kBackground = RGB(194, 201, 153);
constexpr COLORREF kDigits = RGB(40, 13, 13);
constexpr COLORREF kAlarmBackground = RGB(255, 0, 0);
constexpr COLORREF kAlarmDigits = RGB(255, 255, 255);

// DrawTextW honours DT_BOTTOM and DT_VCENTER only together with DT_SINGLELINE, which paint() adds.
UINT alignFlags(GlyphAlign align) {
    switch (align) {
    case GlyphAlign::Bottom: return DT_BOTTOM;
    case GlyphAlign::Top: return DT_TOP;
    default: return DT_VCENTER;
    }
}

}  // namespace

// Keeps the addresses of this object and of the clock, so neither may move or go away while the
// control exists.
void TimeDisplay::attach(HWND control, const WallClock& clock, SecondHandler onSecond) {
    control_ = control;
    clock_ = &clock;
    onSecond_ = std::move(onSecond);
    SetWindowSubclass(control_, subclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void TimeDisplay::start() {
    if (!control_) return;
    RECT client{};
    GetClientRect(control_, &client);
    lastRead_ = clock_->now();
    const CivilTime t = toCivil(lastRead_);
    digits_.start(client.right, client.bottom, t.hour, t.minute, t.second);
    // Setting a timer under an id already in use replaces it, so repeated starts never pile up
    // timers.
    SetTimer(control_, kSecondTimer, kSecondMs, nullptr);
    SetTimer(control_, kRollTimer, kRollStepMs, nullptr);
    InvalidateRect(control_, nullptr, FALSE);
}

void TimeDisplay::stop() {
    if (!control_) return;
    KillTimer(control_, kSecondTimer);
    KillTimer(control_, kRollTimer);
}

void TimeDisplay::setAlarmColours(bool alarm) {
    if (alarm == alarmColours_) return;
    alarmColours_ = alarm;
    InvalidateRect(control_, nullptr, FALSE);
}

void TimeDisplay::onTimer(UINT_PTR id) {
    if (id == kSecondTimer) {
        const LocalSeconds now = clock_->now();
        // Ticks are not aligned with the clock's seconds. A tick that finds the same second does
        // nothing; one that finds 12:00:09 after 12:00:07 reports just :09, so the handler can't
        // count on seeing every second.
        if (now != lastRead_) {
            lastRead_ = now;
            const CivilTime t = toCivil(now);
            digits_.newSecond(t.hour, t.minute, t.second);
            SetTimer(control_, kRollTimer, kRollStepMs, nullptr);
            if (onSecond_) onSecond_(now);
        }
    } else if (id == kRollTimer) {
        if (!digits_.step()) KillTimer(control_, kRollTimer);
        // Also runs after the timer is killed, so the digits' final position gets drawn.
        InvalidateRect(control_, nullptr, FALSE);
    }
}

void TimeDisplay::paint() {
    common::win::PaintSession session(control_);
    RECT client{};
    GetClientRect(control_, &client);
    if (client.right <= 0 || client.bottom <= 0) return;

    // Drawn whole into a memory picture and copied in one piece, so the display never flickers
    // and never needs its background erased.
    common::win::MemoryDC memory(session.get());
    // Made from the window's context: a new memory context holds a monochrome bitmap, and a canvas
    // compatible with that would lose the colours.
    common::win::GdiObject<HBITMAP> canvas(CreateCompatibleBitmap(session.get(), client.right, client.bottom));
    if (!memory || !canvas) return;
    common::win::Selection useCanvas(memory.get(), canvas.get());

    common::win::fillSolid(memory.get(), client, alarmColours_ ? kAlarmBackground : kBackground);
    common::win::GdiObject<HFONT> font(CreateFontW(client.bottom, 0, 0, 0, FW_THIN, FALSE, FALSE, FALSE,
                                                   DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                                                   ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Arial"));
    // Declared after the font, so it is destroyed first; GDI can't delete an object still selected
    // into a context.
    common::win::Selection useFont(memory.get(), font.get());
    SetBkMode(memory.get(), TRANSPARENT);
    SetTextColor(memory.get(), alarmColours_ ? kAlarmDigits : kDigits);

    for (const GlyphDraw& g : digits_.paint()) {
        // Clipped to the cell's height, so the rolling digits vanish at its top and bottom; a
        // glyph a little wider than its cell may use a pixel or two of its neighbours' margin.
        const int saved = SaveDC(memory.get());
        // Intersecting can only shrink the clip region, so without the save and restore around
        // each glyph the next cell would be cut to its overlap with this one.
        IntersectClipRect(memory.get(), g.clip.left - 2, g.clip.top, g.clip.right + 2, g.clip.bottom);
        RECT box{g.box.left, g.box.top, g.box.right, g.box.bottom};
        const wchar_t text[2] = {static_cast<wchar_t>(g.glyph), L'\0'};
        DrawTextW(memory.get(), text, 1, &box, DT_CENTER | DT_SINGLELINE | DT_NOCLIP | alignFlags(g.align));
        RestoreDC(memory.get(), saved);
    }
    BitBlt(session.get(), 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY);
}

LRESULT CALLBACK TimeDisplay::subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR data) {
    auto* self = reinterpret_cast<TimeDisplay*>(data);
    switch (message) {
    case WM_TIMER: self->onTimer(wParam); return 0;
    case WM_PAINT: self->paint(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_NCDESTROY:
        // The last message the control gets: timers and subclass go here, then the message still
        // travels on to the original procedure.
        self->stop();
        RemoveWindowSubclass(window, subclassProc, kSubclassId);
        break;
    default: break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace clockreel

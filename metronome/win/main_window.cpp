// The metronome's window: a borderless popup painted region by region (metronome/window_layout.h
// says where), with one child, the owner-drawn song button in the middle of the dial.
#include "beatclock/tickdll/beat_clock_record.h"
#include "common/win/bitmap.h"
#include "common/win/gdi_guard.h"
#include "common/win/picture_button.h"
#include "common/win/plain_drawing.h"
#include "common/win/window_binding.h"
#include "metronome/tempo.h"
#include "metronome/win/dialogs.h"
#include "metronome/win/metronome_app.h"
#include "resources/metronome/metronome_resource.h"

#include <windowsx.h>

#include <array>
#include <cstdio>

namespace metronome::win {

namespace {

using common::win::drawTextLine;
using common::win::fillSolid;
using common::win::GdiObject;
using common::win::Selection;

// The timer id onMessage() passes on to the engine as a repeat tick; WM_TIMER with another id is
// swallowed.
constexpr UINT_PTR kRepeatTimer = 1;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kPanel = RGB(74, 78, 86);
constexpr COLORREF kPanelEdge = RGB(120, 126, 136);
constexpr COLORREF kFace = RGB(168, 172, 180);
constexpr COLORREF kFacePressed = RGB(112, 116, 124);
constexpr COLORREF kText = RGB(20, 22, 26);
constexpr COLORREF kLightText = RGB(236, 238, 242);

RECT toRect(const Rect& r) { return {r.x, r.y, r.right(), r.bottom()}; }

// The negated height asks for a character height; a positive value would mean the cell height,
// which includes internal leading and gives smaller letters.
GdiObject<HFONT> makeFont(int height, int weight, const wchar_t* face = L"Tahoma") {
    return GdiObject<HFONT>(CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                        DEFAULT_PITCH | FF_SWISS, face));
}

// The edge is drawn before the rectangle is shifted, so a pressed button moves its label by one
// pixel while its frame stays put. An empty label skips the text, which lets arrow() and
// noteButton() pass a null font and draw their own content.
void button(HDC dc, const Rect& area, bool pressed, const std::wstring& label, HFONT font) {
    RECT r = toRect(area);
    fillSolid(dc, r, pressed ? kFacePressed : kFace);
    DrawEdge(dc, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    if (pressed) OffsetRect(&r, 1, 1);
    if (!label.empty()) drawTextLine(dc, r, label, font, pressed ? kLightText : kText, DT_CENTER | DT_VCENTER);
}

// The selections are declared after the brush and pen, so they are destroyed first and the objects
// are out of the device context before they are deleted. Keep that order here and in the other
// drawing functions.
void circle(HDC dc, int x0, int y0, int x1, int y1, COLORREF inside, COLORREF edge) {
    GdiObject<HBRUSH> brush(CreateSolidBrush(inside));
    GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, edge));
    Selection useBrush(dc, brush.get());
    Selection usePen(dc, pen.get());
    Ellipse(dc, x0, y0, x1, y1);
}

// A lit lamp gets a small white highlight near its upper left, on top of the coloured disc.
void light(HDC dc, const Rect& area, bool lit, COLORREF on, COLORREF off) {
    circle(dc, area.x, area.y, area.right(), area.bottom(), lit ? on : off, RGB(20, 20, 20));
    if (lit) circle(dc, area.x + 3, area.y + 3, area.x + 6, area.y + 6, RGB(255, 255, 255), RGB(255, 255, 255));
}

void counter(HDC dc, const Rect& area, unsigned value, HFONT font) {
    RECT r = toRect(area);
    fillSolid(dc, r, RGB(14, 22, 16));
    DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
    drawTextLine(dc, r, std::to_wstring(value), font, RGB(120, 250, 140), DT_CENTER | DT_VCENTER);
}

// A triangle 6 pixels wide and 12 high around the button's centre. For the right arrow the tip is
// at cx + 3 and the base at cx - 3; the left one swaps the signs. A press shifts the centre by the
// same pixel that button() uses for labels.
void arrow(HDC dc, const Rect& area, bool pressed, bool right) {
    button(dc, area, pressed, L"", nullptr);
    const int cx = area.x + area.width / 2 + (pressed ? 1 : 0);
    const int cy = area.y + area.height / 2 + (pressed ? 1 : 0);
    POINT points[3] = {{cx + (right ? 3 : -3), cy}, {cx + (right ? -3 : 3), cy - 6}, {cx + (right ? -3 : 3), cy + 6}};
    GdiObject<HBRUSH> brush(CreateSolidBrush(kText));
    GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, kText));
    Selection useBrush(dc, brush.get());
    Selection usePen(dc, pen.get());
    Polygon(dc, points, 3);
}

// Without a bitmap just the empty button is drawn. The strike-through for an unusable unit is
// display only: press() hands the unit to the engine either way.
void noteButton(HDC dc, const Rect& area, bool pressed, bool usable, HBITMAP note) {
    button(dc, area, pressed, L"", nullptr);
    if (!note) return;
    common::win::MemoryDC source(dc);
    Selection useNote(source.get(), note);
    const int shift = pressed ? 1 : 0;
    // Black on white: ANDed onto the face, only the note darkens it.
    BitBlt(dc, area.x + shift, area.y + shift, 20, 24, source.get(), 0, 0, SRCAND);
    if (!usable) {
        RECT r = toRect(area);
        InflateRect(&r, -3, -3);
        GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, RGB(150, 40, 40)));
        Selection usePen(dc, pen.get());
        MoveToEx(dc, r.left, r.bottom, nullptr);
        LineTo(dc, r.right, r.top);
    }
}

void dial(HDC dc, unsigned value) {
    const Rect area = dialArea();
    circle(dc, area.x, area.y, area.right(), area.bottom(), RGB(44, 46, 52), RGB(140, 146, 156));
    circle(dc, area.x + 8, area.y + 8, area.right() - 8, area.bottom() - 8, RGB(60, 63, 70), RGB(30, 31, 35));
    GdiObject<HPEN> tick(CreatePen(PS_SOLID, 1, RGB(170, 176, 186)));
    Selection usePen(dc, tick.get());
    // Twelve marks, 30 apart. Those at 90, 180, 270 and 360 pass 50 instead of 54 for the inner
    // end and so come out longer.
    for (unsigned mark = 30; mark <= 360; mark += 30) {
        const Point outer = dialPoint(mark, 58);
        const Point inner = dialPoint(mark, mark % 90 == 0 ? 50 : 54);
        MoveToEx(dc, outer.x, outer.y, nullptr);
        LineTo(dc, inner.x, inner.y);
    }
    const Point p = dialPoint(value, 46);
    // Ellipse leaves out the right and bottom edges of its box, so -5 and +6 give an 11-pixel knob
    // centred on the point.
    circle(dc, p.x - 5, p.y - 5, p.x + 6, p.y + 6, RGB(255, 170, 40), RGB(90, 50, 10));
}

}  // namespace

// Registers the class, creates the window, loads the pictures and adds the song button, in that
// order, as each step uses an earlier one. Returns false when the class or the main window cannot
// be made. The window is created without WS_VISIBLE, so showing it is a separate step.
bool MetronomeApp::createWindow(int) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    // With this style the second of two quick clicks arrives as WM_LBUTTONDBLCLK. onMessage()
    // treats it like WM_LBUTTONDOWN, so fast clicking on a button counts each press.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = common::win::boundWindowProc<MetronomeApp>;
    wc.hInstance = instance_;
    wc.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(IDI_METRONOME));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = kWindowClass;
    if (!RegisterClassExW(&wc)) return false;

    // These metrics describe the primary monitor, so the window is centred there.
    const int x = (GetSystemMetrics(SM_CXSCREEN) - kWindowWidth) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - kWindowHeight) / 2;
    // WS_EX_APPWINDOW gives the popup a taskbar button. The last argument reaches the window
    // procedure with the creation messages, which are sent before this call returns and thus
    // before window_ is assigned here.
    window_ = CreateWindowExW(WS_EX_APPWINDOW, kWindowClass, kWindowTitle, WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, x, y,
                              kWindowWidth, kWindowHeight, nullptr, nullptr, instance_, this);
    if (!window_) return false;

    // Same order as the beat units (half note 0, thirty-second 4), because paint() picks a picture
    // by unit index.
    static constexpr int kNotes[] = {IDB_NOTE_HALF, IDB_NOTE_QUARTER, IDB_NOTE_8, IDB_NOTE_16, IDB_NOTE_32};
    for (std::size_t i = 0; i < 5; ++i) pictures_.notes[i] = common::win::loadBitmapResource(instance_, kNotes[i]);
    pictures_.songIdleUp = common::win::loadBitmapResource(instance_, IDB_SONG_IDLE_UP);
    pictures_.songIdleDown = common::win::loadBitmapResource(instance_, IDB_SONG_IDLE_DOWN);
    pictures_.songPlayUp = common::win::loadBitmapResource(instance_, IDB_SONG_PLAY_UP);
    pictures_.songPlayDown = common::win::loadBitmapResource(instance_, IDB_SONG_PLAY_DOWN);

    const Rect b = songButton();
    // For a child window the menu argument carries the control id, by which WM_COMMAND and
    // WM_DRAWITEM recognise this button.
    CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, b.x, b.y, b.width, b.height, window_,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_SONG_BUTTON)), instance_, nullptr);
    return true;
}

// Draws the whole window from view_ and the engine's sound mode into an off-screen bitmap, then
// copies the part that needs repainting, so no half-drawn state shows. It changes no state: to
// alter the picture, change view_ and invalidate the area.
void MetronomeApp::paint() {
    common::win::PaintSession session(window_);
    HDC target = session.get();
    common::win::MemoryDC canvas(target);
    // Made compatible with the window's context, not with the canvas: a new memory context holds a
    // monochrome bitmap, and a match for that would lose the colours.
    GdiObject<HBITMAP> image(CreateCompatibleBitmap(target, kWindowWidth, kWindowHeight));
    Selection useImage(canvas.get(), image.get());
    HDC dc = canvas.get();

    GdiObject<HFONT> small = makeFont(11, FW_NORMAL);
    GdiObject<HFONT> label = makeFont(12, FW_BOLD);
    GdiObject<HFONT> digits = makeFont(19, FW_BOLD, L"Arial");
    GdiObject<HFONT> tempo = makeFont(12, FW_BOLD);

    RECT all{0, 0, kWindowWidth, kWindowHeight};
    fillSolid(dc, all, kBlack);
    // Starts at y = 26, which leaves a black strip above it for the title and the minimise and
    // close spots.
    RECT panel{2, 26, kWindowWidth - 2, kWindowHeight - 2};
    fillSolid(dc, panel, kPanel);
    {
        GdiObject<HPEN> edge(CreatePen(PS_SOLID, 1, kPanelEdge));
        Selection usePen(dc, edge.get());
        // RoundRect also fills with the current brush; the null brush limits it to the outline and
        // keeps the panel colour.
        Selection noFill(dc, GetStockObject(NULL_BRUSH));
        RoundRect(dc, panel.left, panel.top, panel.right, panel.bottom, 8, 8);
    }
    RECT title{8, 4, 130, 22};
    drawTextLine(dc, title, L"Metronome", small.get(), kLightText, DT_LEFT | DT_VCENTER);

    // Minimise and close spots.
    {
        GdiObject<HPEN> pen(CreatePen(PS_SOLID, 2, kLightText));
        Selection usePen(dc, pen.get());
        const Rect m = minimiseSpot();
        MoveToEx(dc, m.x + 1, m.bottom() - 2, nullptr);
        LineTo(dc, m.right() - 1, m.bottom() - 2);
        const Rect c = closeSpot();
        MoveToEx(dc, c.x + 1, c.y + 1, nullptr);
        LineTo(dc, c.right() - 2, c.bottom() - 2);
        MoveToEx(dc, c.right() - 2, c.y + 1, nullptr);
        LineTo(dc, c.x + 1, c.bottom() - 2);
    }

    light(dc, leftLight(), view_.leftLit, RGB(235, 40, 40), RGB(80, 22, 22));
    light(dc, rightLight(), view_.rightLit, RGB(40, 220, 70), RGB(20, 70, 28));
    counter(dc, barCounter(), view_.bars, digits.get());
    counter(dc, beatCounter(), view_.beat, digits.get());

    // True for the one button being held. Regions with a single button are asked for with index 0.
    // Signature and unit buttons also look pressed while they are the current choice, so there the
    // two conditions are joined.
    auto held = [&](Region region, unsigned index) { return view_.held.region == region && view_.held.index == index; };
    // Indexes 0 to 3 are captioned 1 to 4; index 4 shows the irregular meter's label in the
    // smaller font.
    for (unsigned i = 0; i < 5; ++i) {
        const std::wstring caption = i < 4 ? std::to_wstring(i + 1) : view_.irregularLabel;
        button(dc, signatureButton(i), view_.signature == i || held(Region::Signature, i), caption,
               i < 4 ? label.get() : small.get());
    }
    // In wave mode the units shorter than a quarter note are struck through: units 0 and 1 stay
    // plain, 2 to 4 get the line.
    const bool wave = engine_.soundMode() == beatclock::kSoundWave;
    for (unsigned i = 0; i < 5; ++i)
        noteButton(dc, beatUnitButton(i), view_.unit == i || held(Region::BeatUnit, i), !wave || i <= kQuarterUnit,
                   pictures_.notes[i].get());

    // Widening character by character is enough because the line holds only digits, blanks and the
    // ASCII tempo names; dial 100 gives "100  Andante".
    const std::string line = metronome::tempoLine(view_.dial);
    drawTextLine(dc, toRect(tempoLine()), std::wstring(line.begin(), line.end()), tempo.get(), kLightText,
                 DT_CENTER | DT_VCENTER);
    arrow(dc, slowerButton(), held(Region::Slower, 0), false);
    arrow(dc, fasterButton(), held(Region::Faster, 0), true);
    dial(dc, view_.dial);

    button(dc, startStopButton(), held(Region::StartStop, 0), view_.running ? L"Stop" : L"Start", label.get());
    button(dc, helpButton(), held(Region::Help, 0), L"?", label.get());
    button(dc, settingsButton(), held(Region::Settings, 0), L"Settings", label.get());

    const RECT& dirty = session.dirty();
    BitBlt(target, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, dc, dirty.left, dirty.top,
           SRCCOPY);
}

// Begins a press from mouse or keyboard: marks the button as held, asks for its repaint and runs
// the actions that belong to the press itself. Each press needs a later release(), which clears
// the mark and stops a tempo step.
void MetronomeApp::press(Hit hit, bool) {
    view_.held = hit;
    invalidate(hit.region == Region::Signature   ? signatureButton(hit.index)
               : hit.region == Region::BeatUnit  ? beatUnitButton(hit.index)
               : hit.region == Region::Slower    ? slowerButton()
               : hit.region == Region::Faster    ? fasterButton()
               : hit.region == Region::StartStop ? startStopButton()
               : hit.region == Region::Help      ? helpButton()
               : hit.region == Region::Settings  ? settingsButton()
                                                 : Rect{});
    // Start/stop, signature, unit and tempo steps act at once. Settings, help, minimise and close
    // wait for release(), so sliding off before letting go cancels them.
    switch (hit.region) {
    case Region::StartStop: engine_.toggle(); break;
    case Region::Signature: engine_.setSignature(hit.index); break;
    case Region::BeatUnit: engine_.setBeatUnit(hit.index); break;
    case Region::Slower: engine_.pressStep(-1); break;
    case Region::Faster: engine_.pressStep(+1); break;
    default: break;
    }
}

// Ends the press begun by press(). act says whether the actions that wait for the release may run;
// it is false for keys, for a lost capture and for a pointer let go elsewhere.
void MetronomeApp::release(bool act) {
    // Copied and cleared before any action, because a dialog opened below runs its own message
    // loop, and messages handled meanwhile must not find a button still held.
    const Hit hit = view_.held;
    view_.held = {};
    heldKey_.reset();
    InvalidateRect(window_, nullptr, FALSE);
    switch (hit.region) {
    case Region::Slower:
    // Done whatever act says: the press started the step, so it has to be ended even when the
    // pointer has left the button.
    case Region::Faster: engine_.releaseStep(); break;
    case Region::Settings:
        if (act) openSettings();
        break;
    case Region::Help:
        if (act) openAbout();
        break;
    case Region::Minimise:
        if (act) ShowWindow(window_, SW_MINIMIZE);
        break;
    case Region::Close:
        // Posted rather than sent, so the window is destroyed after the current mouse message has
        // been dealt with.
        if (act) PostMessageW(window_, WM_CLOSE, 0, 0);
        break;
    default: break;
    }
}

void MetronomeApp::openSettings() {
    runSettingsDialog(window_, *this);
    SetFocus(window_);
}

void MetronomeApp::openSongs() {
    runSongDialog(window_, *this);
    // Clicking the song button gives that child the focus, and key messages go to the focused
    // window. Taking it back makes the shortcut keys work again.
    SetFocus(window_);
}

void MetronomeApp::openAbout() {
    runAboutDialog(window_, instance_);
    SetFocus(window_);
}

// Mouse input takes one of two paths: the dial uses dialHeld_ and talks to the engine directly,
// the other buttons go through press() and release(). heldKey_ marks a press that came from the
// keyboard, which the mouse-up and capture cases leave alone. Cases that break instead of
// returning fall through to the default window procedure.
LRESULT MetronomeApp::onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case beatclock::BEAT_FIRST:
    case beatclock::BEAT_OTHER: engine_.onBeatMessage(message, wParam, static_cast<std::intptr_t>(lParam)); return 0;
    // For this message lParam points to the header of the buffer that has finished playing.
    case MM_WOM_DONE: waves_.finished(reinterpret_cast<WAVEHDR*>(lParam)); return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer) engine_.repeatTick();
        return 0;
    case WM_PAINT: paint(); return 0;
    // Claims the background is erased. paint() covers the whole client area, so a black fill
    // beforehand would just flicker.
    case WM_ERASEBKGND: return 1;
    // The position comes in screen coordinates, while hitTest() is used with client coordinates
    // elsewhere. Answering HTCAPTION makes Windows drag the window by that region although it has
    // no real title bar; the rest is reported as client area and gets ordinary mouse messages.
    case WM_NCHITTEST: {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(window, &p);
        if (hitTest(p.x, p.y).region == Region::Caption) return HTCAPTION;
        return HTCLIENT;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const int x = GET_X_LPARAM(lParam);
        const int y = GET_Y_LPARAM(lParam);
        const Hit hit = hitTest(x, y);
        // Takes the focus back from the song button, if it has it, so the keys reach this window.
        SetFocus(window);
        if (hit.region == Region::Dial) {
            // With the capture held, moves and the button-up arrive even when the pointer leaves
            // the window, so a turn of the dial can go on outside it.
            SetCapture(window);
            dialHeld_ = true;
            engine_.pressDial(dialValueAt(x, y));
        } else if (hit.region != Region::None && hit.region != Region::Caption && hit.region != Region::SongButton) {
            SetCapture(window);
            press(hit, false);
        }
        return 0;
    }
    case WM_MOUSEMOVE:
        // Captured positions can be negative, left of or above the window; the GET_X_LPARAM and
        // GET_Y_LPARAM macros keep the sign.
        if (dialHeld_ && (wParam & MK_LBUTTON))
            engine_.dragDial(dialValueAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return 0;
    case WM_LBUTTONUP: {
        const Hit at = hitTest(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        // Giving the capture back sends WM_CAPTURECHANGED at once; that one is ours, not a loss.
        releasingCapture_ = true;
        ReleaseCapture();
        releasingCapture_ = false;
        if (dialHeld_) {
            dialHeld_ = false;
            engine_.releaseDial();
        } else if (view_.held.region != Region::None && !heldKey_) {
            // Region and index must both match. Pressing Settings and letting go over Help does
            // neither, while Start has already acted on the press.
            release(at == view_.held);
        }
        return 0;
    }
    // lParam is the window gaining the capture. This window taking it again is not a loss, hence
    // the comparison below.
    case WM_CAPTURECHANGED:
        // Capture taken away mid-press (a dialog, another window): let go without acting.
        if (!releasingCapture_ && reinterpret_cast<HWND>(lParam) != window) {
            if (dialHeld_) {
                dialHeld_ = false;
                engine_.releaseDial();
            } else if (view_.held.region != Region::None && !heldKey_) {
                release(false);
            }
        }
        return 0;
    case WM_KEYDOWN: {
        if (lParam & (1 << 30)) return 0;  // the keyboard's own auto-repeat: the buttons repeat themselves
        // One press at a time: a second key is ignored while a button or the dial is held, so
        // heldKey_ keeps naming the first key and its key-up still finds it.
        if (view_.held.region != Region::None || dialHeld_) return 0;
        const unsigned vk = static_cast<unsigned>(wParam);
        std::optional<Hit> hit;
        // The key codes of the top-row digits equal their characters, so '3' gives index 2. The
        // number pad has codes of its own, handled next.
        if (vk >= '1' && vk <= '5') hit = Hit{Region::Signature, vk - '1'};
        if (vk >= VK_NUMPAD1 && vk <= VK_NUMPAD5) hit = Hit{Region::Signature, vk - VK_NUMPAD1};
        if (vk == VK_LEFT || vk == VK_DOWN) hit = Hit{Region::Slower, 0};
        if (vk == VK_UP || vk == VK_RIGHT) hit = Hit{Region::Faster, 0};
        if (vk == VK_SPACE) hit = Hit{Region::StartStop, 0};
        if (hit) {
            // Set before press() to mark the hold as the keyboard's; it then lasts until this same
            // key comes up.
            heldKey_ = vk;
            press(*hit, true);
        }
        return 0;
    }
    case WM_KEYUP:
        // False is enough here: the regions reachable by key have acted on the press, and
        // release() ends a tempo step regardless. The key-up of a different key is ignored.
        if (heldKey_ && *heldKey_ == wParam) release(false);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_SONG_BUTTON && HIWORD(wParam) == BN_CLICKED) openSongs();
        return 0;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlID != IDC_SONG_BUTTON) break;
        common::win::PictureButtonLook look;
        // The picture is chosen at drawing time, so a change of songPlaying shows once the button
        // is redrawn. pictures_ keeps ownership; look just borrows the handles.
        look.released = view_.songPlaying ? pictures_.songPlayUp.get() : pictures_.songIdleUp.get();
        look.pressed = view_.songPlaying ? pictures_.songPlayDown.get() : pictures_.songIdleDown.get();
        common::win::drawPictureButton(item, look);
        return TRUE;
    }
    // DestroyWindow sends WM_DESTROY before it returns, so the shutdown below runs within this
    // call.
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_DESTROY:
        // The window handle is still valid during WM_DESTROY, so shutDown() comes here, before the
        // quit message that ends the message loop.
        shutDown();
        PostQuitMessage(0);
        return 0;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace metronome::win

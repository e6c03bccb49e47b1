// The first paint's show (trainer/display/win/display_hooks.h): the intro on the window, or the greeting
// alone, then the drill's instruction. The sequence itself is intro_sequence.h; this is its stage:
// GDI drawing on the window, notes through NoteOutput, and waits on the multimedia clock that
// watch the message queue for what ends the intro.
#include "common/midi_message.h"
#include "trainer/display/win/display_hooks.h"

#include "trainer/display/intro_sequence.h"
#include "trainer/display/screen_layout.h"
#include "trainer/display/win/greeting_paint.h"
#include "trainer/display/win/keyboard_paint.h"
#include "trainer/display/win/splash.h"
#include "trainer/display/win/trainer_view.h"
#include "trainer/sound/note_output.h"

#include "common/win/gdi_guard.h"

#include <mmsystem.h>

#include <algorithm>

namespace trainer {

namespace {

using display::IntroWait;

constexpr display::FontStyle kTickerFont{L"Pica", 32, 7, FW_NORMAL, false, true};
constexpr display::Rect kStage{110, 10, 591, 296};
constexpr display::Rect kEllipse{275, 72, 315, 101};
constexpr int kPictureLeft = 240;
constexpr int kPictureResource = 101;

// What in the queue ends a wait. The queue is only looked at, except for the left click, which
// the intro takes; everything else is handled by the window once the intro is over.
IntroWait pendingEnd(HWND window, bool paintEnds) {
    MSG m;
    if (PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) return IntroWait::Closing;
    if (PeekMessageW(&m, window, WM_CLOSE, WM_CLOSE, PM_NOREMOVE)) return IntroWait::Closing;
    // The close box, Alt+F4 and the system menu's Close reach the window as these.
    if (PeekMessageW(&m, window, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, PM_NOREMOVE))
        return m.wParam == HTCLOSE ? IntroWait::Closing : IntroWait::Clicked;
    if (PeekMessageW(&m, window, WM_SYSKEYDOWN, WM_SYSKEYDOWN, PM_NOREMOVE))
        return m.wParam == VK_F4 ? IntroWait::Closing : IntroWait::Clicked;
    if (PeekMessageW(&m, window, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_NOREMOVE))
        return (m.wParam & 0xFFF0) == SC_CLOSE ? IntroWait::Closing : IntroWait::Clicked;
    if (PeekMessageW(&m, window, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) return IntroWait::Clicked;
    if (paintEnds && GetUpdateRect(window, nullptr, FALSE)) return IntroWait::Repaint;
    return IntroWait::Elapsed;
}

// The greeting alone ends early only for closing.
IntroWait pendingClose(HWND window, bool) {
    MSG m;
    if (PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) return IntroWait::Closing;
    if (PeekMessageW(&m, window, WM_CLOSE, WM_CLOSE, PM_NOREMOVE)) return IntroWait::Closing;
    return IntroWait::Elapsed;
}

// Waits on the multimedia clock until the time is up or `ends` finds something in the queue.
IntroWait waitWatching(HWND window, int milliseconds, bool paintEnds, IntroWait (*ends)(HWND, bool)) {
    const DWORD start = timeGetTime();
    for (;;) {
        // The thread's own messages (no window) keep moving: nothing of the window is handled.
        MSG m;
        while (PeekMessageW(&m, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE)) DispatchMessageW(&m);
        if (const IntroWait end = ends(window, paintEnds); end != IntroWait::Elapsed) return end;
        const DWORD elapsed = timeGetTime() - start;
        if (elapsed >= static_cast<DWORD>(milliseconds)) return IntroWait::Elapsed;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(milliseconds) - elapsed, QS_ALLINPUT);
    }
}

class WindowIntroStage final : public display::IntroStage {
public:
    WindowIntroStage(HWND window, TrainerState& state)
        : window_(window),
          s_(state),
          display_(*state.display),
          dc_(window),
          painter_(dc_.get(), display_.colours, GetModuleHandleW(nullptr)) {}

    int tickerWidth() const {
        const display::Rect strip = display::instructionStrip();
        const int character = std::max(1, painter_.textWidth("M", kTickerFont));
        return (strip.right - strip.left - 8) / character;
    }

    void programChange(int channel, int program) override {
        send(common::midi::programChangeStatus(channel), program, 0, true);
    }
    void noteOn(int channel, int note, int velocity) override {
        send(common::midi::noteOnStatus(channel), note, velocity, true);
    }
    void noteOff(int channel, int note) override { send(common::midi::noteOffStatus(channel), note, 0, false); }

    void clearStage() override { painter_.fill(kStage, display::kBlack); }
    void showPicture(int top) override { painter_.blitAt(MAKEINTRESOURCEW(kPictureResource), {kPictureLeft, top}); }
    void showKeyboards(display::IntroKeyboards which) override {
        const auto view = display::makeKeyboardView(
            which == display::IntroKeyboards::Small ? display::kKeyboardIntroFirst : display::kKeyboardIntroSecond);
        display::drawKeyboard(painter_, view);
        if (which == display::IntroKeyboards::Small) {
            // The bar across the top of the small keyboard's case.
            const int top = view.top - view.frameTop;
            painter_.fill({view.left - view.frameSide, top - 12, view.right + view.frameSide, top}, painter_.fixed(1));
        }
    }
    void showDrillArea() override {
        const auto view = display::mainScreenView(s_);
        display::followInputSurface(display_, view.area.drill, view.area.mode);
        display::redrawDrillArea(dc_.get(), display_, view.area);
        keysShown_ = view.area.mode == InputMode::Piano;
        const display::Rect strip = display::instructionStrip();
        painter_.fill(strip, display::kBlack);
        painter_.text(350, strip.bottom - 17, "- Click Mouse To Continue -", display::kInstructionFont,
                      painter_.fixed(9), TA_CENTER | TA_TOP);
    }
    void showKey(int midiNote, bool pressed) override {
        if (!keysShown_) return;  // the melody drill answered otherwise shows no keyboard
        const auto key = display::keyForPitch(display_.keyboard, midiNote);
        if (!key) return;
        if (pressed) display::drawKeyDown(painter_, display_.keyboard, *key);
        else display::drawKeyUp(painter_, display_.keyboard, *key);
    }
    void showTicker(const std::string& window) override {
        const display::Rect strip = display::instructionStrip();
        painter_.text(strip.left + 7, strip.top + 7, window, kTickerFont, painter_.fixed(11), TA_LEFT | TA_TOP,
                      display::kBlack);
    }
    void showEllipse() override { painter_.ellipse(kEllipse, display::kLightGrey, display::kLightGrey); }
    void showGreeting(bool highlighted) override { display::drawGreeting(painter_, highlighted); }

    IntroWait wait(int milliseconds, bool paintEnds) override {
        return waitWatching(window_, milliseconds, paintEnds, pendingEnd);
    }

private:
    void send(std::uint8_t status, int data1, int data2, bool on) {
        if (!s_.noteOutput) return;
        const auto d1 = static_cast<std::uint8_t>(data1 & 0x7F);
        const auto d2 = static_cast<std::uint8_t>(data2 & 0x7F);
        if (on) s_.noteOutput->noteOn(status, d1, d2);
        else s_.noteOutput->noteOff(status, d1, d2);
    }

    HWND window_;
    TrainerState& s_;
    display::DisplayState& display_;
    common::win::ClientDC dc_;
    display::Painter painter_;
    bool keysShown_ = false;
};

// The greeting's stage when there is no intro: the same drawing and waits, and no sound.
class GreetingStage final : public display::IntroStage {
public:
    GreetingStage(HWND window, display::DisplayState& display)
        : window_(window), dc_(window), painter_(dc_.get(), display.colours) {}
    void programChange(int, int) override {}
    void noteOn(int, int, int) override {}
    void noteOff(int, int) override {}
    void clearStage() override {}
    void showPicture(int) override {}
    void showKeyboards(display::IntroKeyboards) override {}
    void showDrillArea() override {}
    void showKey(int, bool) override {}
    void showTicker(const std::string&) override {}
    void showEllipse() override {}
    void showGreeting(bool highlighted) override { display::drawGreeting(painter_, highlighted); }
    IntroWait wait(int milliseconds, bool) override { return waitWatching(window_, milliseconds, false, pendingClose); }

private:
    HWND window_;
    common::win::ClientDC dc_;
    display::Painter painter_;
};

display::MainScreenView redrawDrillArea(HWND window, TrainerState& s) {
    const auto view = display::mainScreenView(s);
    common::win::ClientDC dc(window);
    display::followInputSurface(*s.display, view.area.drill, view.area.mode);
    display::redrawDrillArea(dc.get(), *s.display, view.area);
    return view;
}

}  // namespace

void showSplash() { display::showSplash(); }

bool playFirstPaintShow(HWND window, TrainerState& s) {
    if (!s.display) return true;
    bool open = true;
    if (s.config.intro != 0 && s.drillType == DrillType::Melody) {
        WindowIntroStage stage(window, s);
        display::IntroSettings settings;
        settings.channel = s.config.midiChannel & 0x0F;
        settings.midi = s.noteOutput && s.noteOutput->useMidi != 0;
        settings.tickerWidth = stage.tickerWidth();
        s.introPlaying = true;
        open = display::runIntro(stage, settings).end != display::IntroEnd::Closed;
        s.introPlaying = false;
    } else {
        redrawDrillArea(window, s);
        GreetingStage stage(window, *s.display);
        open = display::runGreeting(stage);
    }
    if (!open) return false;
    // The drill area and its instruction at once; the next paint (the whole window) takes away
    // what the intro left around them.
    const auto view = redrawDrillArea(window, s);
    common::win::ClientDC dc(window);
    const display::InstructionContext context{view.area.drill, view.area.mode, view.area.createTask,
                                              view.area.testRunning};
    display::showInstruction(dc.get(), *s.display, context, view.pcSpeaker, false);
    InvalidateRect(window, nullptr, FALSE);
    return true;
}

}  // namespace trainer

// The steadiness trainer's program: its one window, the MIDI devices behind the click control and
// the hits, and the click's clock record shared with tempotrue.dll. One instance per desktop (a
// second start finds the window by its class and leaves).
#pragma once

#include "beatclock/tempotruedll/click_record.h"
#include "tempotrue/click_control.h"
#include "tempotrue/hit_timing.h"
#include "tempotrue/steadiness.h"
#include "tempotrue/tempo_slider.h"

#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <vector>

namespace tempotrue::win {

inline constexpr wchar_t kWindowClass[] = L"Tempotrue";
inline constexpr wchar_t kWindowTitle[] = L"Tempotrue";
inline constexpr wchar_t kResultsCaption[] = L"Tempotrue results";
inline constexpr wchar_t kHelpFile[] = L"tempotrue.HLP";
inline constexpr wchar_t kIntroText[] = L"Steadily hit any key (or MIDI)...";

// What the painted window shows besides the statistics.
struct ViewState {
    bool introText = false;  // the intro text is in the display
    std::uint32_t introLamps = 0;
    bool markerShown = false;
    bool lampLit = false;
    HitPlacement lastHit;
};

class TempotrueApp final : public ClickDevice {
public:
    explicit TempotrueApp(HINSTANCE instance);
    ~TempotrueApp();
    TempotrueApp(const TempotrueApp&) = delete;
    TempotrueApp& operator=(const TempotrueApp&) = delete;

    // Start-up, message loop, exit; the process's exit code.
    int run(int show);

    // ClickDevice
    bool openMidiOut() override;
    void closeMidiOut() override;
    void sendMidi(std::uint32_t shortMessage) override;
    bool startClock(std::uint32_t periodMs) override;
    void stopClock() override;
    void refuse() override;

    // The window procedure's work (tempotrue/win/main_window.cpp).
    LRESULT onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    bool createWindow(int show);
    void createControls();
    void paint();
    void redrawHitArea();
    void showTempo();
    void showClickState();

    // Input (input.cpp).
    // When the message being handled was queued, on the multimedia clock (hit_clock.h).
    std::uint32_t messageHitTime() const;
    void keyDown(WPARAM key);
    void keyUp(WPARAM key);
    void midiIn(std::uint32_t message);
    void hitAt(std::uint32_t now);
    void sound(const std::vector<std::uint32_t>& messages, std::uint32_t noteForSpeaker);
    void showResults();
    void resetStatistics();
    void mousePress(int x, int y);
    void mouseMove(int x);
    void mouseRelease();
    void sliderTick();
    void command(int id);
    void startPitchTest();
    void focusGained(HWND previous);

    void firstPaint();
    void introTick();
    void openMidiIn();
    void shutDown();

    HINSTANCE instance_;
    HWND window_ = nullptr;
    HWND metronomeButton_ = nullptr;
    HWND tempoBox_ = nullptr;
    HFONT controlFont_ = nullptr;  // the stock GUI font: never deleted
    HMIDIOUT midiOut_ = nullptr;
    HMIDIIN midiIn_ = nullptr;
    // The record the click's clock reads; the timer is killed (synchronously) before it goes.
    beatclock::ClickRecord clickRecord_;
    UINT clickTimer_ = 0;
    bool resolutionSet_ = false;
    bool fineTicks_ = false;        // the tick count moves every millisecond: hits are timed by their messages
    std::uint32_t tickOffset_ = 0;  // multimedia clock minus tick count
    bool firstPaintDone_ = false;
    bool keyDown_ = false;
    bool sliderHeld_ = false;
    bool shutDownDone_ = false;
    unsigned introIndex_ = 0;
    Steadiness stats_;
    TempoSlider slider_;
    ClickControl click_;
    ViewState view_;
};

}  // namespace tempotrue::win

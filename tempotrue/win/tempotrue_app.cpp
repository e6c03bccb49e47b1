// Start-up, exit and the devices: MIDI out (for the hits' sounds and the click), MIDI in, and the
// click's periodic timer on tempotrue.dll's `metronom`.
#include "tempotrue/win/tempotrue_app.h"

#include "beatclock/win/metronom_callback.h"
#include "tempotrue/hit_clock.h"

namespace tempotrue::win {

namespace {

// The smallest step of the tick count (the clock of the messages' times) seen in a few steps (0 when
// it did not move within 100 ms), and the multimedia clock minus the tick count just after a step.
struct TickClock {
    std::uint32_t smallestStep = 0;
    std::uint32_t offset = 0;
};
TickClock watchTickCount() {
    TickClock clock;
    DWORD last = GetTickCount();
    const DWORD start = timeGetTime();
    clock.offset = start - last;
    for (int steps = 0; steps < 3 && timeGetTime() - start < 100;) {
        const DWORD tick = GetTickCount();
        if (tick == last) continue;
        const DWORD now = timeGetTime();
        const std::uint32_t step = tick - last;
        if (clock.smallestStep == 0 || step < clock.smallestStep) clock.smallestStep = step;
        clock.offset = now - tick;
        last = tick;
        ++steps;
    }
    return clock;
}

}  // namespace

TempotrueApp::TempotrueApp(HINSTANCE instance) : instance_(instance), click_(*this) {}

TempotrueApp::~TempotrueApp() { shutDown(); }

int TempotrueApp::run(int show) {
    // Hits are timed by the multimedia clock: at 1 ms resolution, not the system tick.
    resolutionSet_ = timeBeginPeriod(1) == TIMERR_NOERROR;
    const TickClock ticks = watchTickCount();
    fineTicks_ = ticksAreFine(ticks.smallestStep);
    tickOffset_ = ticks.offset;
    if (!createWindow(show)) return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

void TempotrueApp::shutDown() {
    if (shutDownDone_) return;
    shutDownDone_ = true;
    if (window_) {
        KillTimer(window_, 1);
        KillTimer(window_, 2);
    }
    click_.shutDown();  // the click's timer first, then the MIDI output
    if (midiIn_) {
        midiInStop(midiIn_);
        midiInReset(midiIn_);
        midiInClose(midiIn_);
        midiIn_ = nullptr;
    }
    if (resolutionSet_) timeEndPeriod(1);
    resolutionSet_ = false;
}

std::uint32_t TempotrueApp::messageHitTime() const {
    return hitTime(timeGetTime(), static_cast<std::uint32_t>(GetMessageTime()), tickOffset_, fineTicks_);
}

void TempotrueApp::openMidiIn() {
    if (midiIn_ || midiInGetNumDevs() == 0) return;
    HMIDIIN handle = nullptr;
    if (midiInOpen(&handle, 0, reinterpret_cast<DWORD_PTR>(window_), 0, CALLBACK_WINDOW) != MMSYSERR_NOERROR) return;
    midiIn_ = handle;
    midiInStart(midiIn_);
}

// ---------------------------------------------------------------- ClickDevice

bool TempotrueApp::openMidiOut() {
    if (midiOut_) return true;
    if (midiOutGetNumDevs() == 0) return false;
    HMIDIOUT handle = nullptr;
    if (midiOutOpen(&handle, MIDI_MAPPER, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) return false;
    midiOut_ = handle;
    clickRecord_.midiOut.store(handle);
    return true;
}

void TempotrueApp::closeMidiOut() {
    if (!midiOut_) return;
    // The clock reads the handle from the record: it sees none before the device goes.
    clickRecord_.midiOut.store(nullptr);
    HMIDIOUT handle = midiOut_;
    midiOut_ = nullptr;
    midiOutReset(handle);
    midiOutClose(handle);
}

void TempotrueApp::sendMidi(std::uint32_t shortMessage) {
    if (midiOut_) midiOutShortMsg(midiOut_, shortMessage);
}

bool TempotrueApp::startClock(std::uint32_t periodMs) {
    const auto record = reinterpret_cast<DWORD_PTR>(&clickRecord_);
    metronom(0, 0, record, 0, 0);  // the first click at once
    // A synchronous kill: once timeKillEvent returns, no click of this timer is running or to come.
    clickTimer_ =
        timeSetEvent(periodMs, 0, metronom, record, TIME_PERIODIC | TIME_CALLBACK_FUNCTION | TIME_KILL_SYNCHRONOUS);
    return clickTimer_ != 0;
}

void TempotrueApp::stopClock() {
    if (clickTimer_) timeKillEvent(clickTimer_);
    clickTimer_ = 0;
}

void TempotrueApp::refuse() { MessageBeep(MB_OK); }

}  // namespace tempotrue::win

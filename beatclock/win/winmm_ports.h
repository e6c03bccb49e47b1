// The WinMM side of the beat clocks' ports: MIDI out, the PC speaker, posted messages, multimedia
// timers and the multimedia clock.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include "beatclock/clock_ports.h"

namespace beatclock::win {

// What a clock's callback reaches during one tick. One-shots it arms run `callback` again with the
// same record; everything is done at once, without allocation.
class WinmmClockPorts final : public ClockPorts {
public:
    WinmmClockPorts(LPTIMECALLBACK callback, DWORD_PTR record) : callback_(callback), record_(record) {}

    void sendMidi(const void* handleRef, std::uint32_t shortMessage) override;
    void beep(std::uint32_t frequencyHz, std::uint32_t durationMs) override;
    void post(std::uintptr_t window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
    void killTimer(std::uint32_t timerId) override;
    std::uint32_t startOneShot(std::uint32_t delayMs) override;
    std::uint32_t now() override;
    void pause() override;

private:
    LPTIMECALLBACK callback_;
    DWORD_PTR record_;
};

// A program's timers on a clock's callback, with the clock's record as user data.
class WinmmTimerService final : public TimerService {
public:
    WinmmTimerService(LPTIMECALLBACK callback, const void* record)
        : callback_(callback), record_(reinterpret_cast<DWORD_PTR>(record)) {}

    std::uint32_t startPeriodic(std::uint32_t periodMs, std::uint32_t resolutionMs) override;
    std::uint32_t startOneShot(std::uint32_t delayMs) override;
    void kill(std::uint32_t timerId) override;

private:
    LPTIMECALLBACK callback_;
    DWORD_PTR record_;
};

// HWND and integer forms of a record's window field.
inline std::uintptr_t windowField(HWND window) { return reinterpret_cast<std::uintptr_t>(window); }
inline HWND windowOf(std::uintptr_t field) { return reinterpret_cast<HWND>(field); }

}  // namespace beatclock::win

// What a beat clock reaches outside its record, and how a program arms the timer that drives it.
//
// The tick logic of both beat clocks (drill_tick.h, metronome_tick.h) is platform-free: it reads and
// writes its shared record and does everything else through ClockPorts. The DLLs implement the ports
// with WinMM (win/winmm_ports.h); the tests implement them with recording fakes. TimerService is the
// program's side: the trainer and the metronome arm and kill the clock's timer through it.
#pragma once

#include <cstdint>

namespace beatclock {

class ClockPorts {
public:
    // Sends a packed short MIDI message (status | note << 8 | velocity << 16) on the MIDI-out
    // handle stored at handleRef (the address of the program's handle variable, never the handle
    // itself, so a device the program reopens is picked up at the next sound).
    virtual void sendMidi(const void* handleRef, std::uint32_t shortMessage) = 0;
    // Sounds the PC speaker; blocks the calling (timer) thread for durationMs.
    virtual void beep(std::uint32_t frequencyHz, std::uint32_t durationMs) = 0;
    // Posts (never sends) a message to a window; failures are ignored.
    virtual void post(std::uintptr_t window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
    virtual void killTimer(std::uint32_t timerId) = 0;
    // Arms a one-shot timer on the same callback with the same record; 0 when it failed.
    virtual std::uint32_t startOneShot(std::uint32_t delayMs) = 0;
    // Milliseconds of the multimedia clock (wraps after 49.7 days; compare differences only).
    virtual std::uint32_t now() = 0;
    // Gives the other threads a moment; used only while a tick waits for a starting clock.
    virtual void pause() = 0;

protected:
    ~ClockPorts() = default;
};

class TimerService {
public:
    // Both return the timer's identifier, 0 when it could not be armed.
    virtual std::uint32_t startPeriodic(std::uint32_t periodMs, std::uint32_t resolutionMs) = 0;
    virtual std::uint32_t startOneShot(std::uint32_t delayMs) = 0;
    virtual void kill(std::uint32_t timerId) = 0;

protected:
    ~TimerService() = default;
};

// The records keep only the low 16 bits of a timer identifier, with 0 meaning "no timer".
// (Wine hands out 16-bit identifiers and never 0; a 32-bit one with zero low bits is re-armed.)
inline std::uint16_t storedTimerId(std::uint32_t timerId) { return static_cast<std::uint16_t>(timerId & 0xFFFFu); }

// Arms a timer through arm() and, should its identifier read as 0 once cut to 16 bits, kills it
// and arms once more, so a running clock is never recorded as "no timer".
template <typename Arm, typename Kill>
std::uint32_t armStorableTimer(Arm arm, Kill kill) {
    std::uint32_t id = arm();
    if (id != 0 && storedTimerId(id) == 0) {
        kill(id);
        id = arm();
        if (id != 0 && storedTimerId(id) == 0) {
            kill(id);
            id = 0;
        }
    }
    return id;
}

}  // namespace beatclock

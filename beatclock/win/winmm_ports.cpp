/*
 * Forwards the clock's port calls to Windows, arming every timer with the callback and record
 * given at construction so that each tick finds its record again.
 */
#include "beatclock/win/winmm_ports.h"

namespace beatclock::win {

void WinmmClockPorts::sendMidi(const void* handleRef, std::uint32_t shortMessage) {
    if (handleRef == nullptr) return;
    // The reference is the address of a handle variable, so each message goes to the device that
    // variable holds at that moment.
    const HMIDIOUT handle = *static_cast<const HMIDIOUT*>(handleRef);
    if (handle != nullptr) midiOutShortMsg(handle, shortMessage);
}

// Beep returns only when the tone has ended, so the tick is held up for durationMs.
void WinmmClockPorts::beep(std::uint32_t frequencyHz, std::uint32_t durationMs) { Beep(frequencyHz, durationMs); }

void WinmmClockPorts::post(std::uintptr_t window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    PostMessageW(windowOf(window), message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam));
}

void WinmmClockPorts::killTimer(std::uint32_t timerId) { timeKillEvent(timerId); }

// A result of 0 means that no timer was armed.
std::uint32_t WinmmClockPorts::startOneShot(std::uint32_t delayMs) {
    return timeSetEvent(delayMs, 0, callback_, record_, TIME_ONESHOT | TIME_CALLBACK_FUNCTION);
}

std::uint32_t WinmmClockPorts::now() { return timeGetTime(); }

void WinmmClockPorts::pause() { Sleep(1); }

std::uint32_t WinmmTimerService::startPeriodic(std::uint32_t periodMs, std::uint32_t resolutionMs) {
    return timeSetEvent(periodMs, resolutionMs, callback_, record_, TIME_PERIODIC | TIME_CALLBACK_FUNCTION);
}

std::uint32_t WinmmTimerService::startOneShot(std::uint32_t delayMs) {
    return timeSetEvent(delayMs, 0, callback_, record_, TIME_ONESHOT | TIME_CALLBACK_FUNCTION);
}

void WinmmTimerService::kill(std::uint32_t timerId) { timeKillEvent(timerId); }

}  // namespace beatclock::win

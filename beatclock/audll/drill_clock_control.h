// Starting and stopping the drill beat clock from the trainer's window thread.
#pragma once

#include <cstdint>

#include "beatclock/audll/beat_block.h"
#include "beatclock/clock_ports.h"

namespace beatclock {

// The timer's resolution the trainer asks for.
inline constexpr std::uint32_t kDrillTimerResolutionMs = 10;

// Kills the timer the block names, if any, and records that none runs. A tick already running on
// the timer thread may still finish (and post its messages) after this returns.
void stopDrillClock(BeatBlock& block, TimerService& timers);

// Stops any running timer, then arms a periodic timer of periodMs (at least 1) on the clock and
// records it in the block. The counters and the pattern are left as the caller set them. Returns
// false (and leaves no timer) when the timer could not be armed.
bool startDrillClock(BeatBlock& block, TimerService& timers, std::uint32_t periodMs);

// The trainer's tick period for a tempo: 5000 / tempo ms (a beat is 12 ticks); tempo 0 counts as 1.
inline std::uint32_t drillTickPeriodMs(std::uint32_t tempo) {
    const std::uint32_t period = 5000u / (tempo == 0 ? 1u : tempo);
    return period == 0 ? 1u : period;
}

}  // namespace beatclock

/*
 * Drives the block's periodic timer through its timerId field: starting first stops whatever timer
 * is recorded there, then arms and records a new one.
 */
#include "beatclock/audll/drill_clock_control.h"

namespace beatclock {

void stopDrillClock(BeatBlock& block, TimerService& timers) {
    // The exchange empties the field before the kill, so a repeated stop reads 0 and kills
    // nothing.
    if (const std::uint16_t id = block.timerId.exchange(0); id != 0) timers.kill(id);
}

bool startDrillClock(BeatBlock& block, TimerService& timers, std::uint32_t periodMs) {
    stopDrillClock(block, timers);
    const std::uint32_t period = periodMs == 0 ? 1u : periodMs;
    // An identifier like 0x20000 would be stored as 0, so it is killed and armed once more.
    const std::uint32_t id = armStorableTimer([&] { return timers.startPeriodic(period, kDrillTimerResolutionMs); },
                                              [&](std::uint32_t dead) { timers.kill(dead); });
    if (id == 0) return false;
    block.timerId.store(storedTimerId(id));
    return true;
}

}  // namespace beatclock

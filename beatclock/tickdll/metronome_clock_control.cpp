/*
 * Starts and stops a record's beat clock, changing the chain flag and the timer identifier in the
 * order that the tick's re-arming relies on.
 */
#include "beatclock/tickdll/metronome_clock_control.h"

namespace beatclock {

void stopMetronomeClock(BeatClockRecord& record, TimerService& timers) {
    record.chain.store(0);
    if (const std::uint16_t id = record.timerId.exchange(0); id != 0) timers.kill(id);
}

bool startMetronomeClock(BeatClockRecord& record, TimerService& timers, bool chain) {
    stopMetronomeClock(record, timers);
    const std::uint32_t period = tickPeriodMs(record);
    // Must come before arming: a first tick that finds timerId still 0 waits for it only while
    // chain is non-zero.
    record.chain.store(chain ? 1 : 0);
    const std::uint32_t id =
        armStorableTimer([&] { return chain ? timers.startOneShot(period) : timers.startPeriodic(period, 0); },
                         [&](std::uint32_t dead) { timers.kill(dead); });
    if (id == 0) {
        record.chain.store(0);
        return false;
    }
    record.timerId.store(storedTimerId(id));
    return true;
}

}  // namespace beatclock

// One tick of the metronome beat clock: what tickdll's `metronom` does on every timer callback.
#pragma once

#include <cstdint>

#include "beatclock/clock_ports.h"
#include "beatclock/tickdll/beat_clock_record.h"

namespace beatclock {

// When the clock's ticks fall due. Whether the program armed a periodic timer or a chained
// one-shot, every tick hands over to a one-shot whose delay is measured from the time the clock
// (or its last tempo change) began, tick k falling due at anchor + k x 60000 / ticksPerMinute ms,
// so neither the whole-millisecond rounding of the period nor the lateness of each callback adds
// up over a run: at 40 beats a minute a plain 187 ms periodic timer would play 1496 ms beats.
// Kept by the timer thread only (the DLL holds one for the process).
class TickSchedule {
public:
    // Delay of the one-shot that carries on after the current tick. own is the (16-bit) timer of the
    // current tick: a tick of the timer this schedule armed last continues the schedule, any other
    // (the program's first timer after a start or restart) starts a new one at now, at the rate
    // ticksPerMinute. followTempo (chain mode) lets a new rate re-anchor the schedule at the current
    // tick's due time; without it (periodic mode) the clock keeps the rate it started with until
    // the program restarts it. A clock held up (by a busy machine, or 30 ms beeps at a short period)
    // catches up without a burst: no delay is shorter than half a period, so the late ticks come a
    // little early until the schedule is met again; a clock more than a second behind starts afresh.
    std::uint32_t nextDelay(const void* record, std::uint16_t own, std::uint32_t ticksPerMinute, bool followTempo,
                            std::uint32_t now);
    // Records the timer that will carry on the schedule (0: none).
    void armed(std::uint16_t timerId) { armedId_ = timerId; }

private:
    std::uint32_t dueOffset(std::uint32_t ticks) const;

    const void* record_ = nullptr;
    std::uint16_t armedId_ = 0;
    std::uint32_t anchor_ = 0;
    std::uint32_t ticks_ = 0;
    std::uint32_t ticksPerMinute_ = 1;
};

// How long a tick of a chained clock waits for the program to store the identifier of the clock's
// first timer, when that tick comes before the store.
inline constexpr std::uint32_t kStartingClockWaitMs = 100;

// Plays one tick on the record: on sub-tick 0 the beat's note and message, on sub-tick 1 its release,
// then the counters, then the one-shot of the next tick on the schedule. ownTimerId is the
// identifier the timer service passed to this callback (0 for a direct call, which never arms a
// timer).
void runMetronomeTick(BeatClockRecord& record, ClockPorts& ports, std::uint32_t ownTimerId, TickSchedule& schedule);

}  // namespace beatclock

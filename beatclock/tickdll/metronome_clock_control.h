// Starting and stopping the metronome beat clock from the program's window thread.
//
// The record's timerId names the one clock that may run. Stopping clears `chain` first and then
// takes the identifier out of the record in one exchange before killing it; a tick that
// re-armed meanwhile finds the record no longer naming its timer and kills its own one-shot (see
// metronome_tick.cpp), so after stopMetronomeClock no timer of the record stays armed and a restart
// never leaves two clocks. A tick already running when the stop comes may still post one message:
// the beat handlers ignore beat messages while the metronome is stopped.
#pragma once

#include "beatclock/clock_ports.h"
#include "beatclock/tickdll/beat_clock_record.h"

namespace beatclock {

void stopMetronomeClock(BeatClockRecord& record, TimerService& timers);

// Stops any running clock, then arms a new one with the record's current period (tickPeriodMs):
// periodic with chain cleared, or, with chain set, a one-shot. Either way the first tick hands over
// to the clock's own one-shots on its schedule; only a chained clock follows tempo changes.
// The counters (subTick, beatIndex) are left as the caller set them. Returns false, with chain
// cleared and no timer armed, when the timer service refused.
bool startMetronomeClock(BeatClockRecord& record, TimerService& timers, bool chain);

}  // namespace beatclock

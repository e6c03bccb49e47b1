// One tick of the drill beat clock: what AUDLL's `metronom` does on every timer callback.
#pragma once

#include <cstdint>

#include "beatclock/audll/beat_block.h"
#include "beatclock/clock_ports.h"

namespace beatclock {

// Plays one tick on the block: the pattern step (notes, messages, end of pattern), the start-time
// bookkeeping of timed passes, the metronome click on beat boundaries, and the bar counter.
// ownTimerId is the identifier the timer service passed to this callback (0 for a direct call);
// when a played pattern ends with clicks off, the clock stops exactly that timer.
void runDrillTick(BeatBlock& block, ClockPorts& ports, std::uint32_t ownTimerId);

}  // namespace beatclock

// One call of tempotrue.dll's `metronom`: one click through the record's MIDI-out handle.
#pragma once

#include "beatclock/clock_ports.h"
#include "beatclock/tempotruedll/click_record.h"

namespace beatclock {

// Releases the previous click (so a held percussion note sounds again) and strikes the next one,
// then counts it. With no handle in the record it does nothing at all.
void runClickTick(ClickRecord& record, ClockPorts& ports);

}  // namespace beatclock

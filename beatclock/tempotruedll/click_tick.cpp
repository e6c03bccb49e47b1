#include "beatclock/tempotruedll/click_tick.h"

namespace beatclock {

void runClickTick(ClickRecord& record, ClockPorts& ports) {
    // One load: the program may clear the field at any moment, and the copy is what is sent through.
    void* const handle = record.midiOut.load();
    if (handle == nullptr) return;
    ports.sendMidi(&handle, kClickOff);
    ports.sendMidi(&handle, kClickOn);
    record.clicks.fetch_add(1);
}

}  // namespace beatclock

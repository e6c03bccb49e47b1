/*
 * Switches the click on and off and tracks whether the MIDI output is open. The click counts as on
 * only when the port is open and the clock has started, so stopping always precedes closing the
 * port.
 */
#include "tempotrue/click_control.h"

#include "beatclock/tempotruedll/click_record.h"
#include "tempotrue/hit_timing.h"

namespace tempotrue {

bool ClickControl::open() {
    if (!midiOutOk_) midiOutOk_ = device_.openMidiOut();
    return midiOutOk_;
}

void ClickControl::start(unsigned tempo) { clickOn_ = midiOutOk_ && device_.startClock(beatPeriodMs(tempo)); }

void ClickControl::stop() {
    if (!clickOn_) return;
    // The clock stops before the off message goes out, so that a later beat does not follow it.
    device_.stopClock();
    clickOn_ = false;
    send(beatclock::kClickOff);
}

bool ClickControl::toggle(unsigned tempo) {
    if (clickOn_) {
        stop();
    } else if (!midiOutOk_) {
        device_.refuse();
    } else {
        start(tempo);
        if (!clickOn_) device_.refuse();
    }
    return clickOn_;
}

void ClickControl::tempoChanged(unsigned tempo) {
    if (!clickOn_) return;
    stop();
    start(tempo);
}

// Reopens the port each time, then restarts a click that was running, at the given tempo.
void ClickControl::focusGained(unsigned tempo) {
    const bool wasOn = clickOn_;
    if (wasOn) {
        device_.stopClock();
        clickOn_ = false;
    }
    if (midiOutOk_) device_.closeMidiOut();
    midiOutOk_ = device_.openMidiOut();
    if (wasOn) start(tempo);
}

void ClickControl::shutDown() {
    if (clickOn_) {
        device_.stopClock();
        clickOn_ = false;
    }
    if (midiOutOk_) device_.closeMidiOut();
    midiOutOk_ = false;
}

void ClickControl::send(std::uint32_t shortMessage) {
    if (midiOutOk_) device_.sendMidi(shortMessage);
}

}  // namespace tempotrue

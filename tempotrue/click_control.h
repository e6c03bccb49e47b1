// The metronome click and the MIDI output it sounds through.
//
// The click runs on the timer thread in tempotrue.dll and reads the MIDI-out handle from the
// record at every click, so every change of the device follows one order: the click's timer is
// killed before the device closes, and armed again only once the device has opened. Without a
// device there is no click: the button refuses and the state says "off".
#pragma once

#include <cstdint>

namespace tempotrue {

// The devices behind the control: WinMM in the program, a recording fake in the tests.
class ClickDevice {
public:
    // Opens the MIDI output (the mapper) and puts its handle in the clock's record; false when
    // there is none.
    virtual bool openMidiOut() = 0;
    // Takes the handle out of the record, then resets and closes the device.
    virtual void closeMidiOut() = 0;
    virtual void sendMidi(std::uint32_t shortMessage) = 0;
    // Sounds one click at once, then arms the periodic timer; false when the timer was refused.
    virtual bool startClock(std::uint32_t periodMs) = 0;
    virtual void stopClock() = 0;
    // Tells the user the click cannot start (a message beep).
    virtual void refuse() = 0;

protected:
    ~ClickDevice() = default;
};

class ClickControl {
public:
    explicit ClickControl(ClickDevice& device) : device_(device) {}

    bool midiOutOk() const { return midiOutOk_; }
    bool clickOn() const { return clickOn_; }

    // Start-up: opens the MIDI output; false when there is none.
    bool open();
    // The Metronome button: on at the tempo, or off. Returns the new clickOn.
    bool toggle(unsigned tempo);
    // A new tempo from the slider: a running click starts again at it.
    void tempoChanged(unsigned tempo);
    // The window gained the focus: the MIDI output is opened afresh; a running click stops before
    // and goes on after, or stays off when the device did not open again.
    void focusGained(unsigned tempo);
    // Exit: the click stops, then the device closes.
    void shutDown();

    // A message through the MIDI output, only while it is open.
    void send(std::uint32_t shortMessage);

private:
    void start(unsigned tempo);
    void stop();

    ClickDevice& device_;
    bool midiOutOk_ = false;
    bool clickOn_ = false;
};

}  // namespace tempotrue

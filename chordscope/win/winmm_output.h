// Where chordscope's notes go on Windows: the MIDI mapper when a MIDI device exists, else the PC
// speaker; and the pause between notes on the multimedia clock.
#pragma once

#include "chordscope/chord_player.h"

#include <windows.h>
#include <mmsystem.h>

#include <memory>

namespace chordscope {

class NoteOutput {
public:
    // Opens the MIDI mapper when midiOutGetNumDevs finds a device; when there is none, or the open
    // fails, note-ons beep the speaker instead.
    NoteOutput();
    ~NoteOutput();
    NoteOutput(const NoteOutput&) = delete;
    NoteOutput& operator=(const NoteOutput&) = delete;

    MidiSink& sink() { return *sink_; }
    bool usesMidi() const { return midi_ != nullptr; }

private:
    class MidiOutSink;
    class BeepSpeaker;
    HMIDIOUT midi_ = nullptr;
    std::unique_ptr<BeepSpeaker> speaker_;
    std::unique_ptr<MidiSink> sink_;
};

// Waits on the millisecond clock; the window thread sleeps in 1 ms steps rather than spinning.
class ClockPause : public Pause {
public:
    ClockPause();
    ~ClockPause() override;
    void wait(unsigned milliseconds) override;
};

}  // namespace chordscope

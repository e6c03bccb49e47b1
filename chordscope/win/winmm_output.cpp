#include "chordscope/win/winmm_output.h"

namespace chordscope {

class NoteOutput::MidiOutSink : public MidiSink {
public:
    explicit MidiOutSink(HMIDIOUT out) : out_(out) {}
    void shortMessage(std::uint32_t message) override { midiOutShortMsg(out_, message); }

private:
    HMIDIOUT out_;
};

class NoteOutput::BeepSpeaker : public Speaker {
public:
    void beep(unsigned frequencyHz, unsigned milliseconds) override { Beep(frequencyHz, milliseconds); }
};

NoteOutput::NoteOutput() {
    if (midiOutGetNumDevs() > 0 && midiOutOpen(&midi_, MIDI_MAPPER, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
        midi_ = nullptr;
    if (midi_) {
        sink_ = std::make_unique<MidiOutSink>(midi_);
    } else {
        speaker_ = std::make_unique<BeepSpeaker>();
        // The speaker must exist before the sink built on it.
        sink_ = std::make_unique<SpeakerSink>(*speaker_);
    }
}

NoteOutput::~NoteOutput() {
    if (midi_) {
        // Silences notes still sounding before the handle goes.
        midiOutReset(midi_);
        midiOutClose(midi_);
    }
}

ClockPause::ClockPause() { timeBeginPeriod(1); }
ClockPause::~ClockPause() { timeEndPeriod(1); }

void ClockPause::wait(unsigned milliseconds) {
    // Unsigned subtraction keeps the elapsed time right when timeGetTime wraps to zero.
    const DWORD start = timeGetTime();
    while (timeGetTime() - start < milliseconds) Sleep(1);
}

}  // namespace chordscope

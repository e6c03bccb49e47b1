// Sounding the fretboard: the touched note while the mouse is down, and the chord together or as
// an arpeggio. Messages go to a MIDI sink; without a MIDI device the sink is a SpeakerSink, which
// beeps the note-ons on the PC speaker.
#pragma once

#include "chordscope/chord_analyser.h"
#include "chordscope/options_file.h"
#include "common/midi_message.h"

#include <cstdint>
#include <optional>

namespace chordscope {

// Receives short MIDI messages packed as midiOutShortMsg takes them: status | data1 << 8 | data2 << 16.
class MidiSink {
public:
    virtual ~MidiSink() = default;
    virtual void shortMessage(std::uint32_t message) = 0;
};

class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void beep(unsigned frequencyHz, unsigned milliseconds) = 0;
};

// Waits on the window thread between the notes of a chord.
class Pause {
public:
    virtual ~Pause() = default;
    virtual void wait(unsigned milliseconds) = 0;
};

// Chordscope plays on the first channel; its pitches are MIDI keys minus 24.
inline constexpr int kMidiChannel = 0;
inline std::uint32_t midiKeyOf(std::uint32_t pitch) { return pitch + 24; }

// The no-device path: a 30 ms beep at the note's pitch class in the octave above middle C for each
// note-on; every other message is dropped.
class SpeakerSink : public MidiSink {
public:
    explicit SpeakerSink(Speaker& speaker) : speaker_(speaker) {}
    void shortMessage(std::uint32_t message) override;
    static unsigned frequencyOf(std::uint32_t key);

private:
    Speaker& speaker_;
};

inline constexpr std::uint32_t kTouchVelocity = 94;
inline constexpr std::uint32_t kPlayVelocity = 64;
inline constexpr unsigned kHarmonicHoldMs = 400;
unsigned arpeggioStepMs(PlayMode mode);  // 300, 170, 90; 0 for harmonic

class ChordPlayer {
public:
    ChordPlayer(MidiSink& sink, Pause& pause) : sink_(sink), pause_(pause) {}

    // The note under the mouse: a press sounds it, a move to another position silences the previous
    // one and sounds the new one, the release silences it.
    void touch(std::uint32_t pitch, std::uint32_t program);
    void moveTouch(std::uint32_t pitch);
    void releaseTouch();

    // Every played string, lowest first.
    void play(const ChordPitches& pitches, std::uint32_t program, PlayMode mode);

private:
    MidiSink& sink_;
    Pause& pause_;
    std::optional<std::uint32_t> touched_;  // the key sounding under the mouse
};

}  // namespace chordscope

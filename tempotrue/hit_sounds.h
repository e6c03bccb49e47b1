// What a hit sounds like, and what the trainer does with each message from a MIDI keyboard.
//
// A computer-key hit plays note 48 on channels 1 and 13 (after program change 117 on both) and
// releases it when the key comes up. A MIDI keyboard's notes are echoed to the MIDI output as they
// come; a note-on with nonzero velocity more than 50 ms after the previous hit is a hit. Without a
// MIDI output, note-ons beep the PC speaker for 50 ms instead and everything else is dropped.
#pragma once

#include <cstdint>
#include <vector>

namespace tempotrue {

inline constexpr std::uint32_t kHitNote = 48;
inline constexpr std::uint32_t kBeepMs = 50;
// A MIDI note this soon after the previous hit is echoed but not counted (a chord, a bounce).
inline constexpr std::uint32_t kMidiHitGapMs = 50;

// The program changes, then the note-ons, of a key hit; the note-offs of its release.
std::vector<std::uint32_t> keyHitMessages();
std::vector<std::uint32_t> keyReleaseMessages();

// The PC speaker's tone for a note: twice the whole-hertz frequency of its pitch class in the
// octave above middle C (1046 Hz for any C). Any note 0..127 gives a tone.
std::uint32_t speakerFrequency(std::uint32_t note);

struct MidiInEffects {
    std::vector<std::uint32_t> send;  // to the MIDI output, in order
    std::uint32_t beepHz = 0;         // PC-speaker beep of kBeepMs (0: none)
    bool clearIntro = false;          // the intro text leaves the display
    bool hit = false;                 // time a hit now (the previous lamp goes dark first)
    bool darkenLamp = false;          // a note ended: the lamp goes dark
};

// One message from MIDI input device 0 (the packed short message of MIM_DATA) at time now.
// keyDown: a computer key is held, which blocks MIDI hits; introShown: the intro text is still up.
MidiInEffects decideMidiIn(std::uint32_t message, std::uint32_t now, std::uint32_t prevHit, bool keyDown,
                           bool introShown, bool midiOut);

}  // namespace tempotrue

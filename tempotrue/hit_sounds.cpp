/*
 * Builds the packed messages for key hits and decides what one incoming MIDI message leads to,
 * without touching a device. The caller supplies the clock, the previous hit and the flags, then
 * carries out the returned effects. Nothing is remembered here between calls.
 */
#include "tempotrue/hit_sounds.h"

#include "common/midi_message.h"

#include <array>

namespace tempotrue {

namespace {

using namespace common::midi;

constexpr std::uint32_t kProgram = 117;
constexpr std::uint32_t kVelocity = 120;
// A hit sounds on channels 1 and 13.
constexpr int kFirstChannel = 0;
constexpr int kSecondChannel = 12;

std::vector<std::uint32_t> programChanges() {
    return {programChange(kFirstChannel, kProgram), programChange(kSecondChannel, kProgram)};
}

}  // namespace

std::vector<std::uint32_t> keyHitMessages() {
    auto messages = programChanges();
    messages.push_back(noteOn(kFirstChannel, kHitNote, kVelocity));
    messages.push_back(noteOn(kSecondChannel, kHitNote, kVelocity));
    return messages;
}

std::vector<std::uint32_t> keyReleaseMessages() {
    return {noteOff(kFirstChannel, kHitNote, kVelocity), noteOff(kSecondChannel, kHitNote, kVelocity)};
}

std::uint32_t speakerFrequency(std::uint32_t note) {
    // C5 to B5; a note's pitch class is its number modulo 12, never negative.
    static constexpr std::array<double, 12> kOctave = {523.2511, 554.3653, 587.3295, 622.254, 659.2551, 698.4565,
                                                       739.9888, 783.9909, 830.6094, 880.0,   932.3275, 987.7666};
    // The cast drops the fraction before the doubling: note 48 has pitch class 0, so 523.2511
    // becomes 523 and the result is 1046.
    return 2 * static_cast<std::uint32_t>(kOctave[note % 12]);
}

MidiInEffects decideMidiIn(std::uint32_t message, std::uint32_t now, std::uint32_t prevHit, bool keyDown,
                           bool introShown, bool midiOut) {
    MidiInEffects effects;
    // A held computer key drops the message whole: no echo, no beep, and the intro text stays.
    if (keyDown) return effects;
    const std::uint32_t kind = kindOf(message);
    const std::uint32_t note = data1Of(message);
    const std::uint32_t velocity = data2Of(message);
    const bool noteStart = kind == kNoteOn && velocity > 0;
    const bool noteEnd = kind == kNoteOff || (kind == kNoteOn && velocity == 0);

    effects.clearIntro = introShown;
    if (midiOut) {
        effects.send = programChanges();
        // The mask keeps the status and the two data bytes. Messages of other kinds send the
        // program changes alone.
        if (kind == kNoteOn || kind == kNoteOff) effects.send.push_back(message & 0xFFFFFF);
    } else if (noteStart) {
        effects.beepHz = speakerFrequency(note);
    }
    // The unsigned difference holds across a clock wrap. A gap of exactly 50 ms is still too
    // short.
    if (noteStart && static_cast<std::uint32_t>(now - prevHit) > kMidiHitGapMs) effects.hit = true;
    if (noteEnd) effects.darkenLamp = true;
    return effects;
}

}  // namespace tempotrue

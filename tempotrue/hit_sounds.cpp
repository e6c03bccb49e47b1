#include "tempotrue/hit_sounds.h"

#include <array>

namespace tempotrue {

namespace {

constexpr std::uint32_t kProgram = 117;
constexpr std::uint32_t kVelocity = 120;

std::vector<std::uint32_t> programChanges() {
    return {shortMessage(0xC0, kProgram), shortMessage(0xCC, kProgram)};
}

}  // namespace

std::vector<std::uint32_t> keyHitMessages() {
    auto messages = programChanges();
    messages.push_back(shortMessage(0x90, kHitNote, kVelocity));
    messages.push_back(shortMessage(0x9C, kHitNote, kVelocity));
    return messages;
}

std::vector<std::uint32_t> keyReleaseMessages() {
    return {shortMessage(0x80, kHitNote, kVelocity), shortMessage(0x8C, kHitNote, kVelocity)};
}

std::uint32_t speakerFrequency(std::uint32_t note) {
    // C5 to B5; a note's pitch class is its number modulo 12, never negative.
    static constexpr std::array<double, 12> kOctave = {523.2511, 554.3653, 587.3295, 622.254, 659.2551, 698.4565,
                                                       739.9888, 783.9909, 830.6094, 880.0,    932.3275, 987.7666};
    return 2 * static_cast<std::uint32_t>(kOctave[note % 12]);
}

MidiInEffects decideMidiIn(std::uint32_t message, std::uint32_t now, std::uint32_t prevHit, bool keyDown,
                           bool introShown, bool midiOut) {
    MidiInEffects effects;
    if (keyDown) return effects;
    const std::uint32_t status = message & 0xF0;
    const std::uint32_t note = message >> 8 & 0x7F;
    const std::uint32_t velocity = message >> 16 & 0x7F;
    const bool noteOn = status == 0x90 && velocity > 0;
    const bool noteEnd = status == 0x80 || (status == 0x90 && velocity == 0);

    effects.clearIntro = introShown;
    if (midiOut) {
        effects.send = programChanges();
        if (status == 0x90 || status == 0x80) effects.send.push_back(message & 0xFFFFFF);
    } else if (noteOn) {
        effects.beepHz = speakerFrequency(note);
    }
    if (noteOn && static_cast<std::uint32_t>(now - prevHit) > kMidiHitGapMs) effects.hit = true;
    if (noteEnd) effects.darkenLamp = true;
    return effects;
}

}  // namespace tempotrue

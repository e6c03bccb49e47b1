#include "chordscope/chord_player.h"

#include <array>
#include <vector>

namespace chordscope {

namespace midi {
std::uint32_t programChange(std::uint32_t program) { return 0xC0u | ((program & 0x7Fu) << 8); }
std::uint32_t noteOn(std::uint32_t key, std::uint32_t velocity) {
    return 0x90u | ((key & 0x7Fu) << 8) | ((velocity & 0x7Fu) << 16);
}
std::uint32_t noteOff(std::uint32_t key) { return 0x80u | ((key & 0x7Fu) << 8); }
}  // namespace midi

unsigned SpeakerSink::frequencyOf(std::uint32_t key) {
    static constexpr std::array<double, 12> kHz{523.2511, 554.3653, 587.3295, 622.254,  659.2551, 698.4565,
                                                739.9888, 783.9909, 830.6094, 880.0,    932.3275, 987.7666};
    return static_cast<unsigned>(kHz[static_cast<std::size_t>(pitchClassOf(static_cast<long long>(key) - 24))]);
}

void SpeakerSink::shortMessage(std::uint32_t message) {
    const std::uint32_t status = message & 0xF0u;
    const std::uint32_t key = (message >> 8) & 0x7Fu;
    const std::uint32_t velocity = (message >> 16) & 0x7Fu;
    // A note-on with velocity 0 is a note-off.
    if (status == 0x90u && velocity > 0) speaker_.beep(frequencyOf(key), 30);
}

unsigned arpeggioStepMs(PlayMode mode) {
    switch (mode) {
    case PlayMode::ArpeggioSlow: return 300;
    case PlayMode::ArpeggioMedium: return 170;
    case PlayMode::ArpeggioFast: return 90;
    case PlayMode::Harmonic: break;
    }
    return 0;
}

void ChordPlayer::touch(std::uint32_t pitch, std::uint32_t program) {
    releaseTouch();
    sink_.shortMessage(midi::programChange(program));
    touched_ = midi::keyOf(pitch);
    sink_.shortMessage(midi::noteOn(*touched_, kTouchVelocity));
}

void ChordPlayer::moveTouch(std::uint32_t pitch) {
    const std::uint32_t key = midi::keyOf(pitch);
    if (!touched_ || *touched_ == key) return;
    sink_.shortMessage(midi::noteOff(*touched_));
    touched_ = key;
    sink_.shortMessage(midi::noteOn(key, kTouchVelocity));
}

void ChordPlayer::releaseTouch() {
    if (!touched_) return;
    sink_.shortMessage(midi::noteOff(*touched_));
    touched_.reset();
}

void ChordPlayer::play(const ChordPitches& pitches, std::uint32_t program, PlayMode mode) {
    releaseTouch();
    sink_.shortMessage(midi::programChange(program));
    const unsigned step = arpeggioStepMs(mode);
    std::vector<std::uint32_t> sounding;
    for (std::uint32_t p : pitches) {
        if (!isPlayed(p)) continue;
        const std::uint32_t key = midi::keyOf(p);
        sink_.shortMessage(midi::noteOn(key, kPlayVelocity));
        if (step > 0) {
            pause_.wait(step);
            sink_.shortMessage(midi::noteOff(key));
        } else {
            sounding.push_back(key);
        }
    }
    if (sounding.empty()) return;
    pause_.wait(kHarmonicHoldMs);
    for (std::uint32_t key : sounding) sink_.shortMessage(midi::noteOff(key));
}

}  // namespace chordscope

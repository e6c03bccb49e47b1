/*
 * Turns fretboard pitches into short MIDI messages in two ways. A touched note stays on between
 * calls, with its key kept in touched_ until a move or release ends it. A chord instead runs from
 * first note-on to last note-off inside one blocking call. Both paths silence the touched note and
 * select the program before sounding anything.
 */
#include "chordscope/chord_player.h"

#include <array>
#include <vector>

namespace chordscope {

unsigned SpeakerSink::frequencyOf(std::uint32_t key) {
    static constexpr std::array<double, 12> kHz{523.2511, 554.3653, 587.3295, 622.254, 659.2551, 698.4565,
                                                739.9888, 783.9909, 830.6094, 880.0,   932.3275, 987.7666};
    // Subtracting 24 undoes midiKeyOf, and the signed type keeps keys below 24 from wrapping to
    // huge values. Key 69 gives 45, and 45 mod 12 is 9, so the beep is 880 Hz.
    return static_cast<unsigned>(kHz[static_cast<std::size_t>(pitchClassOf(static_cast<long long>(key) - 24))]);
}

void SpeakerSink::shortMessage(std::uint32_t message) {
    // A note-on with velocity 0 is a note-off.
    if (common::midi::kindOf(message) == common::midi::kNoteOn && common::midi::data2Of(message) > 0)
        speaker_.beep(frequencyOf(common::midi::data1Of(message)), 30);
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
    sink_.shortMessage(common::midi::programChange(kMidiChannel, program));
    touched_ = midiKeyOf(pitch);
    sink_.shortMessage(common::midi::noteOn(kMidiChannel, *touched_, kTouchVelocity));
}

void ChordPlayer::moveTouch(std::uint32_t pitch) {
    const std::uint32_t key = midiKeyOf(pitch);
    // Mouse moves inside one cell repeat the same key and must not restart the note; a move with
    // no press before it stays silent.
    if (!touched_ || *touched_ == key) return;
    sink_.shortMessage(common::midi::noteOff(kMidiChannel, *touched_));
    touched_ = key;
    sink_.shortMessage(common::midi::noteOn(kMidiChannel, key, kTouchVelocity));
}

void ChordPlayer::releaseTouch() {
    if (!touched_) return;
    sink_.shortMessage(common::midi::noteOff(kMidiChannel, *touched_));
    touched_.reset();
}

void ChordPlayer::play(const ChordPitches& pitches, std::uint32_t program, PlayMode mode) {
    releaseTouch();
    sink_.shortMessage(common::midi::programChange(kMidiChannel, program));
    const unsigned step = arpeggioStepMs(mode);
    // Filled only when step is 0: harmonic notes must overlap, so their note-offs wait until after
    // the hold. An arpeggio ends each note itself and leaves this empty.
    std::vector<std::uint32_t> sounding;
    for (std::uint32_t p : pitches) {
        if (!isPlayed(p)) continue;
        const std::uint32_t key = midiKeyOf(p);
        sink_.shortMessage(common::midi::noteOn(kMidiChannel, key, kPlayVelocity));
        if (step > 0) {
            pause_.wait(step);
            sink_.shortMessage(common::midi::noteOff(kMidiChannel, key));
        } else {
            sounding.push_back(key);
        }
    }
    if (sounding.empty()) return;
    pause_.wait(kHarmonicHoldMs);
    for (std::uint32_t key : sounding) sink_.shortMessage(common::midi::noteOff(kMidiChannel, key));
}

}  // namespace chordscope

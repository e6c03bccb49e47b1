/*
 * Draws an interval question, chooses the instrument programs for it and sounds it.
 * generateInterval places the first note in internal numbers (MIDI - 35), then converts to MIDI
 * and shifts both notes by octaves into the input's range. IntervalMemory carries the last
 * interval and program from call to call, so the same instance has to be passed each time.
 */
#include "trainer/drills/intervals.h"

#include <algorithm>

#include "common/midi_message.h"
#include "trainer/drills/drill_tables.h"

namespace trainer::drills {

NoteRange intervalRange(InputMode mode) {
    switch (mode) {
    case InputMode::Microphone:
    case InputMode::Name: return {36, 84};
    case InputMode::Piano: return {48, 76};
    default: return {40, 76};
    }
}

IntervalQuestion generateInterval(const IntervalRequest& request, common::RandomSource& random,
                                  IntervalMemory& memory) {
    IntervalQuestion q;
    std::vector<int> members;
    for (int k = 0; k < 12; ++k)
        if (request.mask & (1u << k)) members.push_back(k);
    if (members.empty()) return q;

    const bool fixed = request.firstNote >= 1 && request.firstNote <= 12;
    // A fixed note 1 becomes internal 25, MIDI 60. A random one spans three octaves: MIDI 48..84
    // for the piano, 40..76 for the other inputs.
    int first = fixed ? request.firstNote + 24
                      : static_cast<int>(random.below(37)) + (request.mode == InputMode::Piano ? 13 : 5);
    // Lifts low harmonic intervals an octave for voice ranges 0..3, whatever the input: internal
    // 14 becomes 26.
    if (request.harmonic && request.voiceRange < 4 && first < 15) first += 12;
    if (request.mode == InputMode::Microphone) {
        // Folds the first note into the octave above the voice's lowest: Soprano gives 27 + 36 =
        // MIDI 63, so internal 28..40.
        const int lowest = internalFromMidi(voiceLowest(static_cast<std::uint16_t>(request.voiceRange)) + 36);
        while (first < lowest) first += 12;
        while (first > lowest + 12) first -= 12;
    }

    q.descending = request.direction == 0 ? false : request.direction == 1 ? true : random.below(2) == 1;

    std::size_t pick = random.below(static_cast<std::uint32_t>(members.size()));
    // With a fixed first note a repeated interval could repeat the whole question, so a neighbour
    // in the list is taken: position 0 moves to 1, others move down one.
    if (fixed && members.size() > 1 && members[pick] == memory.previousIndex) pick = pick > 0 ? pick - 1 : 1;
    memory.previousIndex = members[pick];
    q.size = members[pick] + 1;

    int a = midiFromInternal(first);
    int b = q.descending ? a - q.size : a + q.size;
    // Both notes move together, which keeps size and direction. The ranges span at least 28
    // semitones and an interval at most 12, so lowering cannot push the lower note below the
    // range.
    const NoteRange range = intervalRange(request.mode);
    while (std::max(a, b) > range.high) a -= 12, b -= 12;
    while (std::min(a, b) < range.low) a += 12, b += 12;
    q.first = a;
    q.second = b;
    q.valid = true;
    return q;
}

std::vector<std::uint8_t> intervalPrograms(bool randomTimbre, int level, bool guitarPreference,
                                           std::uint8_t computerProgram, common::RandomSource& random,
                                           IntervalMemory& memory) {
    std::vector<std::uint8_t> sent;
    if (!randomTimbre) {
        sent.push_back(dataByte(computerProgram));
    } else if (level <= 3) {
        sent.push_back(kMelodyPrograms[random.below(static_cast<std::uint32_t>(kMelodyPrograms.size()))]);
    } else {
        sent.push_back(guitarPreference ? kSteelGuitar : kAcousticPiano);
        // Sent last, so the remembered program is the one stored again below.
        sent.push_back(dataByte(memory.program >= 0 ? memory.program : computerProgram));
    }
    memory.program = sent.back();
    return sent;
}

void playInterval(const IntervalQuestion& q, const IntervalPlayback& playback, QuestionSound& sound) {
    const std::uint8_t on = common::midi::noteOnStatus(playback.channel),
                       off = common::midi::noteOffStatus(playback.channel);
    const std::uint8_t first = dataByte(q.first), second = dataByte(q.second);
    // The floor of 0 keeps a negative number from wrapping to a large one in the unsigned cast.
    sound.setCurrentNote(static_cast<std::uint16_t>(std::max(internalFromMidi(q.first), 0)));
    if (playback.harmonic) {
        sound.noteOn(on, first, 80);
        sound.noteOn(on, second, 80);
        sound.pause(playback.noteMs);
        sound.noteOff(off, first, 0);
        sound.noteOff(off, second, 0);
    } else if (playback.nameInput) {
        sound.noteOn(on, first, kDefaultVelocity);
        sound.pause(playback.noteMs);
        sound.noteOff(off, first, 0);
        sound.pause(kIntervalGapMs[static_cast<std::size_t>(std::clamp(playback.level, 0, 6))]);
        sound.setCurrentNote(static_cast<std::uint16_t>(std::max(internalFromMidi(q.second), 0)));
        sound.noteOn(on, second, kDefaultVelocity);
        sound.pause(playback.noteMs);
        sound.noteOff(off, second, 0);
    } else {
        // The student finds, sings or writes the named interval from its first note.
        sound.noteOn(on, first, 80);
        sound.pause(playback.noteMs);
        sound.noteOff(off, first, 0);
    }
}

}  // namespace trainer::drills

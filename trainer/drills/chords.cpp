/*
 * Turns a library record into concrete MIDI notes and sounds them. Generation picks a record,
 * transposes it to a root and, for inputs that display notes, moves the whole chord into range;
 * playback then takes the finished notes as they are. The memory passed in carries the last pick
 * from one call to the next. Program changes are only listed here, for the caller to send.
 */
#include "trainer/drills/chords.h"

#include <algorithm>

#include "common/midi_message.h"
#include "trainer/drills/drill_tables.h"

namespace trainer::drills {

bool chordOffered(const ChordRecord& record, bool guitar) {
    if (record.name.empty()) return false;
    if (guitar)
        return std::any_of(record.values.begin(), record.values.end(),
                           [](std::int16_t fret) { return fret != kStringNotPlayed; });
    return record.values[0] > 0;
}

ChordQuestion generateChord(const ChordRequest& request, const ChordLibrary& library, common::RandomSource& random,
                            ChordMemory& memory) {
    ChordQuestion chord;
    const auto& records = request.guitar ? library.guitar : library.piano;
    std::vector<int> members;
    for (int k = 0; k < kChordCount; ++k)
        if ((request.mask & (1u << k)) && chordOffered(records[static_cast<std::size_t>(k)], request.guitar))
            members.push_back(k);
    // Leaves before any random draw and with the memory untouched.
    if (members.empty()) return chord;

    std::size_t pick = random.below(static_cast<std::uint32_t>(members.size()));
    // With a fixed root the same chord would come back at the same pitch, so a repeat moves to a
    // neighbour. For members {2, 5, 9} with 5 drawn twice, the second becomes 2; a repeated 2
    // becomes 5, which exists because there are at least two members.
    if (request.rootFixed && members.size() > 1 && members[pick] == memory.previousIndex)
        pick = pick > 0 ? pick - 1 : 1;
    memory.previousIndex = members[pick];
    chord.index = members[pick];
    chord.guitar = request.guitar;
    const ChordRecord& record = records[static_cast<std::size_t>(chord.index)];
    const bool micCreate = request.mode == InputMode::Microphone && request.createMode;
    const int lowest = voiceLowest(static_cast<std::uint16_t>(request.voiceRange));

    std::vector<int> strings;  // guitar: the string of each note
    if (!request.guitar) {
        int root;  // MIDI
        if (request.rootFixed) root = record.values[0];
        else if (micCreate) root = midiFromInternal(static_cast<int>(random.below(7)) + lowest);
        else root = midiFromInternal(static_cast<int>(random.below(15)) + (request.randomTimbre ? 22 : 15));
        chord.shift = root - record.values[0];
        // Values after the root are steps from the previous note, so 60 with steps 4 and 3 gives
        // 60, 64, 67. Trailing zeros are unused, but a zero before the last step is kept and
        // doubles a note.
        int lastInterval = 0;
        for (int k = 1; k < 6; ++k)
            if (record.values[static_cast<std::size_t>(k)] != 0) lastInterval = k;
        int note = root;
        chord.notes.push_back(note);
        for (int k = 1; k <= lastInterval; ++k)
            chord.notes.push_back(note += record.values[static_cast<std::size_t>(k)]);
    } else {
        int base;
        // Base 36 puts every string at its open pitch plus the fret, hence a shift of 0.
        if (request.rootFixed) base = 36;
        else if (micCreate) base = lowest + static_cast<int>(random.below(7)) + 23;
        else base = static_cast<int>(random.below(15)) + 40 - (request.randomTimbre ? 0 : 8);
        chord.shift = base - 36;
        for (int s = 0; s < 6; ++s) {
            const int fret = record.values[static_cast<std::size_t>(s)];
            if (fret == kStringNotPlayed) continue;
            chord.notes.push_back(fret + kOpenStrings[static_cast<std::size_t>(s)] + base);
            // Kept parallel to the notes: once a string is skipped, a note's index no longer tells
            // its string.
            strings.push_back(s);
        }
    }

    // Only the surfaces that show notes are bounded: Notation, Piano and Guitar.
    if (request.mode == InputMode::Notation || request.mode == InputMode::Piano || request.mode == InputMode::Guitar) {
        int move = 0;
        if (!request.guitar) {
            const int top = *std::max_element(chord.notes.begin(), chord.notes.end());
            if (top > 76) move = 76 - top;
            // The bottom is measured after the downward move, and the lower bound wins. Notes from
            // 50 to 79 first move by -3 to 47, then back by 1, ending at 48 to 77.
            const int bottom = *std::min_element(chord.notes.begin(), chord.notes.end()) + move;
            if (bottom < 48) move += 48 - bottom;
        } else {
            // Each note must lie between its string's open pitch and fret 12. Fret 10 with base 40
            // sounds at fret 14, so above is 2 and the chord moves down 2.
            int above = 0, below = 0;
            for (std::size_t n = 0; n < chord.notes.size(); ++n) {
                const int open = kOpenStrings[static_cast<std::size_t>(strings[n])] + 36;
                above = std::max(above, chord.notes[n] - (open + 12));
                below = std::max(below, open - chord.notes[n]);
            }
            move = below - above;
        }
        for (int& note : chord.notes) note += move;
        chord.shift += move;
    }
    chord.valid = true;
    return chord;
}

std::vector<ProgramChange> chordPrograms(bool randomTimbre, int level, int channel, std::uint8_t computerProgram,
                                         common::RandomSource& random) {
    std::vector<ProgramChange> sent;
    auto draw = [&] { return kChordPrograms[random.below(static_cast<std::uint32_t>(kChordPrograms.size()))]; };
    if (randomTimbre && level == 0) {
        // Each of six channels from the configured one gets its own instrument; channels wrap at 16.
        for (int k = 0; k < 6; ++k) sent.push_back({common::midi::programChangeStatus(channel + k), draw()});
    } else {
        // Drawn once, so all six entries carry the same instrument on the same channel.
        const std::uint8_t program = randomTimbre ? draw() : dataByte(computerProgram);
        for (int k = 0; k < 6; ++k) sent.push_back({common::midi::programChangeStatus(channel), program});
    }
    return sent;
}

void playChord(const ChordQuestion& chord, const ChordPlayback& playback, QuestionSound& sound) {
    if (chord.notes.empty()) return;
    const std::uint8_t on = common::midi::noteOnStatus(playback.channel),
                       off = common::midi::noteOffStatus(playback.channel);
    const int volume = std::clamp(playback.volume, 0, 127);
    // Arpeggio is tested first and so overrides the create task.
    if (playback.arpeggio) {
        std::vector<int> order = chord.notes;
        if (chord.guitar) std::reverse(order.begin(), order.end());  // from the low string up
        for (int note : order) {
            // Notes below MIDI 35 have negative internal numbers, which would wrap to huge values
            // in the unsigned cast; they're reported as 0.
            sound.setCurrentNote(static_cast<std::uint16_t>(std::max(internalFromMidi(note), 0)));
            sound.noteOn(on, dataByte(note), dataByte(volume));
            sound.pause(playback.noteMs);
            sound.noteOff(off, dataByte(note), 84);
        }
        return;
    }
    std::vector<int> sounding = chord.notes;
    // Only the given note sounds, chosen by the same lowest or highest rule as givenChordNote, so
    // the two must change together.
    if (playback.createMode) {
        const auto [low, high] = std::minmax_element(chord.notes.begin(), chord.notes.end());
        sounding = {playback.bassGiven ? *low : *high};
    }
    sound.setCurrentNote(static_cast<std::uint16_t>(std::max(internalFromMidi(sounding.front()), 0)));
    // Notes sounded here play at three quarters of the volume, 127 becoming 95; the arpeggio uses
    // it in full.
    for (int note : sounding) sound.noteOn(on, dataByte(note), dataByte(volume * 3 / 4));
    sound.pause(playback.noteMs);
    for (int note : sounding) sound.noteOff(off, dataByte(note), 84);
}

}  // namespace trainer::drills

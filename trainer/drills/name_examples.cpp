/*
 * Plays the example for a pressed name and works out the notes of a library chord. playNameExample
 * either releases its notes itself or returns them still sounding, and the caller has to send the
 * note-offs for those returned. Its chord case takes its notes from chordRecordNotes.
 */
#include "trainer/drills/name_examples.h"

#include "common/midi_message.h"
#include "trainer/drills/chords.h"
#include "trainer/drills/drill_tables.h"

namespace trainer::drills {

std::vector<int> chordRecordNotes(const ChordRecord& record, bool guitar, int shift) {
    std::vector<int> notes;
    if (!chordOffered(record, guitar)) return notes;
    if (!guitar) {
        // The first value is the root and the rest are gaps, each added to the note before, so the
        // shift enters once: 48, 4, 3 gives 48, 52, 55. A zero before the last gap repeats the
        // note; trailing zeros are dropped.
        int note = record.values[0] + shift;
        notes.push_back(note);
        int last = 0;
        for (int k = 1; k < 6; ++k)
            if (record.values[static_cast<std::size_t>(k)] != 0) last = k;
        for (int k = 1; k <= last; ++k) notes.push_back(note += record.values[static_cast<std::size_t>(k)]);
    } else {
        for (int s = 0; s < 6; ++s) {
            const int fret = record.values[static_cast<std::size_t>(s)];
            if (fret == kStringNotPlayed) continue;
            // String 0 is the high E: 28 + 36 = MIDI 64, so fret 3 gives 67 at shift 0.
            notes.push_back(fret + kOpenStrings[static_cast<std::size_t>(s)] + 36 + shift);
        }
    }
    return notes;
}

std::vector<int> playNameExample(const NameExample& e, QuestionSound& sound) {
    std::vector<int> held;
    if (e.level < 3) return held;
    const std::uint8_t on = common::midi::noteOnStatus(e.channel), off = common::midi::noteOffStatus(e.channel);
    switch (e.drill) {
    case DrillType::Melody:
        sound.noteOn(on, dataByte(e.noteOfName), kDefaultVelocity);
        // The clamped value is returned, so that the later note-off matches this note-on.
        held.push_back(dataByte(e.noteOfName));
        break;
    case DrillType::Intervals: {
        if (e.item < 0 || e.item >= 12) break;
        // Item 6 spans 7 semitones: from 60 it reaches 67, or 53 when descending.
        const int second = e.firstNote + (e.descending ? -(e.item + 1) : e.item + 1);
        const std::uint8_t a = dataByte(e.firstNote), b = dataByte(second);
        const auto velocity = dataByte(e.volume);
        if (e.harmonic) {
            if (!e.midi) break;
            sound.noteOn(on, a, velocity);
            sound.noteOn(on, b, velocity);
            sound.pause(700);
            sound.noteOff(off, a, 0);
            sound.noteOff(off, b, 0);
        } else {
            sound.noteOn(on, a, velocity);
            sound.pause(400);
            sound.noteOff(off, a, 0);
            sound.pause(200);
            sound.noteOn(on, b, velocity);
            sound.pause(400);
            sound.noteOff(off, b, 0);
        }
        break;
    }
    case DrillType::Chords: {
        if (!e.midi || !e.chords || e.item < 0 || e.item >= kChordCount) break;
        const auto& records = e.guitarChords ? e.chords->guitar : e.chords->piano;
        const auto notes = chordRecordNotes(records[static_cast<std::size_t>(e.item)], e.guitarChords, e.chordShift);
        if (e.arpeggio) {
            for (int n : notes) {
                sound.noteOn(on, dataByte(n), dataByte(e.volume));
                sound.pause(300);
                sound.noteOff(off, dataByte(n), 0);
            }
        } else {
            // Multiplied before dividing, since 3 / 4 alone is 0 in integers: 127 gives 95.
            const auto velocity = dataByte(e.volume * 3 / 4);
            for (int n : notes) {
                sound.noteOn(on, dataByte(n), velocity);
                held.push_back(dataByte(n));
            }
        }
        break;
    }
    case DrillType::Rhythm: break;
    }
    return held;
}

}  // namespace trainer::drills

/*
 * Turns presses in the chord editor into a chord, and the chord into a library record and back.
 * Nothing is stored here: the press functions take the current keys or frets and return the new
 * ones for the caller to hold. A piano record holds a note and steps, a guitar record plain frets,
 * so each must be read back by its own instrument's function.
 */
#include "trainer/settings/chord_building.h"

#include <bit>

#include "trainer/settings/editor_surfaces.h"
#include "trainer/settings/library_saves.h"

namespace trainer::settings {

KeyPress pressChordKey(std::uint32_t keys, int key) {
    if (key < 0 || key >= kSmallKeyCount) return {keys, KeyEffect::OnlyPlayed};
    const std::uint32_t bit = 1u << key;
    if (keys & bit) return {keys & ~bit, KeyEffect::Removed};
    // Tested after removal, so a full chord can still lose a key.
    if (std::popcount(keys) >= kChordMaxKeys) return {keys, KeyEffect::OnlyPlayed};
    return {keys | bit, KeyEffect::Added};
}

GuitarFrets pressChordString(GuitarFrets frets, int string, int fret) {
    if (string < 0 || string >= 6 || fret < 0 || fret >= kSmallFretPositions) return frets;
    auto& f = frets[static_cast<std::size_t>(string)];
    // A string at fret 3 pressed at 3 becomes not played; pressed at 5 it moves to 5.
    f = f == fret ? kStringNotPlayed : static_cast<std::int16_t>(fret);
    return frets;
}

std::optional<ChordRecord> pianoChordRecord(std::uint32_t keys, const std::string& name) {
    const std::vector<int> notes = pianoChordNotes(keys);
    if (notes.empty()) return std::nullopt;
    ChordRecord r;
    r.values[0] = static_cast<std::int16_t>(notes[0]);
    // Keys 0, 4 and 7 are notes 48, 52 and 55, stored as 48, 4, 3. Notes ascend, so no step is
    // zero and pianoChordKeys can take a zero as the end.
    for (std::size_t i = 1; i < notes.size() && i < r.values.size(); ++i)
        r.values[i] = static_cast<std::int16_t>(notes[i] - notes[i - 1]);
    r.name = storedName(name, kChordNameChars);
    return r;
}

ChordRecord guitarChordRecord(const GuitarFrets& frets, const std::string& name) {
    return {frets, storedName(name, kChordNameChars)};
}

std::uint32_t pianoChordKeys(const ChordRecord& record) {
    if (record.name.empty() && record.values == std::array<std::int16_t, 6>{}) return 0;
    std::uint32_t keys = 0;
    int note = record.values[0];
    auto add = [&](int midi) {
        const int key = midi - kSmallKeyboardLowest;
        // A note off the keyboard sets no bit, but the running sum still includes its step, so
        // later notes stay right.
        if (key >= 0 && key < kSmallKeyCount) keys |= 1u << key;
    };
    add(note);
    for (std::size_t i = 1; i < record.values.size() && record.values[i] != 0; ++i) add(note += record.values[i]);
    return keys;
}

GuitarFrets guitarChordFrets(const ChordRecord& record) {
    GuitarFrets frets = kNoFrets;
    // Without this test an unnamed record of six zeros would show as six open strings.
    if (record.name.empty() && record.values == std::array<std::int16_t, 6>{}) return frets;
    for (std::size_t s = 0; s < 6; ++s) {
        const std::int16_t f = record.values[s];
        if (f >= 0 && f < kSmallFretPositions) frets[s] = f;
    }
    return frets;
}

std::vector<int> pianoChordNotes(std::uint32_t keys) {
    std::vector<int> notes;
    for (int k = 0; k < kSmallKeyCount; ++k)
        if ((keys >> k) & 1u) notes.push_back(kSmallKeyboardLowest + k);
    return notes;
}

std::vector<int> guitarChordNotes(const GuitarFrets& frets) {
    std::vector<int> notes;
    for (int s = 0; s < 6; ++s) {
        const std::int16_t f = frets[static_cast<std::size_t>(s)];
        if (f >= 0 && f < kSmallFretPositions) notes.push_back(smallFretMidi({s, f}));
    }
    return notes;
}

}  // namespace trainer::settings

// The chord editor's chord under construction: on the small keyboard a set of keys (bit k = key k,
// MIDI 48 + k) of at most six, on the fretboard one fret or none per string; and the library record
// each becomes on SAVE (piano: lowest MIDI note and the steps between successive keys; guitar: the
// six frets from high E, 100 for a string not played).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "trainer/model/libraries.h"

namespace trainer::settings {

inline constexpr int kChordMaxKeys = 6;
using GuitarFrets = std::array<std::int16_t, 6>;
inline constexpr GuitarFrets kNoFrets{kStringNotPlayed, kStringNotPlayed, kStringNotPlayed,
                                      kStringNotPlayed, kStringNotPlayed, kStringNotPlayed};

enum class KeyEffect { Added, Removed, OnlyPlayed };
struct KeyPress {
    std::uint32_t keys;
    KeyEffect effect;
};
// A press on a key of the chord removes it; another key is added while the chord has fewer than six;
// at six the key only sounds.
KeyPress pressChordKey(std::uint32_t keys, int key);
// A press on a string's finger dot removes it (the string is not played); elsewhere the string
// takes that fret.
GuitarFrets pressChordString(GuitarFrets frets, int string, int fret);

// The record of a chord; nothing for a piano chord with no key down.
std::optional<ChordRecord> pianoChordRecord(std::uint32_t keys, const std::string& name);
ChordRecord guitarChordRecord(const GuitarFrets& frets, const std::string& name);
// A stored chord shown on the editor's surfaces (notes off the small keyboard are left out).
std::uint32_t pianoChordKeys(const ChordRecord& record);
GuitarFrets guitarChordFrets(const ChordRecord& record);

std::vector<int> pianoChordNotes(std::uint32_t keys);
std::vector<int> guitarChordNotes(const GuitarFrets& frets);

}  // namespace trainer::settings

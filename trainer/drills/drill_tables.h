// Fixed tables of the question generators: rhythm units, instruments, drum notes, voice ranges,
// interval names and gaps, guitar strings, and the MIDI status helpers that keep every byte in
// its kind.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace trainer::drills {

// 12 ticks a beat; 'l' an onset, 'o' silence.
inline constexpr int kUnitTicks = 12;
inline constexpr std::array<std::string_view, 22> kRhythmUnits = {
    "looooooooooo", "looooolooooo", "looloolooloo", "looooolooloo", "looloolooooo", "looloooooloo",
    "looooooooloo", "looloooooooo", "oooooooooooo", "oooooolooooo", "oooloolooloo", "oooooolooloo",
    "oooloolooooo", "oooloooooloo", "oooooooooloo", "oooloooooooo", "looolooolooo", "looooooolooo",
    "looolooooooo", "oooolooolooo", "oooooooolooo", "oooolooooooo"};
inline constexpr int kQuarterNote = 0;
inline constexpr int kQuarterRest = 8;
inline constexpr int kMaxBeats = 7;  // 84 ticks

// General MIDI programs drawn with random timbre.
inline constexpr std::array<std::uint8_t, 74> kMelodyPrograms = {
    0,  2,  4,  6,  7,  16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 42, 43, 52, 56, 57, 58, 60, 64,
    65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 16, 18, 19, 20, 21, 22, 23, 24, 42, 43, 52, 56, 57,
    58, 59, 60, 64, 74, 1,  6,  9,  13, 15, 17, 24, 25, 26, 27, 32, 33, 34, 36, 37, 45, 46, 0,  4};
inline constexpr std::array<std::uint8_t, 36> kChordPrograms = {16, 18, 19, 20, 21, 22, 23, 24, 42, 43, 52, 56,
                                                                57, 58, 59, 60, 64, 74, 1,  6,  9,  13, 15, 17,
                                                                24, 25, 26, 27, 32, 33, 34, 36, 37, 45, 46, 0};
inline constexpr std::array<std::uint8_t, 12> kRandomDrumNotes = {35, 37, 38, 39, 40, 48, 50, 54, 60, 61, 64, 65};

// Lowest generator pitch (semitones above C2) of each voice range, Soprano .. Bass.
inline constexpr std::array<int, 6> kVoiceLowest = {27, 19, 16, 9, 5, 2};
inline constexpr std::array<std::string_view, 6> kVoiceNames = {"Soprano", "Mezzo-Soprano", "Contralto",
                                                                "Tenor",   "Baritone",      "Bass"};
inline constexpr int voiceLowest(std::uint16_t range) { return kVoiceLowest[range < 6 ? range : 0]; }

inline constexpr std::array<std::string_view, 12> kIntervalNames = {
    "Minor second", "Major second", "Minor third", "Major third",   "Perfect fourth", "Augmented fourth",
    "Fifth",        "Minor sixth",  "Major sixth", "Minor seventh", "Major seventh",  "Octave"};
// Pause between the two notes of a melodic interval, by level.
inline constexpr std::array<std::uint32_t, 7> kIntervalGapMs = {30, 50, 100, 200, 200, 200, 200};

// Open strings from high E to low E, in semitones above C2 (MIDI = offset + 36).
inline constexpr std::array<int, 6> kOpenStrings = {28, 23, 19, 14, 9, 4};

inline constexpr std::uint8_t kDefaultVelocity = 94;

// Note numbers and velocities stay data bytes.
inline constexpr std::uint8_t dataByte(int value) {
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 127 ? 127 : value);
}

}  // namespace trainer::drills

// Small helpers that write chords the way a guitarist reads them.
#pragma once

#include "chordscope/fretboard.h"

#include <sstream>
#include <string>
#include <vector>

namespace chordscope::test {

// Tablature from the lowest string up, "x" for a string not played: "x 3 2 0 1 0" is C major.
inline ChordPitches tab(const std::string& frets, const Tuning& tuning = kStandardTuning) {
    ChordPitches pitches;
    pitches.fill(kNotPlayed);
    std::istringstream in(frets);
    std::string token;
    for (int s = 0; s < kStringCount && in >> token; ++s) {
        if (token != "x") pitches[s] = tuning[s] + static_cast<std::uint32_t>(std::stoi(token));
    }
    return pitches;
}

// Pitches (MIDI key - 24) on consecutive strings from string 0; the analysis reads only pitches,
// so close voicings need not be playable in standard tuning.
inline ChordPitches onStrings(const std::vector<std::uint32_t>& notes) {
    ChordPitches pitches;
    pitches.fill(kNotPlayed);
    for (std::size_t i = 0; i < notes.size() && i < pitches.size(); ++i) pitches[i] = notes[i];
    return pitches;
}

// Pitch numbers by name: C3 (MIDI 48) is 24, E2 (the open low string) is 16.
enum : std::uint32_t { C = 0, Cs = 1, D = 2, Ds = 3, E = 4, F = 5, Fs = 6, G = 7, Gs = 8, A = 9, As = 10, B = 11 };
constexpr std::uint32_t at(std::uint32_t pc, int octave) { return pc + 12u * static_cast<std::uint32_t>(octave - 1); }

}  // namespace chordscope::test

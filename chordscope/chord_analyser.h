// Names the notes held on the six strings: one note, the interval of two, or a chord's root and
// the tones above it.
//
// The root is found from the intervals between every pair of notes, strongest first: a fifth
// names its lower note, a fourth its upper note, then the major third, major sixth, minor third,
// minor sixth, tritone, major second, minor seventh, minor second and major seventh. Each
// interval and its inversion sit next to each other in that order, and the stronger of the two
// (the even row) only displaces the weaker one found earlier when its root lies no higher and
// the pair is no wider than an octave, so that a close fourth in the bass is not outvoted by a
// fifth spread over two octaves.
#pragma once

#include "chordscope/chord_names.h"
#include "common/note_names.h"

#include <array>
#include <cstdint>
#include <string>

namespace chordscope {

inline constexpr int kStringCount = 6;
// A string's pitch at or above this value means the string is not played.
inline constexpr std::uint32_t kNotPlayed = 1000;

using ChordPitches = std::array<std::uint32_t, kStringCount>;  // index 0 = lowest string

inline bool isPlayed(std::uint32_t pitch) { return pitch < kNotPlayed; }
int playedCount(const ChordPitches& pitches);
// The remainder of a note difference, 0..11 whatever the sign of the difference.
int pitchClassOf(long long difference);

struct ChordRoot {
    std::uint32_t pitch = kNotPlayed;  // kNotPlayed when no pair of notes names a root
    int string = -1;                   // the string that holds the root
    int priority = 11;                 // row of the root table that chose it; 11 = none
};

ChordRoot findRoot(const ChordPitches& pitches);

// The class each string adds after the root (see chordToneName): 0 for the root's string, the
// unplayed strings, fifths and repeated classes; the first third found is 3 or 4, a later third of
// the other kind is kAugmentedNinthClass.
struct ChordTones {
    std::array<int, kStringCount> toneClass{};
    int thirdString = -1;
};
ChordTones chordTones(const ChordPitches& pitches, const ChordRoot& root);

struct Analysis {
    int played = 0;
    std::string text;          // the result line
    std::string proposedName;  // for a chord, what the name box is given: the text after its first blank
    ChordRoot root;
};

Analysis analyse(const ChordPitches& pitches, common::NoteNameStyle style);

// The result line for a chord that has a name of its own (recalled or transposed): the root's
// note name, a blank and the name; the name alone when there is no root.
std::string namedChordText(std::uint32_t rootPitch, const std::string& name, common::NoteNameStyle style);

}  // namespace chordscope

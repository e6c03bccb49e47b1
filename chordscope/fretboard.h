// The six-string fretboard: its tuning, the note chosen on each string, and where each string and
// position lies on the window.
#pragma once

#include "chordscope/chord_analyser.h"

#include <array>
#include <cstdint>
#include <optional>

namespace chordscope {

inline constexpr int kPositionCount = 15;  // 0 = open string, 1..14 = frets
inline constexpr int kMaxPosition = kPositionCount - 1;
inline constexpr int kTuningRange = 12;  // each string retunes to its standard pitch +- 12

using Tuning = std::array<std::uint16_t, kStringCount>;
inline constexpr Tuning kStandardTuning{16, 21, 26, 31, 35, 40};  // E2 A2 D3 G3 B3 E4

bool isTuningInRange(int string, int openPitch);

struct FretPosition {
    int string = 0;    // 0 = lowest string, drawn at the bottom
    int position = 0;  // 0 = open
    bool operator==(const FretPosition&) const = default;
};

// Client-area geometry of the fretboard: the board's rectangle, a nut zone at its left for the
// open strings, then 14 frets 43 pixels wide shrinking by 2 per fret, rows 20 pixels apart with the
// highest string on top.
namespace geometry {
inline constexpr int kLeft = 68, kTop = 20, kWidth = 455, kHeight = 118;
inline constexpr int kRowSpacing = 20;
inline constexpr int kFirstRowY = kTop + (kHeight - (kStringCount - 1) * kRowSpacing) / 2;  // 29
inline constexpr int kFirstFretWidth = 43, kFretShrink = 2;

int fretWidth(int fret);          // fret 1..14
int positionLeft(int position);   // left edge of the cell of position 0..14
int positionRight(int position);  // right edge (exclusive)
int nutX();                       // where the nut stands: the right edge of the open-string zone
int rowY(int string);
struct Point {
    int x = 0, y = 0;
};
Point markCentre(FretPosition p);
std::optional<FretPosition> hitTest(int x, int y);
bool isOverBoard(int x, int y);
}  // namespace geometry

// The tuning, the chosen note per string and the chord's root.
class Fretboard {
public:
    Fretboard() { clear(); }

    const Tuning& tuning() const { return open_; }
    // Takes a tuning read from a file; strings out of range keep their standard pitch. Clears.
    void setTuning(const Tuning& tuning);
    // Moves a string one semitone down (-1) or up (+1) within its range and clears the chord.
    // False when the string is already at the end of its range.
    bool retune(int string, int step);
    void standardTuning();

    const ChordPitches& pitches() const { return chord_; }
    std::uint32_t rootPitch() const { return root_; }
    void setRootPitch(std::uint32_t root) { root_ = root; }
    std::uint32_t pitchAt(FretPosition p) const { return open_[p.string] + static_cast<std::uint32_t>(p.position); }
    // The position a string's note sits at, or nothing for an unplayed string.
    std::optional<int> positionOf(int string) const;

    // A press on a position: a second press on the chosen position unplays the string, otherwise
    // the position becomes the string's note. Returns the pitch that was touched.
    std::uint32_t press(FretPosition p);
    void clear();
    // Puts a chord on the board as it is; false (and no change) when a note lies off the board.
    bool place(const ChordPitches& pitches, std::uint32_t root);

    // Moves every note and the root one semitone (-1 or +1) when every note stays on the board.
    // Nothing moves, and false is returned, when there are no notes or one would leave the board.
    bool transpose(int step);

private:
    Tuning open_ = kStandardTuning;
    ChordPitches chord_{};
    std::uint32_t root_ = kNotPlayed;
};

}  // namespace chordscope

/*
 * Holds one pitch per string as an absolute value, not a fret number, and converts between
 * pitches, positions and window coordinates. A position is the pitch minus the string's open
 * pitch, so every tuning change also clears the chord. Moves that could leave the board are
 * checked in full before anything is written, so a false return means nothing changed. The root is
 * stored beside the notes, and press leaves it for the caller to update.
 */
#include "chordscope/fretboard.h"

namespace chordscope {

bool isTuningInRange(int string, int openPitch) {
    if (string < 0 || string >= kStringCount) return false;
    const int standard = kStandardTuning[string];
    return openPitch >= standard - kTuningRange && openPitch <= standard + kTuningRange;
}

namespace geometry {

// Fret 1 is 43 pixels wide and fret 14 is 43 - 2 * 13 = 17.
int fretWidth(int fret) { return kFirstFretWidth - kFretShrink * (fret - 1); }

// The frets are packed against the board's right edge, and the 35 pixels left over become the
// open-string zone.
int nutX() {
    int frets = 0;
    for (int f = 1; f <= kMaxPosition; ++f) frets += fretWidth(f);
    return kLeft + kWidth - frets;  // 68 + 455 - 420 = 103
}

int positionLeft(int position) {
    if (position <= 0) return kLeft;
    int x = nutX();
    // Adds the widths of the frets before this one: position 3 starts at 103 + 43 + 41 = 187.
    for (int f = 1; f < position; ++f) x += fretWidth(f);
    return x;
}

int positionRight(int position) { return position <= 0 ? nutX() : positionLeft(position) + fretWidth(position); }

int rowY(int string) { return kFirstRowY + (kStringCount - 1 - string) * kRowSpacing; }

Point markCentre(FretPosition p) {
    return {(positionLeft(p.position) + positionRight(p.position)) / 2, rowY(p.string)};
}

bool isOverBoard(int x, int y) { return x >= kLeft && x < kLeft + kWidth && y >= kTop && y < kTop + kHeight; }

std::optional<FretPosition> hitTest(int x, int y) {
    if (!isOverBoard(x, y)) return std::nullopt;
    // Each row owns the band from half a spacing above its line to half a spacing below.
    const int row = (y - (kFirstRowY - kRowSpacing / 2)) / kRowSpacing;
    // With y from 20 to 137 the division gives rows 0 to 5, counted from the top, so the string
    // number is reversed below: y 49 is row 1, string 4.
    if (row < 0 || row >= kStringCount) return std::nullopt;
    // Cells run left to right without gaps, so the first right edge beyond x identifies the
    // position.
    for (int p = 0; p <= kMaxPosition; ++p) {
        if (x < positionRight(p)) return FretPosition{kStringCount - 1 - row, p};
    }
    return std::nullopt;
}

}  // namespace geometry

void Fretboard::setTuning(const Tuning& tuning) {
    for (int s = 0; s < kStringCount; ++s) open_[s] = isTuningInRange(s, tuning[s]) ? tuning[s] : kStandardTuning[s];
    clear();
}

bool Fretboard::retune(int string, int step) {
    if (string < 0 || string >= kStringCount) return false;
    // Computed as int so that the range check sees the true sum before it is narrowed to 16 bits.
    const int next = open_[string] + step;
    if (!isTuningInRange(string, next)) return false;
    open_[string] = static_cast<std::uint16_t>(next);
    clear();
    return true;
}

void Fretboard::standardTuning() {
    open_ = kStandardTuning;
    clear();
}

std::optional<int> Fretboard::positionOf(int string) const {
    const std::uint32_t p = chord_[string];
    // The lower bound must be tested before the unsigned subtraction below, which would wrap for a
    // pitch under the open string.
    if (!isPlayed(p) || p < open_[string] || p > open_[string] + static_cast<std::uint32_t>(kMaxPosition))
        return std::nullopt;
    return static_cast<int>(p - open_[string]);
}

std::uint32_t Fretboard::press(FretPosition p) {
    const std::uint32_t pitch = pitchAt(p);
    // p.string is used as an index unchecked, so the caller must pass a valid string, as hitTest
    // does.
    chord_[p.string] = chord_[p.string] == pitch ? kNotPlayed : pitch;
    return pitch;
}

void Fretboard::clear() {
    chord_.fill(kNotPlayed);
    root_ = kNotPlayed;
}

bool Fretboard::place(const ChordPitches& pitches, std::uint32_t root) {
    // The first pass only checks and the second writes, so one bad note cannot leave half a chord.
    // The root is not range-checked, since it need not lie on a string.
    for (int s = 0; s < kStringCount; ++s) {
        if (!isPlayed(pitches[s])) continue;
        if (pitches[s] < open_[s] || pitches[s] > open_[s] + static_cast<std::uint32_t>(kMaxPosition)) return false;
    }
    for (int s = 0; s < kStringCount; ++s) chord_[s] = isPlayed(pitches[s]) ? pitches[s] : kNotPlayed;
    root_ = isPlayed(root) ? root : kNotPlayed;
    return true;
}

bool Fretboard::transpose(int step) {
    if (playedCount(chord_) == 0 || (step != 1 && step != -1)) return false;
    // Works on a copy because a later string may still refuse the step. With string 0 open at 16,
    // a note at 16 blocks a step down and one at 30 a step up.
    ChordPitches moved = chord_;
    for (int s = 0; s < kStringCount; ++s) {
        if (!isPlayed(chord_[s])) continue;
        if (step < 0 && chord_[s] <= open_[s]) return false;
        if (step > 0 && chord_[s] >= open_[s] + static_cast<std::uint32_t>(kMaxPosition)) return false;
        moved[s] = static_cast<std::uint32_t>(static_cast<int>(chord_[s]) + step);
    }
    chord_ = moved;
    // A chord without a root keeps the not-played marker; adding the step to it would produce a
    // false pitch.
    if (isPlayed(root_) && !(step < 0 && root_ == 0))
        root_ = static_cast<std::uint32_t>(static_cast<int>(root_) + step);
    return true;
}

}  // namespace chordscope

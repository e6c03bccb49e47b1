// The guitar fretboard (FretboardView): six strings in standard tuning, the open string and
// twelve frets; cells, hit test, press, drag and release, markers and the PitchPicker echo.
//
// The fret spaces shrink by fretShrink from firstFretWidth. Where the twelfth space would run past
// the board's right edge (the main board's would end at x = 571 on a board ending at 569), it ends
// three pixels inside the board, so its fret wire is drawn on the wood and the hit test stops
// at the same wire. The last string's band likewise ends at the board's last row.
#pragma once

#include "trainer/display/geometry.h"
#include "trainer/display/keyboard.h"
#include "trainer/display/staff.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace trainer::display {

inline constexpr int kStrings = 6;
inline constexpr int kFretPositions = 13;  // the open string and frets 1 ... 12
inline constexpr std::array<int, kStrings> kOpenStringIndex{28, 23, 19, 14, 9, 4};  // + 36 = MIDI
inline constexpr int kFretNoteBase = 36;

struct FretboardConfig {
    int boardLeft, boardTop, boardWidth, boardHeight;
    int nutWidth, firstFretWidth, fretShrink, stringSpacing;
    int openCellWidth;  // the open string's cell, left of the nut
};
inline constexpr FretboardConfig kMainFretboard{127, 154, 442, 118, 36, 45, 2, 20, 28};
// The editors' half-size board, relative to the picture control's corner.
inline constexpr FretboardConfig kSmallFretboard{0, 0, 255, 57, 21, 25, 1, 10, 16};

struct FretCell {
    int left = 0, right = 0, top = 0, bottom = 0;  // a press hits left < x <= right, top <= y <= bottom
    bool marker = false;                           // hint set: drawn with a marker on repaint
    int noteIndex = 0;                             // MIDI - 36
};

struct FretboardView {
    FretboardConfig config{};
    std::array<std::array<FretCell, kFretPositions>, kStrings> cells{};
    std::array<int, kFretPositions> fretWireX{};  // [k] = right end of space k (k = 1 ... 12); [0] unused
    int pressedString = -1, pressedFret = -1, pressedNote = -1, previousNote = -1;
    int cellLeft = 0, cellRight = 0, cellTop = 0;
    MouseButton heldButton = MouseButton::None;
    bool echoToPicker = false;
    std::uint8_t soundingNote = 0;

    Rect board() const { return Rect::xywh(config.boardLeft, config.boardTop, config.boardWidth, config.boardHeight); }
};

FretboardView makeFretboardView(const FretboardConfig& config = kMainFretboard);

struct FretHit {
    int string;
    int fret;  // 0 = open
    int noteIndex;
    int pitch() const { return noteIndex + kFretNoteBase; }
    friend bool operator==(const FretHit&, const FretHit&) = default;
};
std::optional<FretHit> fretAt(const FretboardView& view, int x, int y);

// Changes of a press, drag step or release, as pitches.
struct FretChange {
    std::optional<int> releasedPitch;
    std::optional<int> pressedPitch;
    bool resound = false;  // the new cell's pitch differs from the one sounding
    friend bool operator==(const FretChange&, const FretChange&) = default;
};
FretChange pressFretAt(FretboardView& view, int x, int y, MouseButton button);
FretChange dragFretTo(FretboardView& view, int x, int y);
FretChange releaseFret(FretboardView& view);

// Where a string's line and a fret space's centre are drawn.
int stringLineY(const FretboardView& view, int string);
int fretSpaceCentreX(const FretboardView& view, int fret);

// Cells of a note: on each string, the lowest fret that sounds it (only string onlyString when
// given). Empty for notes the board does not have.
std::vector<FretHit> cellsForPitch(const FretboardView& view, int pitch, std::optional<int> onlyString = std::nullopt);
// The 14 x 14 marker ellipse of a cell.
Rect fretMarker(const FretboardView& view, int string, int fret);
// Flags the hint set: every cell whose note's pitch class is in pitchClassMask (bit 0 = C).
void setFretHints(FretboardView& view, std::uint16_t pitchClassMask);
void clearFretHints(FretboardView& view);
// Flags every cell that sounds one of the pitches (MIDI notes).
void setFretHintPitches(FretboardView& view, std::span<const int> pitches);

std::optional<PickerEcho> fretEcho(const PickerBox& box, int pitch, Accidentals accidentals);

}  // namespace trainer::display

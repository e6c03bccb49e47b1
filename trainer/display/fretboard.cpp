/*
 * Builds the grid of string and fret cells from a board's measurements, then answers pointer,
 * marker and hint questions from it. A press or drag step goes through the hit test, updates the
 * held cell and returns the pitches to stop and start; nothing is played here. A drag needs an
 * earlier press that hit a cell, since the held button is recorded only then. Cells store note
 * indexes, while pressed notes and reported changes are MIDI pitches, 36 higher.
 */
#include "trainer/display/fretboard.h"

#include <algorithm>

namespace trainer::display {

FretboardView makeFretboardView(const FretboardConfig& c) {
    FretboardView v;
    v.config = c;
    const int boardRight = c.boardLeft + c.boardWidth;  // first column past the board
    const int boardBottom = c.boardTop + c.boardHeight;
    const int lastWire = boardRight - 3;
    int start = c.boardLeft + c.nutWidth;
    for (int k = 1; k < kFretPositions; ++k) {
        const int end = std::min(start + c.firstFretWidth - c.fretShrink * (k - 1), lastWire);
        v.fretWireX[static_cast<std::size_t>(k)] = end;
        for (int s = 0; s < kStrings; ++s) {
            auto& cell = v.cells[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)];
            cell.left = start;
            cell.right = end;
        }
        start = end;
    }
    for (int s = 0; s < kStrings; ++s) {
        const int top = c.boardTop + c.stringSpacing * s;
        // Bands include their bottom row, hence the - 1: string 0 of the main board covers rows
        // 154 to 173, and string 5 stops at 271 instead of 273.
        const int bottom = std::min(top + c.stringSpacing - 1, boardBottom - 1);
        for (int f = 0; f < kFretPositions; ++f) {
            auto& cell = v.cells[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            if (f == 0) {
                cell.left = c.boardLeft;
                cell.right = c.boardLeft + c.openCellWidth;
            }
            cell.top = top;
            cell.bottom = bottom;
            cell.noteIndex = kOpenStringIndex[static_cast<std::size_t>(s)] + f;
        }
    }
    return v;
}

std::optional<FretHit> fretAt(const FretboardView& v, int x, int y) {
    if (!v.board().strictlyContains(x, y)) return std::nullopt;
    const auto& c = v.config;
    int string = -1;
    for (int s = 0; s < kStrings; ++s) {
        const auto& cell = v.cells[static_cast<std::size_t>(s)][0];
        if (y >= cell.top && y <= cell.bottom) {
            string = s;
            break;
        }
    }
    if (string < 0) return std::nullopt;
    int fret = -1;
    // The whole nut counts as open: up to x = 163 on the main board, though the open cell itself
    // ends at 155.
    if (x <= c.boardLeft + c.nutWidth) {
        fret = 0;
    } else {
        for (int f = 1; f < kFretPositions; ++f) {
            // Columns are the same on every string, so string 0 serves for all. A wire belongs to
            // the space on its left: on the main board x = 208 is fret 1 and 209 is fret 2.
            const auto& cell = v.cells[0][static_cast<std::size_t>(f)];
            if (x > cell.left && x <= cell.right) {
                fret = f;
                break;
            }
        }
    }
    if (fret < 0) return std::nullopt;  // past the last fret wire
    return FretHit{string, fret, kOpenStringIndex[static_cast<std::size_t>(string)] + fret};
}

namespace {

void holdCell(FretboardView& v, const FretHit& hit) {
    const auto& cell = v.cells[static_cast<std::size_t>(hit.string)][static_cast<std::size_t>(hit.fret)];
    v.pressedString = hit.string;
    v.pressedFret = hit.fret;
    // Must come before pressedNote is overwritten; it becomes -1 when nothing was held.
    v.previousNote = v.pressedNote;
    v.pressedNote = hit.pitch();
    v.cellLeft = cell.left;
    v.cellRight = cell.right;
    v.cellTop = cell.top;
}

}  // namespace

FretChange pressFretAt(FretboardView& v, int x, int y, MouseButton button) {
    // A left press cannot take over from a held right button; the reverse is accepted.
    if (v.heldButton == MouseButton::Right && button == MouseButton::Left) return {};
    const auto hit = fretAt(v, x, y);
    if (!hit) return {};
    FretChange change;
    if (v.pressedNote >= 0) change.releasedPitch = v.pressedNote;
    holdCell(v, *hit);
    change.pressedPitch = hit->pitch();
    change.resound = true;
    v.heldButton = button;
    return change;
}

FretChange dragFretTo(FretboardView& v, int x, int y) {
    if (v.heldButton == MouseButton::None) return {};
    const auto hit = fretAt(v, x, y);
    if (!hit) {
        // Leaving the board ends the note but keeps heldButton, so dragging back on presses again.
        if (v.pressedNote < 0) return {};
        FretChange change{v.pressedNote, std::nullopt, false};
        v.previousNote = v.pressedNote;
        v.pressedNote = -1;
        v.pressedString = v.pressedFret = -1;
        return change;
    }
    if (v.pressedNote >= 0 && hit->string == v.pressedString && hit->fret == v.pressedFret) return {};
    FretChange change;
    const int old = v.pressedNote;
    if (old >= 0) change.releasedPitch = old;
    holdCell(v, *hit);
    change.pressedPitch = hit->pitch();
    // Two cells can share a pitch: string 0 open and string 1 fret 5 are both 28 + 36 = 64, so
    // moving straight between them reports a release and a press without resounding.
    change.resound = old != hit->pitch();
    return change;
}

FretChange releaseFret(FretboardView& v) {
    FretChange change;
    if (v.pressedNote >= 0) change.releasedPitch = v.pressedNote;
    v.previousNote = v.pressedNote;
    v.pressedNote = -1;
    v.pressedString = v.pressedFret = -1;
    v.heldButton = MouseButton::None;
    return change;
}

int stringLineY(const FretboardView& v, int string) {
    // Multiplies before dividing to keep the fraction: 7 * 20 / 20 = 7 puts string 0 of the main
    // board at 161, and 7 * 10 / 20 gives 3 on the small board.
    return v.config.boardTop + 7 * v.config.stringSpacing / 20 + v.config.stringSpacing * string;
}

int fretSpaceCentreX(const FretboardView& v, int fret) {
    if (fret < 0 || fret >= kFretPositions) return 0;
    const auto& cell = v.cells[0][static_cast<std::size_t>(fret)];
    return (cell.left + cell.right + 1) / 2;
}

std::vector<FretHit> cellsForPitch(const FretboardView&, int pitch, std::optional<int> onlyString) {
    std::vector<FretHit> hits;
    for (int s = 0; s < kStrings; ++s) {
        if (onlyString && *onlyString != s) continue;
        // MIDI 64 is index 28: fret 0 on string 0, 5 on string 1 and 9 on string 2; string 3 would
        // need fret 14 and is left out.
        const int fret = pitch - kFretNoteBase - kOpenStringIndex[static_cast<std::size_t>(s)];
        if (fret >= 0 && fret < kFretPositions) hits.push_back({s, fret, pitch - kFretNoteBase});
    }
    return hits;
}

Rect fretMarker(const FretboardView& v, int string, int fret) {
    if (string < 0 || string >= kStrings || fret < 0 || fret >= kFretPositions) return {};
    const auto& cell = v.cells[static_cast<std::size_t>(string)][static_cast<std::size_t>(fret)];
    const int cx = (cell.left + cell.right + 1) / 2;
    return Rect::xywh(cx - 7, cell.top + 1, 14, 14);
}

// Overwrites every flag, so a new mask replaces the old hints and 0 clears them. Index 28 tests
// bit 64 mod 12 = 4.
void setFretHints(FretboardView& v, std::uint16_t mask) {
    for (auto& string : v.cells)
        for (auto& cell : string) cell.marker = ((mask >> positiveMod(cell.noteIndex + kFretNoteBase, 12)) & 1u) != 0;
}

void clearFretHints(FretboardView& v) { setFretHints(v, 0); }

// Matches exact pitches, not their octaves; an empty list clears every flag.
void setFretHintPitches(FretboardView& v, std::span<const int> pitches) {
    for (auto& string : v.cells)
        for (auto& cell : string)
            cell.marker = std::find(pitches.begin(), pitches.end(), cell.noteIndex + kFretNoteBase) != pitches.end();
}

std::optional<PickerEcho> fretEcho(const PickerBox& box, int pitch, Accidentals accidentals) {
    return pickerEchoForPitch(box, pitch, accidentals);
}

}  // namespace trainer::display

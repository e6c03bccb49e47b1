/*
 * Converts pitches to staff positions and mouse presses to pitches, and works out where note
 * heads, signs, ledger lines and names go on the large panel and the small picker. Given notes
 * start from a pitch and go through the step table; placed notes start from a y coordinate and go
 * through the 22 bands, which both staffs share. Answered notes are rebuilt from a stored noteTop
 * and mark alone, so the pixel formulas of placing, drawing and erasing must stay in agreement.
 * The functions return descriptions and draw nothing themselves.
 */
#include "trainer/display/staff.h"

#include "trainer/display/note_names.h"

#include <algorithm>
#include <array>

#include "common/note_names.h"

namespace trainer::display {
namespace {

constexpr int kTableSize = kHighestStaffPitch - kLowestStaffPitch + 1;  // 48

// For each step s the natural gets s and the black key above it gets s as well, except above E
// and B, which have none.
constexpr std::array<std::int8_t, kTableSize> makeStepTable() {
    std::array<std::int8_t, kTableSize> table{};
    constexpr int kNaturalOffset[7] = {0, 2, 4, 5, 7, 9, 11};
    for (int s = 0; s < 28; ++s) {
        // Seven steps make an octave of 12 semitones. Step 8 gives 12 + 2 = 14, the D at MIDI 50,
        // and entry 15, D sharp, gets step 8 too.
        const int natural = 12 * (s / 7) + kNaturalOffset[s % 7];
        table[static_cast<std::size_t>(natural)] = static_cast<std::int8_t>(s);
        if (s % 7 != 2 && s % 7 != 6) table[static_cast<std::size_t>(natural + 1)] = static_cast<std::int8_t>(s);
    }
    return table;
}
constexpr auto kStepTable = makeStepTable();

constexpr int kBands = 22;  // E2 ... E5
// Natural pitches by band, starting at E rather than C, so a band number is the staff step minus
// 2.
constexpr std::array<int, kBands> kBandNatural{40, 41, 43, 45, 47, 48, 50, 52, 53, 55, 57,
                                               59, 60, 62, 64, 65, 67, 69, 71, 72, 74, 76};
constexpr const char* kBandNaturalName[7] = {"E", "F", "G", "A", "B", "C", "D"};
constexpr const char* kStepLetter[7] = {"C", "D", "E", "F", "G", "A", "B"};

constexpr int kE2Step = 2;
constexpr int kC4Step = 14;

// The accidental a press in band m takes from where in the band it fell relative to split.
Sign bandSign(int m, int y, int split, Accidentals accidentals) {
    const int letter = m % 7;  // 0 E, 1 F, 2 G, 3 A, 4 B, 5 C, 6 D
    // The upper part of a band gives a sharp and the lower part a flat; y equal to split stays
    // natural. E and B take no sharp, F and C no flat, and band 0 takes no flat, so no placed
    // pitch falls below E2.
    if (accidentals == Accidentals::Sharps && letter != 0 && letter != 4 && y < split) return Sign::Sharp;
    if (accidentals == Accidentals::Flats && letter != 1 && letter != 5 && m != 0 && y > split) return Sign::Flat;
    return Sign::None;
}

void applyBandSign(int m, Sign sign, int& pitch, std::string& name) {
    const auto letter = static_cast<std::size_t>(m % 7);
    // Pitch and name are first set to the band's natural; a sign then moves the pitch by a
    // semitone and replaces the name.
    pitch = kBandNatural[static_cast<std::size_t>(m)];
    name = kBandNaturalName[letter];
    if (sign == Sign::Sharp) {
        ++pitch;
        name = common::noteName(pitch);
    } else if (sign == Sign::Flat) {
        --pitch;
        name = common::noteName(pitch, {.flats = true});
    }
}

}  // namespace

std::optional<int> staffStep(int pitch) {
    if (pitch < kLowestStaffPitch || pitch > kHighestStaffPitch) return std::nullopt;
    return kStepTable[static_cast<std::size_t>(pitch - kLowestStaffPitch)];
}

std::optional<StaffPosition> staffPosition(int pitch, Accidentals accidentals) {
    if (!isBlackPitch(pitch)) {
        const auto step = staffStep(pitch);
        if (!step) return std::nullopt;
        return StaffPosition{*step, Sign::None};
    }
    if (accidentals == Accidentals::Flats) {
        // A flat is drawn on the step of the next natural: 61 takes step 15 with a flat, but step
        // 14 with a sharp under the other setting.
        const auto step = staffStep(pitch + 1);  // the natural above
        if (!step || pitch < kLowestStaffPitch) return std::nullopt;
        return StaffPosition{*step, Sign::Flat};
    }
    const auto step = staffStep(pitch);
    if (!step) return std::nullopt;
    return StaffPosition{*step, Sign::Sharp};
}

int staffLineY(int line) {
    const int k = line < 5 ? line : line + 1;  // the middle-C position (k = 5) has no line
    return kNotationPanel.top + 30 + 12 * k;
}

std::optional<int> columnX(int column) {
    if (column < 0 || column >= kAnswerColumns) return std::nullopt;
    return kNotationPanel.left + 65 + 30 * column;
}

Point columnNamePosition(int column) {
    // Clamps the column where columnX() rejects it, so this always yields a position.
    return {kNotationPanel.left + 65 + 30 * std::clamp(column, 0, kAnswerColumns - 1), kNotationPanel.bottom + 27};
}

std::optional<NoteDrawing> givenNote(int pitch, Accidentals accidentals, int column) {
    const auto x = columnX(column);
    const auto position = staffPosition(pitch, accidentals);
    if (!x || !position) return std::nullopt;
    NoteDrawing d;
    const int yc = headCentreY(position->step);
    // Stems point up through A4 (step 19, y 130) and down from B4 (step 20, y 124). The offsets 32
    // and 5 are the head's centre row in each bitmap, so the head stays on yc either way.
    if (yc >= 126) {
        d.bitmap = NoteBitmap::StemUp;
        d.noteAt = {*x, yc - 32};
    } else {
        d.bitmap = NoteBitmap::StemDown;
        d.noteAt = {*x, yc - 5};
    }
    d.sign = position->sign;
    if (d.sign != Sign::None) d.signAt = {kNotationPanel.left + 55 + 30 * column, yc - 4};
    // E2 and middle C fall on line positions where the staff draws no line, so they carry their
    // own, reaching 3 pixels past the bitmap on both sides.
    if (position->step == kE2Step || position->step == kC4Step) d.ledger = HLine{*x - 3, *x + 15, yc};
    d.name = position->sign == Sign::None ? kStepLetter[position->step % 7] : pitchClassName(pitch, accidentals);
    d.nameAt = columnNamePosition(column);
    return d;
}

std::optional<NoteDrawing> givenNoteInChordColumn(int pitch, Accidentals accidentals) {
    const auto position = staffPosition(pitch, accidentals);
    if (!position) return std::nullopt;
    NoteDrawing d;
    const int yc = headCentreY(position->step);
    d.bitmap = NoteBitmap::StemUp;
    d.noteAt = {kChordNoteX, yc - 32};
    d.sign = position->sign;
    if (d.sign != Sign::None) d.signAt = {kChordSignX, yc - 4};
    if (position->step == kE2Step || position->step == kC4Step)
        d.ledger = HLine{kChordLedgerLeft, kChordLedgerRight, yc};
    return d;
}

std::optional<Placement> placeOnPanel(int x, int y, Accidentals accidentals) {
    const Rect& p = kNotationPanel;
    if (!p.strictlyContains(x, y)) return std::nullopt;
    for (int m = 0; m < kBands; ++m) {
        // Each band covers six rows without overlap: band 0 takes y 228 to 233, band 1 takes 222
        // to 227. Rows above 102 or below 233 hit no band.
        if (!(p.bottom - 6 * m - 18 < y && y < p.bottom - 6 * m - 11)) continue;
        Placement placed;
        placed.band = m;
        placed.noteTop = p.bottom - 6 * m - 45;
        // The split is one pixel above the head centre. In band 2 (G) it is y 219, so a press at
        // 217 with Sharps gives G sharp, MIDI 44.
        placed.sign = bandSign(m, y, placed.noteTop + 31, accidentals);
        applyBandSign(m, placed.sign, placed.pitch, placed.name);
        return placed;
    }
    return std::nullopt;
}

std::optional<NoteDrawing> placementDrawing(const Placement& placed, int column) {
    const auto x = columnX(column);
    if (!x) return std::nullopt;
    NoteDrawing d;
    // noteTop is 98 for A4 and 92 for B4, so the stem turns at the same note as in givenNote().
    if (placed.noteTop >= 94) {
        d.bitmap = NoteBitmap::StemUpGrey;
        d.noteAt = {*x, placed.noteTop};
    } else {
        d.bitmap = NoteBitmap::StemDownGrey;
        // The stem-down head sits 27 rows higher in its bitmap, so moving the bitmap down by 27
        // keeps the head centre at noteTop + 32.
        d.noteAt = {*x, placed.noteTop + 27};
    }
    if (placed.band == 0 || placed.band == 12) d.ledger = HLine{*x - 3, *x + 15, placed.noteTop + 32};
    d.sign = placed.sign;
    if (d.sign == Sign::Sharp) d.signAt = {*x - 10, placed.noteTop + 28};
    if (d.sign == Sign::Flat) d.signAt = {*x - 10, placed.noteTop + 27};
    d.name = placed.name;
    d.nameAt = columnNamePosition(column);
    return d;
}

int targetColumn(Drill drill, bool melodicIntervals, int notesEntered) {
    if (drill == Drill::Intervals && melodicIntervals) return 1;
    return std::clamp(notesEntered, 0, kAnswerColumns - 1);
}

std::optional<ColumnErase> columnErase(int column, int noteTop) {
    const auto x = columnX(column);
    if (!x) return std::nullopt;
    // noteTop is the stem-up top even for stem-down notes, whose bitmap reaches down to noteTop +
    // 64; they need the taller strip. The width of 25 runs from the sign's left edge to the end of
    // the ledger line.
    const int height = noteTop > 93 ? 40 : 70;
    return ColumnErase{Rect::xywh(*x - 10, noteTop - 1, 25, height), {*x - 10, kNotationPanel.top + 30}};
}

std::optional<NoteDrawing> answerNote(const AnswerColumn& a, Accidentals accidentals, int column) {
    const auto x = columnX(column);
    if (!x) return std::nullopt;
    NoteDrawing d;
    if (a.noteTop > 93) {
        d.bitmap = NoteBitmap::StemUp;
        d.noteAt = {*x, a.noteTop};
    } else {
        d.bitmap = NoteBitmap::StemDown;
        d.noteAt = {*x, a.noteTop + 27};
    }
    // These two values are the noteTop of bands 0 and 12, E2 and middle C. The test is for
    // equality, so a stored noteTop must come unchanged from the band formula.
    if (a.noteTop == kNotationPanel.bottom - 45 || a.noteTop == kNotationPanel.bottom - 117)
        d.ledger = HLine{*x - 3, *x + 15, a.noteTop + 32};
    if (a.mark == kMarkSign) {
        d.sign = accidentals == Accidentals::Flats ? Sign::Flat : Sign::Sharp;
        d.signAt = {*x - 10, a.noteTop + 28};
    } else if (a.mark == kMarkNatural) {
        d.sign = Sign::Natural;
        d.signAt = {*x - 7, a.noteTop + 26};
    }
    return d;
}

NoteDrawing answerNoteInChordColumn(const AnswerColumn& a, Accidentals accidentals) {
    NoteDrawing d;
    d.bitmap = NoteBitmap::StemUp;
    d.noteAt = {kChordNoteX, a.noteTop};
    if (a.noteTop == kNotationPanel.bottom - 45 || a.noteTop == kNotationPanel.bottom - 117)
        d.ledger = HLine{kChordLedgerLeft, kChordLedgerRight, a.noteTop + 32};
    if (a.mark == kMarkSign) {
        d.sign = accidentals == Accidentals::Flats ? Sign::Flat : Sign::Sharp;
        d.signAt = {kChordSignX, a.noteTop + 28};
    } else if (a.mark == kMarkNatural) {
        d.sign = Sign::Natural;
        d.signAt = {kChordNaturalX, a.noteTop + 26};
    }
    return d;
}

void markChordNaturals(std::span<AnswerColumn> columns) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].mark != kMarkSign) continue;
        // Searches backwards from the signed column and stops at the first match. Columns already
        // marked are passed over, so marks 0, 1 on one line become 10, 1. For c = 0 the loop body
        // does not run.
        for (std::size_t j = c; j-- > 0;) {
            if (columns[j].noteTop == columns[c].noteTop && columns[j].mark == kMarkNone) {
                columns[j].mark = kMarkNatural;
                break;
            }
        }
    }
}

std::string answerName(int pitch, int transposition, Accidentals accidentals) {
    return pitchClassName(transposition + pitch, accidentals);
}

Rect notationNameBox(Drill drill) {
    const Rect& p = kNotationPanel;
    const int x2 = drill == Drill::Intervals ? p.left + 170 : drill == Drill::Chords ? p.left + 270 : p.right - 20;
    return {p.left + 20, p.bottom + 15, x2, p.bottom + 50};
}

int notationPlaceholderCount(Drill drill, int melodyNotes, int chordNotes) {
    int count = 0;
    switch (drill) {
    // A melody question of a single note gets no placeholders.
    case Drill::Melody: count = melodyNotes > 1 ? melodyNotes : 0; break;
    case Drill::Intervals: count = 2; break;
    case Drill::Chords: count = chordNotes; break;
    case Drill::Rhythm: count = 0; break;
    }
    return std::clamp(count, 0, kAnswerColumns);
}

// ---- PitchPicker ------------------------------------------------------------------------------

PickerBox pickerBox(Drill drill, InputMode mode) {
    if (drill == Drill::Melody && mode == InputMode::Piano) return {46, 130};
    return {66, 150};
}

int pickerStaffLineY(const PickerBox& box, int line) {
    return line < 5 ? box.top + 11 + 6 * line : box.top + 47 + 6 * (line - 5);
}

std::optional<PickerPick> pickOnPicker(const PickerBox& box, int x, int y, Accidentals accidentals) {
    if (!box.rect().strictlyContains(x, y)) return std::nullopt;
    for (int n = 0; n < kBands; ++n) {
        // With the bottom at 150, band 0 covers y 142 to 147 and band 1 covers 139 to 144.
        // Searching upwards gives the shared rows to band 0, so each higher band keeps only its
        // top three rows: one sharp, one natural, one flat where its letter allows them.
        if (!(box.bottom - 3 * n - 9 < y && y < box.bottom - 3 * n - 2)) continue;
        PickerPick pick;
        pick.band = n;
        pick.noteY = box.bottom - 3 * n - 10;
        pick.sign = bandSign(n, y, pick.noteY + 3, accidentals);
        applyBandSign(n, pick.sign, pick.pitch, pick.name);
        if (pick.sign == Sign::Sharp) pick.signAt = {kPickerSignX, pick.noteY - 1};
        if (pick.sign == Sign::Flat) pick.signAt = {kPickerSignX, pick.noteY - 2};
        return pick;
    }
    return std::nullopt;
}

Rect pickerEraseRect(int noteY) { return {385, noteY - 2, 409, noteY + 9}; }

Point pickerNameCentre(const PickerBox& box) { return {295, box.top + 35}; }

namespace {

PickerEcho makeEcho(const PickerBox& box, int y, Sign sign, int pitch, Accidentals accidentals, bool lowestStep) {
    PickerEcho echo;
    echo.noteY = y;
    echo.sign = sign;
    if (sign == Sign::Sharp) echo.signAt = {kPickerSignX, y - 1};
    if (sign == Sign::Flat) echo.signAt = {kPickerSignX, y - 2};
    echo.name = pitchClassName(pitch, accidentals);
    echo.nameAt = {288, box.top + 33};
    const int top = std::min(y, box.bottom - 10);
    // Both limits keep the erased area inside the box when a low note lies close to its bottom
    // edge.
    const int bottom = std::min(top + 9, box.bottom - (lowestStep ? 3 : 5));
    echo.eraseRect = {385, top - 4, 408, bottom};
    return echo;
}

}  // namespace

std::optional<PickerEcho> pickerEchoForPitch(const PickerBox& box, int pitch, Accidentals accidentals) {
    const auto step = staffStep(pitch);
    if (!step) return std::nullopt;
    const bool black = isBlackPitch(pitch);
    const bool flat = black && accidentals == Accidentals::Flats;
    // One step is 3 pixels, so 7 instead of 4 lifts a flat to the natural above. E2, step 2, gives
    // bottom - 10, the same as band 0 in pickOnPicker().
    const int y = box.bottom - 3 * *step - (flat ? 7 : 4);
    const Sign sign = !black ? Sign::None : flat ? Sign::Flat : Sign::Sharp;
    return makeEcho(box, y, sign, pitch, accidentals, *step < 3);
}

PickerEcho pickerEchoForWhiteKey(const PickerBox& box, int whiteIndex, int pitch, Accidentals accidentals) {
    // The height depends on whiteIndex alone; pitch supplies only the sign and the name. Index 0
    // is step 7 and gives top + 59, which matches pickerEchoForPitch() for C3.
    const int y = box.top - 3 * (whiteIndex + 7) + 80;
    const bool black = isBlackPitch(pitch);
    const Sign sign = !black ? Sign::None : accidentals == Accidentals::Flats ? Sign::Flat : Sign::Sharp;
    return makeEcho(box, y, sign, pitch, accidentals, false);
}

}  // namespace trainer::display

// The grand staff: the staff-step table, the NotationPanel's geometry, placing notes with the
// mouse, drawing given and answered notes, and the small PitchPicker staff.
//
// Pitches are MIDI note numbers (middle C = 60). A staff step counts diatonic steps from C2
// (MIDI 36, step 0) to B5 (MIDI 83, step 27). Every lookup checks its range: a pitch outside the
// table, or a column outside 0 ... 9, gives no drawing instead of a read out of bounds.
#pragma once

#include "trainer/display/geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace trainer::display {

inline constexpr int kLowestStaffPitch = 36;   // C2
inline constexpr int kHighestStaffPitch = 83;  // B5

// The step of a pitch as the table holds it: a black key shares the step of the natural below.
std::optional<int> staffStep(int pitch);

enum class Sign : std::uint8_t { None, Sharp, Flat, Natural };

// Where a pitch sits on the staff under an accidentals setting: with Flats a black key takes the
// step of the natural above (D flat on D).
struct StaffPosition {
    int step;
    Sign sign;  // Sharp or Flat for black keys, None for naturals
};
std::optional<StaffPosition> staffPosition(int pitch, Accidentals accidentals);

// ---- NotationPanel ----------------------------------------------------------------------------

inline constexpr Rect kNotationPanel{144, 70, 555, 245};  // left, top, right, bottom
inline constexpr int kAnswerColumns = 10;
inline constexpr int kStaffLineCount = 10;
int staffLineY(int line);  // the ten staff lines, top (F5, y 100) to bottom (G2, y 220)
inline constexpr int kStaffLineLeft = kNotationPanel.left + 10;
inline constexpr int kStaffLineRight = kNotationPanel.right - 10;

// Centre of a note head on a step: 244 - 6 * step.
constexpr int headCentreY(int step) { return kNotationPanel.bottom - 1 - 6 * step; }

// Column c's note bitmap left edge, 209 + 30 * c; nullopt outside 0 ... 9.
std::optional<int> columnX(int column);
Point columnNamePosition(int column);  // (column x, bottom + 27)

// The chord column of the Chords drill.
inline constexpr int kChordNoteX = 500;
inline constexpr int kChordSignX = 490;
inline constexpr int kChordNaturalX = 483;
inline constexpr int kChordLedgerLeft = 497;
inline constexpr int kChordLedgerRight = 515;
inline constexpr int kDoubleBarX[2] = {468, 470};
inline constexpr int kDoubleBarTop = kNotationPanel.top + 30;
inline constexpr int kDoubleBarBottom = kNotationPanel.top + 151;

// Clefs and the line-restoring strip.
inline constexpr Rect kTrebleClefDest = Rect::xywh(kNotationPanel.left + 13, kNotationPanel.top + 17, 28, 77);
inline constexpr Rect kBassClefDest = Rect::xywh(kNotationPanel.left + 16, kNotationPanel.top + 104, 30, 48);

enum class NoteBitmap : std::uint8_t {
    StemUp,        // NOTEBIG2: head at rows 27-37, stem up
    StemDown,      // NOTEBIGUP2: head at rows 0-10, stem down
    StemUpGrey,    // NOTEBIG: the note being placed
    StemDownGrey,  // NOTEBIGUP
};
inline constexpr int kNoteBitmapWidth = 12;
inline constexpr int kNoteBitmapHeight = 38;

struct HLine {
    int x1, x2, y;  // a 1-pixel black line from x1 up to x2, as a GDI pen draws it (x2 left out)
    friend bool operator==(const HLine&, const HLine&) = default;
};

// Everything one note puts on the staff. Sign sizes: sharp 8 x 9, flat 9 x 11 (the 6 x 10
// bitmap stretched), natural 5 x 14.
struct NoteDrawing {
    NoteBitmap bitmap = NoteBitmap::StemUp;
    Point noteAt;  // top-left of the 12 x 38 bitmap
    Sign sign = Sign::None;
    Point signAt;
    std::optional<HLine> ledger;
    std::string name;  // empty: no name written
    Point nameAt;
};

// A note the program gives (first note of an interval, MIDI input echo) in a column.
std::optional<NoteDrawing> givenNote(int pitch, Accidentals accidentals, int column);
// The same note in the chord column (arpeggio chords): always stem up, no name.
std::optional<NoteDrawing> givenNoteInChordColumn(int pitch, Accidentals accidentals);

// Placing a note with the mouse.
struct Placement {
    int band = 0;     // diatonic steps above E2, 0 ... 21
    int pitch = 0;    // MIDI
    int noteTop = 0;  // y of the stem-up bitmap's top; the head centre is noteTop + 32
    Sign sign = Sign::None;
    std::string name;
};
// nullopt when the press is not strictly inside the panel or hits no band.
std::optional<Placement> placeOnPanel(int x, int y, Accidentals accidentals);
// The grey preview of a placement in a column.
std::optional<NoteDrawing> placementDrawing(const Placement& placement, int column);

// Which column a press writes: melody, the number of notes answered; intervals of the melodic
// (create) kind, column 1; harmonic intervals and chords, the number of notes entered.
int targetColumn(Drill drill, bool melodicIntervals, int notesEntered);

// Erasing a column: the panel-coloured strip, then SCOREBIG at scoreBigAt restores the lines.
struct ColumnErase {
    Rect strip;
    Point scoreBigAt;
};
std::optional<ColumnErase> columnErase(int column, int noteTop);

// Redrawing answered notes from the stored noteTop and accidental mark (0 none, 1 sharp or flat
// by setting, 10 natural).
struct AnswerColumn {
    int noteTop = kNotationPanel.bottom - 45;
    std::uint8_t mark = 0;
};
inline constexpr std::uint8_t kMarkNone = 0, kMarkSign = 1, kMarkNatural = 10;
std::optional<NoteDrawing> answerNote(const AnswerColumn& answer, Accidentals accidentals, int column);
NoteDrawing answerNoteInChordColumn(const AnswerColumn& answer, Accidentals accidentals);
// In a chord, a column with a sharp or flat gives a natural sign to the nearest earlier column on
// the same line without one (C and C sharp show as C natural and C sharp).
void markChordNaturals(std::span<AnswerColumn> columns);
// Name written under an answered column: (transposition + pitch) mod 12 by the setting.
std::string answerName(int pitch, int transposition, Accidentals accidentals);

// The rounded name box under the staff and how many "x" placeholders it carries.
Rect notationNameBox(Drill drill);
int notationPlaceholderCount(Drill drill, int melodyNotesPerQuestion, int chordNoteCount);

// Hover targets reported by mouse moves.
inline constexpr int kHoverNotationPanel = 799;
inline constexpr int kHoverPitchPicker = 789;
inline constexpr int kHoverNone = 200;

// ---- PitchPicker ------------------------------------------------------------------------------

struct PickerBox {
    int top = 66;
    int bottom = 150;
    Rect rect() const { return {243, top, 453, bottom}; }
};
// Top 46, bottom 130 when the melody drill uses the piano; top 66, bottom 150 otherwise.
PickerBox pickerBox(Drill drill, InputMode mode);
inline constexpr int kPickerNoteX = 398;  // whole-note bitmap 102, 10 x 7
inline constexpr int kPickerSignX = 388;
inline constexpr int kPickerScoreX = 385;              // SCORE bitmap, at top + 8
int pickerStaffLineY(const PickerBox& box, int line);  // ten lines, top to bottom

struct PickerPick {
    int band = 0;  // 0 ... 21, E2 upward
    int pitch = 0;
    int noteY = 0;  // top of the whole-note bitmap
    Sign sign = Sign::None;
    Point signAt;
    std::string name;
};
// The step bands overlap (6 pixels tall, 3 apart): the lowest band that matches wins.
std::optional<PickerPick> pickOnPicker(const PickerBox& box, int x, int y, Accidentals accidentals);
Rect pickerEraseRect(int noteY);               // before a new pick
Point pickerNameCentre(const PickerBox& box);  // "Pica" name, centred

// Echo of a key or fret pressed on the keyboard or fretboard.
struct PickerEcho {
    int noteY = 0;
    Sign sign = Sign::None;
    Point signAt;
    std::string name;
    Point nameAt;    // left-aligned, stock fixed font on light grey
    Rect eraseRect;  // what the release fills with the picker colour
};
// For a pitch on the fretboard (staff step of the table, flats move a black key up).
std::optional<PickerEcho> pickerEchoForPitch(const PickerBox& box, int pitch, Accidentals accidentals);
// For the keyboard: white key index c counts white keys from C3.
PickerEcho pickerEchoForWhiteKey(const PickerBox& box, int whiteIndex, int pitch, Accidentals accidentals);

}  // namespace trainer::display

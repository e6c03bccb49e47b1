// Drawing the grand staff: the NotationPanel, notes given, placed and answered, erasing a column,
// and the PitchPicker with its pick and the echo of the keyboard and fretboard.
#pragma once

#include "trainer/display/staff.h"
#include "trainer/display/win/canvas.h"

#include <span>
#include <string_view>

namespace trainer::display {

// The panel with its clefs, staff lines, name box and "x" placeholders (and, in the chords drill,
// the double bar before the chord column).
void drawNotationPanel(const Painter& p, Drill drill, int placeholders);

enum class NameFont { Placing, Stock };
// A note's bitmap, sign, ledger line and (when it has one) name.
void drawNote(const Painter& p, const NoteDrawing& note, NameFont font = NameFont::Placing);
void writeColumnName(const Painter& p, int column, std::string_view name, NameFont font);
void writePlaceholder(const Painter& p, int column);
void eraseColumn(const Painter& p, const ColumnErase& erase, int column, bool placeholder);

// A note given by the program, in a column and, for arpeggio chords, in the chord column too.
void drawGivenNote(const Painter& p, int pitch, Accidentals accidentals, int column, bool alsoInChordColumn);

// Redraws the answered columns in black: columns[c] for c < pitches.size(), named by
// (transposition + pitch). In the chords drill each note is repeated in the chord column, where a
// chord holding both C and C sharp shows C natural.
void drawAnswerNotes(const Painter& p, std::span<AnswerColumn> columns, std::span<const int> pitches, int transposition,
                     Accidentals accidentals, bool chordsDrill);

void drawPitchPicker(const Painter& p, const PickerBox& box);
void drawPick(const Painter& p, const PickerBox& box, const PickerPick& pick);
void erasePick(const Painter& p, const PickerBox& box, const PickerPick& pick);
void drawEcho(const Painter& p, const PickerEcho& echo);
void eraseEcho(const Painter& p, const PickerBox& box, const PickerEcho& echo);

}  // namespace trainer::display

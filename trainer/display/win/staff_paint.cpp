/*
 * Paints the notation panel and the pop-up pitch picker: staves, clefs, notes, signs and names.
 * Positions and choices arrive ready in structures such as NoteDrawing, PickerPick and PickerEcho,
 * or come from layout functions, and the code here turns them into blits, lines and text. Note
 * pictures are combined with SRCAND, so they add ink without hiding the staff lines, but cannot be
 * taken away by drawing them again. Each erase function therefore fills an area and blits a piece
 * of staff back over it.
 */
#include "trainer/display/win/staff_paint.h"

namespace trainer::display {
namespace {

LPCWSTR noteBitmap(NoteBitmap b) {
    switch (b) {
    case NoteBitmap::StemUp: return L"NOTEBIG2";
    case NoteBitmap::StemDown: return L"NOTEBIGUP2";
    case NoteBitmap::StemUpGrey: return L"NOTEBIG";
    case NoteBitmap::StemDownGrey: return L"NOTEBIGUP";
    }
    // Reached for a value outside the enumeration, which then gets the same picture as StemUp.
    return L"NOTEBIG2";
}

void drawSign(const Painter& p, Sign sign, Point at, bool pickerSize = false) {
    switch (sign) {
    case Sign::Sharp: p.blit(MAKEINTRESOURCEW(104), Rect::xywh(at.x, at.y, 8, 9), SRCAND); break;
    case Sign::Flat:
        // The same flat bitmap is drawn at 6 x 10 in the picker and at 9 x 11 on the large staff.
        p.blit(MAKEINTRESOURCEW(103), pickerSize ? Rect::xywh(at.x, at.y, 6, 10) : Rect::xywh(at.x, at.y, 9, 11),
               SRCAND);
        break;
    case Sign::Natural: p.blit(L"BECAR", Rect::xywh(at.x, at.y, 5, 14), SRCAND); break;
    case Sign::None: break;
    }
}

// x2 is one past the end of the line, while hline takes its last pixel, hence the minus one.
void drawLedger(const Painter& p, const HLine& l) { p.hline(l.x1, l.x2 - 1, l.y, kBlack); }

}  // namespace

void writeColumnName(const Painter& p, int column, std::string_view name, NameFont font) {
    const Point at = columnNamePosition(column);
    if (font == NameFont::Placing) p.text(at.x, at.y, name, kPlacingNameFont, p.fixed(2), TA_LEFT | TA_TOP, p.fixed(1));
    else p.stockText(at.x, at.y, name, p.fixed(2), p.fixed(1));
}

void writePlaceholder(const Painter& p, int column) {
    const Point at = columnNamePosition(column);
    // No background colour is passed here, unlike in writeColumnName.
    p.text(at.x, at.y, "x", kPlaceholderFont, p.palette(11));
}

void drawNotationPanel(const Painter& p, Drill drill, int placeholders) {
    const Rect& panel = kNotationPanel;
    // The fill has to come first, since the clefs and lines are drawn onto it. The bevel lies
    // three pixels outside the panel.
    p.fill(panel, p.fixed(14));
    p.bevel(panel.inset(-3, -3), BevelVariant::OnePixel, 6);
    p.blit(L"SOLBIG", kTrebleClefDest, SRCAND);
    p.blit(L"FABIG", kBassClefDest, SRCAND);
    for (int line = 0; line < kStaffLineCount; ++line)
        p.hline(kStaffLineLeft, kStaffLineRight, staffLineY(line), kBlack);
    if (drill == Drill::Chords)
        for (const int x : kDoubleBarX) p.vline(x, kDoubleBarTop, kDoubleBarBottom, kGrey);
    const Rect box = notationNameBox(drill);
    p.roundBox(box, 20, p.fixed(1), p.palette(1));
    p.roundBox(box.offset(1, 1), 20, std::nullopt, p.palette(5));
    // A count above kAnswerColumns is cut to the columns there are; zero or less writes none.
    for (int c = 0; c < placeholders && c < kAnswerColumns; ++c) writePlaceholder(p, c);
}

void drawNote(const Painter& p, const NoteDrawing& note, NameFont font) {
    p.blitAt(noteBitmap(note.bitmap), note.noteAt, SRCAND);
    drawSign(p, note.sign, note.signAt);
    if (note.ledger) drawLedger(p, *note.ledger);
    // The two spaces added to the name carry the background colour past its end, so the tail of a
    // longer name written there before is covered.
    if (!note.name.empty()) {
        const Point at = note.nameAt;
        if (font == NameFont::Placing)
            p.text(at.x, at.y, note.name + "  ", kPlacingNameFont, p.fixed(2), TA_LEFT | TA_TOP, p.fixed(1));
        else p.stockText(at.x, at.y, note.name + "  ", p.fixed(2), p.fixed(1));
    }
}

// Order matters: the strip is filled, then SCOREBIG puts the staff back, and four spaces with a
// background blank the name. The placeholder goes last, or those spaces would wipe it.
void eraseColumn(const Painter& p, const ColumnErase& erase, int column, bool placeholder) {
    p.fill(erase.strip, p.fixed(14));
    p.blitAt(L"SCOREBIG", erase.scoreBigAt, SRCAND);
    writeColumnName(p, column, "    ", NameFont::Placing);
    if (placeholder) writePlaceholder(p, column);
}

void drawGivenNote(const Painter& p, int pitch, Accidentals accidentals, int column, bool alsoInChordColumn) {
    // Nothing is drawn in the column when givenNote has no note for the pitch; the chord column is
    // decided separately.
    if (const auto note = givenNote(pitch, accidentals, column)) drawNote(p, *note);
    if (alsoInChordColumn)
        if (const auto chord = givenNoteInChordColumn(pitch, accidentals)) drawNote(p, *chord);
}

void drawAnswerNotes(const Painter& p, std::span<AnswerColumn> columns, std::span<const int> pitches, int transposition,
                     Accidentals accidentals, bool chordsDrill) {
    // The shorter of the two lists sets the count, so neither is read past its end.
    const std::size_t count = std::min(columns.size(), pitches.size());
    // The columns are passed as changeable and the drawing below reads them, so the naturals have
    // to be marked before the first note is drawn.
    if (chordsDrill) markChordNaturals(columns.first(count));
    for (std::size_t c = 0; c < count; ++c) {
        const int column = static_cast<int>(c);
        if (const auto note = answerNote(columns[c], accidentals, column)) drawNote(p, *note);
        if (chordsDrill) drawNote(p, answerNoteInChordColumn(columns[c], accidentals));
        // The name is written even when answerNote gives no note to draw for the column.
        writeColumnName(p, column, answerName(pitches[c], transposition, accidentals), NameFont::Stock);
    }
}

void drawPitchPicker(const Painter& p, const PickerBox& box) {
    const Rect r = box.rect();
    p.fill(r, p.fixed(3));
    p.blit(L"BITMAP_SOL", Rect::xywh(360, box.top + 4, 30, 50), SRCAND);
    p.blit(L"BITMAP_FA", Rect::xywh(363, box.top + 43, 30, 50), SRCAND);
    // Ten lines, five for each of the two staves.
    for (int line = 0; line < 10; ++line) p.hline(360, 443, pickerStaffLineY(box, line), kBlack);
    p.hline(392, 415, box.top + 41, kBlack);  // middle C
    p.hline(392, 415, box.top + 77, kBlack);  // E2
    // sunken edge
    p.vline(451, r.top, r.bottom - 2, kBlack);
    p.hline(r.left + 1, 451, r.bottom - 2, kBlack);
    p.vline(244, r.top + 1, r.bottom - 2, kWhite);
    p.hline(244, 451, r.top + 1, kWhite);
    // divider between the name area and the staff
    p.vline(348, box.top + 6, box.bottom - 6, kBlack);
    p.vline(349, box.top + 6, box.bottom - 6, kWhite);
    // the name window: a grey oval with a dark and a light rim
    const Rect oval{275, box.top + 26, 315, box.top + 55};
    p.ellipse(oval, kLightGrey, std::nullopt);
    const Rect rim = oval.inset(-2, -2);
    // The two arcs use the same pair of corners with start and end swapped, so together they close
    // the rim, one half dark and the other white.
    p.arc(rim, {rim.right, rim.top}, {rim.left, rim.bottom}, p.palette(0), 2);
    p.arc(rim, {rim.left, rim.bottom}, {rim.right, rim.top}, kWhite, 2);
}

void drawPick(const Painter& p, const PickerBox& box, const PickerPick& pick) {
    p.blitAt(MAKEINTRESOURCEW(102), {kPickerNoteX, pick.noteY}, SRCAND);
    drawSign(p, pick.sign, pick.signAt, true);
    const Point name = pickerNameCentre(box);
    // The name is centred, so it gets spaces on both sides to cover a wider one: "A" is written as
    // "  A  ".
    p.text(name.x, name.y, "  " + pick.name + "  ", kPlacingNameFont, kBlack, TA_CENTER | TA_TOP, kLightGrey);
}

void erasePick(const Painter& p, const PickerBox& box, const PickerPick& pick) {
    // The area follows the note's height, so the pick passed in must be the one that was drawn;
    // another noteY would clear the wrong place.
    p.fill(pickerEraseRect(pick.noteY), p.fixed(3));
    p.blitAt(L"SCORE", {kPickerScoreX, box.top + 8}, SRCAND);
    const Point name = pickerNameCentre(box);
    p.text(name.x, name.y, "    ", kPlacingNameFont, kBlack, TA_CENTER | TA_TOP, kLightGrey);
}

void drawEcho(const Painter& p, const PickerEcho& echo) {
    p.blitAt(MAKEINTRESOURCEW(102), {kPickerNoteX, echo.noteY}, SRCAND);
    drawSign(p, echo.sign, echo.signAt, true);
    p.stockText(echo.nameAt.x, echo.nameAt.y, echo.name + " ", kBlack, kLightGrey);
}

void eraseEcho(const Painter& p, const PickerBox& box, const PickerEcho& echo) {
    p.fill(echo.eraseRect, p.fixed(3));
    p.blitAt(L"SCORE", {kPickerScoreX, box.top + 8}, SRCAND);
    // Three spaces at the echo's own position blank its name, so this too needs the echo that was
    // drawn.
    p.stockText(echo.nameAt.x, echo.nameAt.y, "   ", kBlack, kLightGrey);
}

}  // namespace trainer::display

/*
 * Paints the rhythm writer from the unit marks, the beats per bar and the list of written units,
 * keeping no state of its own. drawRhythmWriter paints it all by calling the smaller functions,
 * which also serve to repaint a single part.
 */
#include "trainer/display/win/rhythm_writer_paint.h"

#include "trainer/display/win/name_buttons_paint.h"

#include <string>

namespace trainer::display {

void drawRhythmUnitButton(const Painter& p, int index, bool marked) {
    const RhythmUnit* unit = rhythmUnit(index);
    // An index without a unit is skipped before any of its rectangles are asked for.
    if (!unit) return;
    const Rect b = rhythmUnitButton(index);
    p.fill(b, p.fixed(4));
    p.raised(b);
    // marked units show in white ink (MERGEPAINT), the others in black (AND)
    p.blit(unit->bitmap, rhythmUnitPicture(index), marked ? MERGEPAINT : SRCAND);
    drawCheckBox(p, rhythmUnitCheckBox(index), marked);
}

void drawRhythmUnitButtons(const Painter& p, UnitMarks marks) {
    for (int i = 0; i < kRhythmUnitCount; ++i) drawRhythmUnitButton(p, i, unitMarked(marks, i));
}

void drawMeasureBox(const Painter& p, int beatsPerBar) {
    p.roundBox(kMeasureBox, 20, p.fixed(1), p.palette(12));
    p.roundBox(kMeasureBoxShadow, 20, std::nullopt, kLightGrey);
    // Values outside 2 to 7 show the nearest limit: 1 gives "2", 9 gives "7", and 4 stays "4".
    const std::string beats = std::to_string(beatsPerBar < 2 ? 2 : beatsPerBar > 7 ? 7 : beatsPerBar);
    p.text(kMeasureBeatsAt.x, kMeasureBeatsAt.y, beats, kTimeSignatureFont, kBlack, TA_CENTER | TA_BASELINE,
           p.fixed(1));
    p.text(kMeasureFourAt.x, kMeasureFourAt.y, "4", kTimeSignatureFont, kBlack, TA_CENTER | TA_BASELINE, p.fixed(1));
}

void drawWrittenUnit(const Painter& p, int k, int unit) {
    const RhythmUnit* u = rhythmUnit(unit);
    const Rect at = writtenUnit(k);
    // An unknown unit or a place without width draws nothing.
    if (!u || at.width() == 0) return;
    p.blit(u->bitmap, at, SRCAND);
}

void drawRhythmWriter(const Painter& p, UnitMarks marks, int beatsPerBar, std::span<const int> written) {
    drawRhythmUnitButtons(p, marks);
    drawPictureButton(p, kRhythmAllButton, "ALL", false);
    drawPictureButton(p, kRhythmOneButton, "One", false);
    drawMeasureBox(p, beatsPerBar);
    // The units follow the box because its fill would cover them. Each index in the list is also
    // its place in the box, so a skipped unit leaves a gap.
    for (std::size_t k = 0; k < written.size(); ++k) drawWrittenUnit(p, static_cast<int>(k), written[k]);
}

}  // namespace trainer::display

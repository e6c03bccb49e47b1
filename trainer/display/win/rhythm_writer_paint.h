// Drawing the rhythm writer: the 22 unit buttons with their check boxes, "ALL" and "One", the
// measure box with its time signature, and the units written so far.
#pragma once

#include "trainer/display/rhythm_writer.h"
#include "trainer/display/win/canvas.h"

#include <span>

namespace trainer::display {

void drawRhythmUnitButton(const Painter& p, int index, bool marked);
void drawRhythmUnitButtons(const Painter& p, UnitMarks marks);
void drawMeasureBox(const Painter& p, int beatsPerBar);
void drawWrittenUnit(const Painter& p, int k, int unit);
// Everything of the rhythm writer: buttons, "ALL", "One", the box and the written units.
void drawRhythmWriter(const Painter& p, UnitMarks marks, int beatsPerBar, std::span<const int> written);

}  // namespace trainer::display

// Drawing the guitar fretboard: wood, frets, nut, inlays, strings, its edge, the hint markers,
// the held cell and the markers of given or correct notes.
#pragma once

#include "trainer/display/fretboard.h"
#include "trainer/display/win/canvas.h"

namespace trainer::display {

void drawFretboard(const Painter& p, const FretboardView& view);
// The board inside one cell again (erasing whatever was drawn on it), with its hint marker.
void restoreFretCell(const Painter& p, const FretboardView& view, int string, int fret);
void drawFretHeld(const Painter& p, const FretboardView& view, int string, int fret);
void drawFretMarker(const Painter& p, const FretboardView& view, int string, int fret);
// The editors' finger dot on the small fretboard: red with an orange rim in the middle of a cell;
// erasing draws the board in that cell again (wood, string, fret and inlay under the dot).
void drawFingerDot(const Painter& p, const FretboardView& view, int string, int fret);
void eraseFingerDot(const Painter& p, const FretboardView& view, int string, int fret);
// Markers on every cell of a note (or only on one string); returns how many were drawn.
int drawFretMarkersForPitch(const Painter& p, const FretboardView& view, int pitch, std::optional<int> onlyString = {});

}  // namespace trainer::display

// The greeting "Let's begin the drills!" on the instruction strip, as the first paint blinks it.
#pragma once

#include "trainer/display/win/canvas.h"

namespace trainer::display {

// The strip cleared to black and the greeting centred at its top + 5, in the highlight colour
// (fixedColours[9]) or the dark one ([2]).
void drawGreeting(const Painter& p, bool highlighted);

}  // namespace trainer::display

// Names of notes and levels as the ear trainer writes them on the screen.
#pragma once

#include "trainer/display/geometry.h"

namespace trainer::display {

// "C", "C#", ... or "C", "Db", ... for any pitch or pitch class (negative values wrap).
const char* pitchClassName(int pitchOrClass, Accidentals accidentals);

// True for the black keys' pitch classes (1, 3, 6, 8, 10), for any pitch.
bool isBlackPitch(int pitch);

}  // namespace trainer::display

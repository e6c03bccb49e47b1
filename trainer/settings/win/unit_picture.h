// A rhythm unit's picture in an owner-drawn control: the unit's bitmap on a raised face, in white
// ink (chosen) or black ink, or pressed in.
#pragma once

#include <windows.h>

namespace trainer::settings {

void drawUnitPicture(HDC dc, RECT face, HINSTANCE instance, int unit, bool whiteInk, bool pressed = false);

}  // namespace trainer::settings

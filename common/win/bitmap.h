// Bitmap pictures from resources, and drawing them stretched to a rectangle.
#pragma once

#include "common/win/gdi_guard.h"

#include <windows.h>

namespace common::win {

// A bitmap resource as a device-independent section (its colours survive any display depth);
// empty when the resource is missing.
GdiObject<HBITMAP> loadBitmapResource(HINSTANCE instance, int resourceId);

// Width and height of a bitmap in pixels; {0, 0} for none.
SIZE bitmapSize(HBITMAP bitmap);

// Draws the whole bitmap into target, scaled to fill it (pixel for pixel when the sizes match).
void drawStretched(HDC dc, HBITMAP bitmap, const RECT& target);

// The colour of one pixel of a bitmap, for example the background a picture was drawn on.
COLORREF bitmapPixel(HBITMAP bitmap, int x, int y);

}  // namespace common::win

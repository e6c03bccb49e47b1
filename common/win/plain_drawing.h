// The two drawing steps every window of the suite repeats: a rectangle filled with one colour, and
// one line of text in a box. Each makes, selects and gives back its GDI objects itself.
#pragma once

#include <windows.h>

#include <string>

namespace common::win {

// Fills `area` with `colour` through a brush made and deleted here.
void fillSolid(HDC dc, const RECT& area, COLORREF colour);

// Draws `text` as one line in `box` with `font` and `colour`, over what is there (transparent
// background); `format` adds DrawText's alignment flags to DT_SINGLELINE | DT_NOPREFIX. The device
// context's font is selected back afterwards; its text colour and background mode stay as set here.
void drawTextLine(HDC dc, RECT box, const std::wstring& text, HFONT font, COLORREF colour, UINT format);

}  // namespace common::win

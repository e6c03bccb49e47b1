/*
 * Fills rectangles and draws single text lines, with guards that release the brush and restore the
 * font on return.
 */
#include "common/win/plain_drawing.h"

#include "common/win/gdi_guard.h"

namespace common::win {

void fillSolid(HDC dc, const RECT& area, COLORREF colour) {
    GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FillRect(dc, &area, brush.get());
}

void drawTextLine(HDC dc, RECT box, const std::wstring& text, HFONT font, COLORREF colour, UINT format) {
    // A null font selects nothing, so the text is drawn in the font the context already has.
    Selection useFont(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace common::win

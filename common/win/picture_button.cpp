/*
 * Paints one owner-drawn button in layers: the stretched picture, the caption over it, then the
 * focus frame. The item state picks the picture, the text colour and the offset of the caption.
 * The device context belongs to the caller, so its font, text colour and background mode are put
 * back at the end.
 */
#include "common/win/picture_button.h"

#include "common/win/bitmap.h"
#include "common/win/gdi_guard.h"
#include "common/win/window_text.h"

#include <string>

namespace common::win {

void drawPictureButton(const DRAWITEMSTRUCT& item, const PictureButtonLook& look) {
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const RECT& bounds = item.rcItem;
    // A look without a pressed picture shows the released one in both states.
    drawStretched(item.hDC, pressed && look.pressed ? look.pressed : look.released, bounds);

    const std::wstring caption = windowText(item.hwndItem);

    // WM_GETFONT gives null for a control that uses the system font; Selection then selects
    // nothing and the context's own font stays.
    HFONT font = look.font ? look.font : reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
    Selection useFont(item.hDC, font);
    const int previousMode = SetBkMode(item.hDC, TRANSPARENT);
    const COLORREF previousColour =
        SetTextColor(item.hDC, (item.itemState & ODS_DISABLED) ? look.disabledTextColour : look.textColour);
    RECT textBox = bounds;
    if (pressed) OffsetRect(&textBox, 1, 1);
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &textBox, format);

    // Keyboard focus: a dotted frame around the caption, clear of the picture's edges.
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT) && !caption.empty()) {
        RECT extent{};
        // DT_CALCRECT only measures the caption and draws nothing; its size is needed to centre
        // the frame.
        DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &extent, format | DT_CALCRECT);
        const int width = extent.right - extent.left, height = extent.bottom - extent.top;
        // In a text box of 100 by 30 at the origin, a caption of 40 by 16 gives left 30, top 7,
        // right 70 and bottom 23, which the inflation widens to 25, 4, 75 and 26.
        RECT focus{textBox.left + (textBox.right - textBox.left - width) / 2,
                   textBox.top + (textBox.bottom - textBox.top - height) / 2, 0, 0};
        focus.right = focus.left + width;
        focus.bottom = focus.top + height;
        InflateRect(&focus, 5, 3);
        // A caption nearly as large as the button would push the frame outside it, so the frame is
        // clipped to the button.
        IntersectRect(&focus, &focus, &bounds);
        DrawFocusRect(item.hDC, &focus);
    }
    SetTextColor(item.hDC, previousColour);
    SetBkMode(item.hDC, previousMode);
}

}  // namespace common::win

// Drawing an owner-drawn picture button (a BS_OWNERDRAW push button), for WM_DRAWITEM:
//
//     case WM_DRAWITEM: {
//         const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
//         common::win::drawPictureButton(item, {released, pressed, font, RGB(40, 50, 60)});
//         return TRUE;
//     }
//
// The released or pressed picture is stretched to the button and the button's own text is drawn
// centred on it; while pressed the text moves one pixel right and down, so the button seems to
// sink. Keyboard focus is shown by a dotted frame around the caption, a disabled button's text
// is greyed.
#pragma once

#include <windows.h>

namespace common::win {

struct PictureButtonLook {
    HBITMAP released = nullptr;
    HBITMAP pressed = nullptr;
    HFONT font = nullptr;  // nullptr: the dialog's font
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF disabledTextColour = RGB(150, 150, 150);
};

void drawPictureButton(const DRAWITEMSTRUCT& item, const PictureButtonLook& look);

}  // namespace common::win

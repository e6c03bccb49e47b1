/*
 * Paints the editors' two clickable surfaces, a small keyboard and a small fretboard, with GDI. A
 * caller turns the picture control's corner into client coordinates, then passes that origin to a
 * drawing function with a look that says what is pressed. No state is kept between calls, so a
 * changed look appears at the next repaint. The rectangle function gives callers the area a
 * surface covers, for invalidation.
 */
#include "trainer/settings/win/editor_surface.h"

#include "common/win/gdi_guard.h"

namespace trainer::settings {
namespace {

void fillBox(HDC dc, const RECT& r, COLORREF colour) {
    common::win::GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FillRect(dc, &r, brush.get());
}

RECT shifted(POINT origin, const PixelRect& r) {
    return {origin.x + r.left, origin.y + r.top, origin.x + r.right, origin.y + r.bottom};
}

}  // namespace

POINT surfaceOrigin(HWND dialog, int pictureId) {
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, pictureId), &r);
    POINT p{r.left, r.top};
    ScreenToClient(dialog, &p);
    return p;
}

RECT surfaceRect(POINT origin, bool guitar) {
    return {origin.x, origin.y, origin.x + (guitar ? kSmallFretboardWidth : kSmallWhiteKeys * kSmallWhiteWidth),
            origin.y + (guitar ? kSmallFretboardHeight : kSmallWhiteHeight)};
}

void drawSmallKeyboard(HDC dc, POINT origin, const SurfaceLook& look) {
    common::win::GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
    common::win::Selection usePen(dc, pen.get());
    // White keys are painted in pass 0 and black keys in pass 1, because the black ones overlap
    // the white and would be partly covered if drawn in key order.
    for (int pass = 0; pass < 2; ++pass) {
        for (int key = 0; key < kSmallKeyCount; ++key) {
            if (smallKeyIsBlack(key) != (pass == 1)) continue;
            const bool down = (look.keysDown >> key) & 1u;
            const RECT r = shifted(origin, smallKeyRect(key));
            const COLORREF face =
                pass == 0 ? (down ? RGB(200, 200, 200) : RGB(255, 255, 255)) : (down ? RGB(90, 90, 90) : RGB(0, 0, 0));
            fillBox(dc, r, face);
            // The separators sit on the last pixel inside the key, since FillRect leaves out the
            // right and bottom edges: a key from x 0 to 20 gets its line at x 19.
            if (pass == 0) {
                MoveToEx(dc, r.right - 1, r.top, nullptr);
                LineTo(dc, r.right - 1, r.bottom);
                MoveToEx(dc, r.left, r.bottom - 1, nullptr);
                LineTo(dc, r.right, r.bottom - 1);
            }
            if (down) {
                // A pressed key keeps a red mark.
                const RECT mark{(r.left + r.right) / 2 - 2, r.bottom - 10, (r.left + r.right) / 2 + 3, r.bottom - 5};
                fillBox(dc, mark, RGB(255, 0, 0));
            }
        }
    }
    // White keys draw just their right and bottom edges, so the top and left outline is added once
    // here.
    MoveToEx(dc, origin.x, origin.y, nullptr);
    LineTo(dc, origin.x + kSmallWhiteKeys * kSmallWhiteWidth, origin.y);
    MoveToEx(dc, origin.x, origin.y, nullptr);
    LineTo(dc, origin.x, origin.y + kSmallWhiteHeight);
}

void drawSmallFretboard(HDC dc, POINT origin, const SurfaceLook& look) {
    fillBox(dc, surfaceRect(origin, true), RGB(150, 100, 50));
    common::win::GdiObject<HPEN> fretPen(CreatePen(PS_SOLID, 1, RGB(220, 220, 220)));
    {
        common::win::Selection use(dc, fretPen.get());
        for (int fret = 1; fret <= kSmallFretPositions; ++fret) {
            MoveToEx(dc, origin.x + fret * kSmallFretCell, origin.y, nullptr);
            LineTo(dc, origin.x + fret * kSmallFretCell, origin.y + kSmallFretboardHeight);
        }
    }
    common::win::GdiObject<HPEN> stringPen(CreatePen(PS_SOLID, 1, RGB(250, 250, 200)));
    common::win::Selection use(dc, stringPen.get());
    for (int s = 0; s < kSmallStrings; ++s) {
        MoveToEx(dc, origin.x, origin.y + smallStringY(s), nullptr);
        LineTo(dc, origin.x + kSmallFretboardWidth, origin.y + smallStringY(s));
    }
    // The dot is 7 by 7 pixels centred on the cell: for x 50 the box runs from 47 up to but not
    // including 54.
    auto dot = [&](int string, int fret, COLORREF colour) {
        const int x = origin.x + smallFretCentreX(fret), y = origin.y + smallStringY(string);
        const RECT r{x - 3, y - 3, x + 4, y + 4};
        fillBox(dc, r, colour);
    };
    for (int s = 0; s < kSmallStrings; ++s)
        if (look.fingers[static_cast<std::size_t>(s)] >= 0)
            dot(s, look.fingers[static_cast<std::size_t>(s)], RGB(255, 0, 0));
    // Drawn last so that the black dot of the held cell covers a red finger dot in the same place.
    if (look.held) dot(look.held->string, look.held->fret, RGB(0, 0, 0));
}

}  // namespace trainer::settings

/*
 * Paints a button face and edge, then stretches the unit's bitmap over it with a raster operation
 * that leaves the face visible around the ink. A unit without a picture, or a bitmap that fails to
 * load, leaves the bare face.
 */
#include "trainer/settings/win/unit_picture.h"

#include "common/win/gdi_guard.h"
#include "trainer/display/rhythm_writer.h"

namespace trainer::settings {

void drawUnitPicture(HDC dc, RECT face, HINSTANCE instance, int unit, bool whiteInk, bool pressed) {
    {
        common::win::GdiObject<HBRUSH> grey(CreateSolidBrush(RGB(192, 192, 192)));
        FillRect(dc, &face, grey.get());
    }
    DrawEdge(dc, &face, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    const display::RhythmUnit* picture = display::rhythmUnit(unit);
    if (!picture) return;
    common::win::GdiObject<HBITMAP> bitmap(
        static_cast<HBITMAP>(LoadImageW(instance, picture->bitmap, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!bitmap) return;
    BITMAP info{};
    GetObjectW(bitmap.get(), sizeof info, &info);
    // A bitmap height can be negative to mark top-down rows; StretchBlt needs the size alone.
    const int height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    HDC source = CreateCompatibleDC(dc);
    if (!source) return;
    {
        // This scope ends the selection before DeleteDC and before the bitmap is freed.
        common::win::Selection use(source, bitmap.get());
        const int inset = pressed ? 3 : 2;
        const int previous = SetStretchBltMode(dc, BLACKONWHITE);
        // SRCAND keeps black source pixels black and lets the face through white ones; MERGEPAINT
        // inverts the source and ORs it, so the same black pixels come out white.
        StretchBlt(dc, face.left + inset, face.top + inset, face.right - face.left - 4, face.bottom - face.top - 4,
                   source, 0, 0, info.bmWidth, height, whiteInk ? MERGEPAINT : SRCAND);
        SetStretchBltMode(dc, previous);
    }
    DeleteDC(source);
}

}  // namespace trainer::settings

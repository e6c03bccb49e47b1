/*
 * Loads, measures, draws and samples bitmaps. Drawing and sampling both select the bitmap into a
 * temporary memory DC, and drawing first takes the size from bitmapSize(), whose {0, 0} for a
 * missing bitmap ends the call early.
 */
#include "common/win/bitmap.h"

namespace common::win {

GdiObject<HBITMAP> loadBitmapResource(HINSTANCE instance, int resourceId) {
    // Zero width and height without LR_DEFAULTSIZE keep the resource's own size.
    return GdiObject<HBITMAP>(static_cast<HBITMAP>(
        LoadImageW(instance, MAKEINTRESOURCEW(resourceId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

SIZE bitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    if (!bitmap || GetObjectW(bitmap, sizeof info, &info) != sizeof info) return {0, 0};
    // A negative height marks a top-down bitmap, so the sign is dropped.
    return {info.bmWidth, info.bmHeight < 0 ? -info.bmHeight : info.bmHeight};
}

void drawStretched(HDC dc, HBITMAP bitmap, const RECT& target) {
    const SIZE size = bitmapSize(bitmap);
    if (size.cx == 0 || size.cy == 0) return;
    MemoryDC source(dc);
    if (!source) return;
    // Declared after the DC, so it is destroyed before it.
    Selection picture(source.get(), bitmap);
    const int width = target.right - target.left, height = target.bottom - target.top;
    if (width == size.cx && height == size.cy) {
        BitBlt(dc, target.left, target.top, width, height, source.get(), 0, 0, SRCCOPY);
        return;
    }
    // HALFTONE averages the source pixels instead of dropping rows; it needs the brush origin set.
    const int previousMode = SetStretchBltMode(dc, HALFTONE);
    POINT previousOrigin{};
    SetBrushOrgEx(dc, 0, 0, &previousOrigin);
    StretchBlt(dc, target.left, target.top, width, height, source.get(), 0, 0, size.cx, size.cy, SRCCOPY);
    // The caller's DC gets its brush origin and stretch mode back, so later drawing is unaffected.
    SetBrushOrgEx(dc, previousOrigin.x, previousOrigin.y, nullptr);
    SetStretchBltMode(dc, previousMode);
}

COLORREF bitmapPixel(HBITMAP bitmap, int x, int y) {
    MemoryDC source;
    // GetPixel gives the same CLR_INVALID for a point outside the bitmap, so callers have one
    // value to test.
    if (!bitmap || !source) return CLR_INVALID;
    Selection picture(source.get(), bitmap);
    return GetPixel(source.get(), x, y);
}

}  // namespace common::win

// The shared drawing steps on a 32x16 memory bitmap: what they paint, where they stop, and what
// they leave selected in the device context.
#include "common/win/plain_drawing.h"

#include "common/win/gdi_guard.h"

#include <gtest/gtest.h>

namespace {

using common::win::GdiObject;
using common::win::MemoryDC;
using common::win::Selection;

constexpr int kWidth = 32, kHeight = 16;
constexpr COLORREF kWhite = RGB(255, 255, 255);

struct Canvas {
    Canvas() : bitmap(CreateBitmap(kWidth, kHeight, 1, 32, nullptr)), selected(dc.get(), bitmap.get()) {
        common::win::fillSolid(dc.get(), {0, 0, kWidth, kHeight}, kWhite);
    }
    int countOf(COLORREF colour, const RECT& area) const {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) count += GetPixel(dc.get(), x, y) == colour;
        return count;
    }
    MemoryDC dc;
    GdiObject<HBITMAP> bitmap;
    Selection selected;
};

TEST(PlainDrawing, FillSolidPaintsExactlyTheRectangle) {
    Canvas canvas;
    const COLORREF red = RGB(200, 10, 20);
    const RECT area{4, 2, 12, 9};  // right and bottom are outside, as for every GDI rectangle
    common::win::fillSolid(canvas.dc.get(), area, red);
    EXPECT_EQ(canvas.countOf(red, area), 8 * 7);
    EXPECT_EQ(canvas.countOf(red, {0, 0, kWidth, kHeight}), 8 * 7) << "painted outside the rectangle";
}

TEST(PlainDrawing, TextLineDrawsInsideItsBoxInItsColourAndGivesTheFontBack) {
    Canvas canvas;
    HDC dc = canvas.dc.get();
    const HGDIOBJ fontBefore = GetCurrentObject(dc, OBJ_FONT);
    GdiObject<HFONT> font(CreateFontW(-12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, L"Arial"));
    const COLORREF blue = RGB(10, 20, 230);
    const RECT box{0, 0, 16, kHeight};
    SetBkColor(dc, RGB(0, 255, 0));  // shows in the box if the text's background is painted
    common::win::drawTextLine(dc, box, L"WW", font.get(), blue, DT_LEFT | DT_VCENTER);
    EXPECT_GT(canvas.countOf(blue, box), 0) << "no text in the box";
    EXPECT_EQ(canvas.countOf(blue, {16, 0, kWidth, kHeight}), 0) << "text beyond the box";
    EXPECT_EQ(canvas.countOf(kWhite, box) + canvas.countOf(blue, box), 16 * kHeight)
        << "the background behind the text was painted";
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), fontBefore);
}

}  // namespace

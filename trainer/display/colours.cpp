/*
 * Colours are looked up by index and turned into lists of coloured rectangles that describe frames
 * and buttons; nothing is drawn here. Lookups outside a table give black, so the shape functions
 * can compute indexes from a base without checking them. The rectangles of a shape overlap at the
 * corners, so their order in the list matters to whoever paints them.
 */
#include "trainer/display/colours.h"

namespace trainer::display {

PaletteColours paletteFromPalBin(std::span<const std::uint8_t> bytes) {
    PaletteColours out{};
    for (std::size_t k = 0; k < kPaletteColourCount; ++k) {
        // Each palette entry takes three bytes, so index 5 reads bytes 15, 16 and 17. Bytes past
        // the end of the input read as 0, so short or empty input gives darker or black colours
        // instead of a failure.
        const std::size_t at = std::size_t{kPaletteIndex[k]} * 3;
        auto byteAt = [&](std::size_t i) -> std::uint8_t { return i < bytes.size() ? bytes[i] : 0; };
        out[k] = {byteAt(at), byteAt(at + 1), byteAt(at + 2)};
    }
    return out;
}

Rgb ScreenColours::fixedAt(int index) const {
    if (index < 0 || index >= static_cast<int>(kFixedColourCount)) return kBlack;
    return fixed[static_cast<std::size_t>(index)];
}

Rgb ScreenColours::paletteAt(int index) const {
    if (index < 0 || index >= static_cast<int>(kPaletteColourCount)) return kBlack;
    return palette[static_cast<std::size_t>(index)];
}

namespace {

// The four edges of a ring of thickness t whose outer edge is r.
void addRing(std::vector<Band>& out, const Rect& r, int t, Rgb lit, Rgb shaded, bool withShaded) {
    // The edges share their corner squares. Painted in list order, the shaded edges cover the lit
    // ones at the top right and bottom left.
    out.push_back({{r.left, r.top, r.right, r.top + t}, lit});
    out.push_back({{r.left, r.top, r.left + t, r.bottom}, lit});
    if (!withShaded) return;
    out.push_back({{r.left, r.bottom - t, r.right, r.bottom}, shaded});
    out.push_back({{r.right - t, r.top, r.right, r.bottom}, shaded});
}

}  // namespace

std::vector<Band> bevelFrame(const Rect& outer, BevelVariant variant, int base, const ScreenColours& colours) {
    std::vector<Band> out;
    for (int r = 0; r < 4; ++r) {
        switch (variant) {
        case BevelVariant::TwoPixel:
            // With base 10 the lit side runs 10, 9, 8, 7 inwards and the shaded side 4, 5, 6, 7,
            // so both meet in one colour at the innermost ring. Insets of 0, 2, 4 and 6 make the
            // rings touch.
            addRing(out, outer.inset(2 * r, 2 * r), 2, colours.paletteAt(base - r), colours.paletteAt(base - 6 + r),
                    true);
            break;
        case BevelVariant::OnePixel:
            // Here both sides start equal at the outside and part inwards: with base 10 the top
            // and left run 7, 6, 5, 4 and the bottom and right 7, 8, 9, 10.
            addRing(out, outer.inset(r, r), 1, colours.paletteAt(base - 3 - r), colours.paletteAt(base - 3 + r), true);
            break;
        case BevelVariant::TopLeftOnly:
            addRing(out, outer.inset(2 * r, 2 * r), 2, colours.paletteAt(base - r), {}, false);
            break;
        }
    }
    return out;
}

PaletteButtonShape paletteButton(const Rect& b, int base, int w, const ScreenColours& colours) {
    PaletteButtonShape shape;
    const int x = b.left, y = b.top, width = b.width(), height = b.height();
    shape.outline = {x, y, x + width + 1, y + height + 1};
    shape.outlineColour = colours.paletteAt(base - 6);
    shape.fill = colours.paletteAt(base - 3);
    const int half = w / 2;
    for (int k = 0; k < 4; ++k) {
        const int lx = x + k * w + 2, ty = y + k * w + 2;
        const int rx = x + width - k * w - 1, by = y + height - k * w - 1;
        const Rgb lit = colours.paletteAt(base - k), shaded = colours.paletteAt(base - 6 + k);
        // Each band is w thick and placed around a line, half of w before it. For a button 100
        // wide at x = 0 with w = 2, ring 0 spans 1 to 100 and ring 1 spans 3 to 98, so the rings
        // touch without a gap.
        const int x0 = lx - half, x1 = rx - half + w, y0 = ty - half, y1 = by - half + w;
        shape.rings.push_back({{x0, y0, x1, y0 + w}, lit});                   // top
        shape.rings.push_back({{x0, y0, x0 + w, y1}, lit});                   // left
        shape.rings.push_back({{x0, by - half, x1, by - half + w}, shaded});  // bottom
        shape.rings.push_back({{rx - half, y0, rx - half + w, y1}, shaded});  // right
    }
    return shape;
}

// The outer black ring is one pixel wide, and the white and grey edges lie just inside it. Grey
// comes last, so in list order it takes the two corners it shares with white.
std::vector<Band> raisedFrame(const Rect& r) {
    return {
        {{r.left, r.top, r.right, r.top + 1}, kBlack},
        {{r.left, r.top, r.left + 1, r.bottom}, kBlack},
        {{r.left, r.bottom - 1, r.right, r.bottom}, kBlack},
        {{r.right - 1, r.top, r.right, r.bottom}, kBlack},
        {{r.left + 1, r.top + 1, r.right - 1, r.top + 2}, kWhite},
        {{r.left + 1, r.top + 1, r.left + 2, r.bottom - 1}, kWhite},
        {{r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1}, kGrey},
        {{r.right - 2, r.top + 1, r.right - 1, r.bottom - 1}, kGrey},
    };
}

}  // namespace trainer::display

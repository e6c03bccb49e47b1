/*
 * Draws the shapes, text, bitmaps and button frames of the display on one device context.
 * Horizontal and vertical lines come down to fill, so they are exact to the pixel and use no pen;
 * slanted lines and curves go through GDI pens. A colour left out selects a stock null pen or
 * brush, which leaves that part undrawn. Text attributes and the stretch mode are put back after
 * use, since later calls share the context.
 */
#include "trainer/display/win/canvas.h"

#include "common/win/gdi_guard.h"

#include <vector>

namespace trainer::display {

using common::win::GdiObject;
using common::win::MemoryDC;
using common::win::Selection;

// Each byte becomes the character of the same value, as in Latin-1: 0xE9 turns into U+00E9. The
// unsigned cast stops a signed char from extending to 0xFFE9. UTF-8 input would come out as one
// character per byte.
std::wstring widen(std::string_view s) {
    std::wstring out;
    out.reserve(s.size());
    for (const char ch : s) out.push_back(static_cast<wchar_t>(static_cast<unsigned char>(ch)));
    return out;
}

// colours is held by reference and must outlive the painter; a null instance means bitmap
// resources come from the running program's own module.
Painter::Painter(HDC dc, const ScreenColours& colours, HINSTANCE instance)
    : dc_(dc), colours_(colours), instance_(instance ? instance : GetModuleHandleW(nullptr)) {}

void Painter::fill(const Rect& r, Rgb colour) const {
    // Empty or reversed rectangles draw nothing, so callers need not check computed sizes.
    if (r.right <= r.left || r.bottom <= r.top) return;
    GdiObject<HBRUSH> brush(CreateSolidBrush(colorRef(colour)));
    const RECT rect{r.left, r.top, r.right, r.bottom};
    FillRect(dc_, &rect, brush.get());
}

void Painter::bands(std::span<const Band> list) const {
    for (const auto& b : list) fill(b.rect, b.colour);
}

// The - 1 turns half-open edges into inclusive line ends: for left 10 and right 20, the verticals
// are columns 10 and 19.
void Painter::outline(const Rect& r, Rgb colour) const {
    hline(r.left, r.right - 1, r.top, colour);
    hline(r.left, r.right - 1, r.bottom - 1, colour);
    vline(r.left, r.top, r.bottom - 1, colour);
    vline(r.right - 1, r.top, r.bottom - 1, colour);
}

void Painter::hline(int x1, int x2, int y, Rgb colour, int width) const {
    if (x2 < x1) std::swap(x1, x2);
    // x2 is inclusive but fill leaves out its right edge, hence the + 1: 3 to 5 covers three
    // pixels.
    fill({x1, y, x2 + 1, y + width}, colour);
}

void Painter::vline(int x, int y1, int y2, Rgb colour, int width) const {
    if (y2 < y1) std::swap(y1, y2);
    fill({x, y1, x + width, y2 + 1}, colour);
}

void Painter::line(int x1, int y1, int x2, int y2, Rgb colour, int width) const {
    const POINT points[2] = {{x1, y1}, {x2, y2}};
    polyline(points, colour, width);
}

void Painter::polyline(std::span<const POINT> points, Rgb colour, int width) const {
    if (points.size() < 2) return;
    GdiObject<HPEN> pen(CreatePen(PS_SOLID, width, colorRef(colour)));
    // Declared after the pen, so it is destroyed first: a pen must not be deleted while it is
    // still selected in a device context. The other drawing methods keep the same order.
    Selection usePen(dc_, pen.get());
    Polyline(dc_, points.data(), static_cast<int>(points.size()));
    // a pen line leaves out its last point; the ends of our lines are drawn
    if (width == 1) SetPixel(dc_, points.back().x, points.back().y, colorRef(colour));
}

void Painter::polygon(std::span<const POINT> points, Rgb fillColour, std::optional<Rgb> outlineColour) const {
    if (points.size() < 3) return;
    GdiObject<HBRUSH> brush(CreateSolidBrush(colorRef(fillColour)));
    GdiObject<HPEN> pen(outlineColour ? CreatePen(PS_SOLID, 1, colorRef(*outlineColour)) : nullptr);
    Selection useBrush(dc_, brush.get());
    Selection usePen(dc_, pen ? static_cast<HGDIOBJ>(pen.get()) : GetStockObject(NULL_PEN));
    Polygon(dc_, points.data(), static_cast<int>(points.size()));
}

void Painter::ellipse(const Rect& r, std::optional<Rgb> fillColour, std::optional<Rgb> outlineColour,
                      int penWidth) const {
    GdiObject<HBRUSH> brush(fillColour ? CreateSolidBrush(colorRef(*fillColour)) : nullptr);
    GdiObject<HPEN> pen(outlineColour ? CreatePen(PS_SOLID, penWidth, colorRef(*outlineColour)) : nullptr);
    Selection useBrush(dc_, brush ? static_cast<HGDIOBJ>(brush.get()) : GetStockObject(NULL_BRUSH));
    Selection usePen(dc_, pen ? static_cast<HGDIOBJ>(pen.get()) : GetStockObject(NULL_PEN));
    // without a pen GDI fills one pixel less to the right and below
    const int grow = outlineColour ? 0 : 1;
    // Without an outline, a box from 0 to 10 is passed as 0 to 11 to cover the same pixels.
    Ellipse(dc_, r.left, r.top, r.right + grow, r.bottom + grow);
}

void Painter::roundBox(const Rect& r, int corner, std::optional<Rgb> fillColour,
                       std::optional<Rgb> outlineColour) const {
    GdiObject<HBRUSH> brush(fillColour ? CreateSolidBrush(colorRef(*fillColour)) : nullptr);
    GdiObject<HPEN> pen(outlineColour ? CreatePen(PS_SOLID, 1, colorRef(*outlineColour)) : nullptr);
    Selection useBrush(dc_, brush ? static_cast<HGDIOBJ>(brush.get()) : GetStockObject(NULL_BRUSH));
    Selection usePen(dc_, pen ? static_cast<HGDIOBJ>(pen.get()) : GetStockObject(NULL_PEN));
    RoundRect(dc_, r.left, r.top, r.right, r.bottom, corner, corner);
}

// from and to need not lie on the curve: GDI starts and ends where the lines from the centre
// through them cross it, counterclockwise unless the context's arc direction was changed. Equal
// points give the whole ellipse.
void Painter::arc(const Rect& r, Point from, Point to, Rgb colour, int width) const {
    GdiObject<HPEN> pen(CreatePen(PS_SOLID, width, colorRef(colour)));
    Selection usePen(dc_, pen.get());
    Arc(dc_, r.left, r.top, r.right, r.bottom, from.x, from.y, to.x, to.y);
}

namespace {

// The caller owns the font. GDI takes a positive height as the cell height and a negative one as
// the character height; width 0, as in kAnswerLineFont, lets it pick a width to suit the height.
HFONT makeFont(const FontStyle& f) {
    return CreateFontW(f.height, f.width, 0, 0, f.weight, f.italic ? TRUE : FALSE, FALSE, FALSE, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       static_cast<DWORD>((f.fixedPitch ? FIXED_PITCH : VARIABLE_PITCH) | FF_DONTCARE), f.face);
}

// Sets four text attributes and puts the old ones back on destruction. Each Set call returns the
// previous value, which is what the members keep. Copying is deleted because a copy would restore
// a second time.
struct TextState {
    TextState(HDC dc, Rgb colour, std::optional<Rgb> background, UINT align)
        : dc_(dc),
          colour_(SetTextColor(dc, colorRef(colour))),
          mode_(SetBkMode(dc, background ? OPAQUE : TRANSPARENT)),
          background_(SetBkColor(dc, background ? colorRef(*background) : RGB(255, 255, 255))),
          align_(SetTextAlign(dc, align)) {}
    ~TextState() {
        SetTextColor(dc_, colour_);
        SetBkMode(dc_, mode_);
        SetBkColor(dc_, background_);
        SetTextAlign(dc_, align_);
    }
    TextState(const TextState&) = delete;
    TextState& operator=(const TextState&) = delete;
    HDC dc_;
    COLORREF colour_;
    int mode_;
    COLORREF background_;
    UINT align_;
};

}  // namespace

void Painter::text(int x, int y, std::string_view s, const FontStyle& font, Rgb colour, UINT align,
                   std::optional<Rgb> background) const {
    GdiObject<HFONT> f(makeFont(font));
    Selection useFont(dc_, f.get());
    TextState state(dc_, colour, background, align);
    const std::wstring w = widen(s);
    TextOutW(dc_, x, y, w.c_str(), static_cast<int>(w.size()));
}

void Painter::stockText(int x, int y, std::string_view s, Rgb colour, std::optional<Rgb> background, UINT align) const {
    // A stock font belongs to the system, so no GdiObject wraps it.
    Selection useFont(dc_, GetStockObject(ANSI_FIXED_FONT));
    TextState state(dc_, colour, background, align);
    const std::wstring w = widen(s);
    TextOutW(dc_, x, y, w.c_str(), static_cast<int>(w.size()));
}

int Painter::textWidth(std::string_view s, const FontStyle& font) const {
    GdiObject<HFONT> f(makeFont(font));
    Selection useFont(dc_, f.get());
    const std::wstring w = widen(s);
    SIZE size{};
    GetTextExtentPoint32W(dc_, w.c_str(), static_cast<int>(w.size()), &size);
    return size.cx;
}

bool Painter::blit(LPCWSTR resource, const Rect& dest, DWORD rop) const {
    GdiObject<HBITMAP> bitmap(
        static_cast<HBITMAP>(LoadImageW(instance_, resource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!bitmap) return false;
    BITMAP info{};
    GetObjectW(bitmap.get(), sizeof info, &info);
    const int width = info.bmWidth, height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    MemoryDC source(dc_);
    if (!source) return false;
    Selection picture(source.get(), bitmap.get());
    if (width == dest.width() && height == dest.height()) {
        BitBlt(dc_, dest.left, dest.top, width, height, source.get(), 0, 0, rop);
    } else {
        // black ink must survive a shrink: BLACKONWHITE keeps the darker of merged pixels
        const int previous = SetStretchBltMode(dc_, rop == SRCCOPY ? COLORONCOLOR : BLACKONWHITE);
        StretchBlt(dc_, dest.left, dest.top, dest.width(), dest.height(), source.get(), 0, 0, width, height, rop);
        // The mode belongs to the shared context, so it is put back for later stretches.
        SetStretchBltMode(dc_, previous);
    }
    return true;
}

bool Painter::blitAt(LPCWSTR resource, Point at, DWORD rop) const {
    GdiObject<HBITMAP> bitmap(
        static_cast<HBITMAP>(LoadImageW(instance_, resource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!bitmap) return false;
    BITMAP info{};
    GetObjectW(bitmap.get(), sizeof info, &info);
    const int height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    MemoryDC source(dc_);
    if (!source) return false;
    Selection picture(source.get(), bitmap.get());
    BitBlt(dc_, at.x, at.y, info.bmWidth, height, source.get(), 0, 0, rop);
    return true;
}

void Painter::bevel(const Rect& r, BevelVariant variant, int base) const {
    const auto list = bevelFrame(r, variant, base, colours_);
    bands(list);
}

void Painter::paletteButton(const Rect& r, int base, int lineWidth) const {
    // The qualified name is needed: inside this method the plain name finds the member, not the
    // free function that computes the shape.
    const auto shape = trainer::display::paletteButton(r, base, lineWidth, colours_);
    fill(shape.outline, shape.outlineColour);
    // Painted over the full outline rectangle, which leaves a one-pixel border of outlineColour: a
    // box from 0 to 20 is refilled from 1 to 19. The rings come last, or this fill would cover
    // them.
    fill(shape.outline.inset(1, 1), shape.fill);
    bands(shape.rings);
}

void Painter::raised(const Rect& r) const {
    const auto list = raisedFrame(r);
    bands(list);
}

// The dark lines go on the top and left. White comes last, so the top-right and bottom-left corner
// pixels, shared with the black lines, end up white. The inside is left as it was.
void Painter::sunken(const Rect& r) const {
    hline(r.left, r.right - 1, r.top, kBlack);
    vline(r.left, r.top, r.bottom - 1, kBlack);
    hline(r.left + 1, r.right - 2, r.top + 1, kGrey);
    vline(r.left + 1, r.top + 1, r.bottom - 2, kGrey);
    hline(r.left, r.right - 1, r.bottom - 1, kWhite);
    vline(r.right - 1, r.top, r.bottom - 1, kWhite);
}

}  // namespace trainer::display

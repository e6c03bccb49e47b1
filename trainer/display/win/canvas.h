// Painter: the GDI drawing primitives the display is made of. Every pen, brush, font and bitmap
// a call needs is created inside that call and deleted before it returns (common/win/gdi_guard.h),
// so no GDI object outlives a drawing operation. Rectangles are half-open (right and bottom
// excluded), lines are inclusive of both ends.
#pragma once

#include "trainer/display/colours.h"
#include "trainer/display/geometry.h"

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace trainer::display {

inline COLORREF colorRef(Rgb c) { return RGB(c.r, c.g, c.b); }

struct FontStyle {
    const wchar_t* face;
    int height;
    int width;
    int weight = FW_NORMAL;
    bool italic = false;
    bool fixedPitch = false;
};

// The fonts the screen uses.
inline constexpr FontStyle kLabelFont{L"Times New Roman", 18, 8, FW_THIN};  // left-column labels
inline constexpr FontStyle kLevelFont{L"Helv", 8, 6};                       // level names
inline constexpr FontStyle kTabFont{L"Helv", 12, 8};                        // notebook tabs
inline constexpr FontStyle kInstructionFont{L"Helv", 10, 6, FW_MEDIUM};
inline constexpr FontStyle kPlaceholderFont{L"Times New Roman", 14, 5};  // "x"
inline constexpr FontStyle kTitleFont{L"Times New Roman", 16, 6};        // title line
inline constexpr FontStyle kPlacingNameFont{L"Pica", 16, 7, FW_NORMAL, false, true};
inline constexpr FontStyle kNameButtonFont{L"Helv", 10, 6};
inline constexpr FontStyle kKindNameModeFont{L"Helv", 14, 6, FW_BOLD};
inline constexpr FontStyle kKindFont{L"Times New Roman", 12, 5};
inline constexpr FontStyle kPictureButtonFont{L"Pica", 14, 6, FW_NORMAL, false, true};
inline constexpr FontStyle kPictureButtonPressedFont{L"Pica", 18, 7, FW_NORMAL, false, true};
inline constexpr FontStyle kTimeSignatureFont{L"Times New Roman", 18, 8};
inline constexpr FontStyle kScoreHeadingFont{L"Times New Roman", 18, 8, FW_BOLD};
inline constexpr FontStyle kScoreRowFont{L"Helv", 12, 8, FW_BOLD};
inline constexpr FontStyle kScoreNumberFont{L"Courier", 10, 8};
inline constexpr FontStyle kAnswerLineFont{L"Arial", 27, 0, FW_BOLD};  // "Correct!", "WRONG!"

class Painter {
public:
    Painter(HDC dc, const ScreenColours& colours, HINSTANCE instance = nullptr);

    HDC dc() const { return dc_; }
    const ScreenColours& colours() const { return colours_; }
    Rgb fixed(int index) const { return colours_.fixedAt(index); }
    Rgb palette(int index) const { return colours_.paletteAt(index); }

    void fill(const Rect& r, Rgb colour) const;
    void bands(std::span<const Band> bands) const;
    void outline(const Rect& r, Rgb colour) const;                               // one pixel inside r
    void hline(int x1, int x2, int y, Rgb colour, int width = 1) const;          // rows y ... y + width - 1
    void vline(int x, int y1, int y2, Rgb colour, int width = 1) const;          // columns x ... x + width - 1
    void line(int x1, int y1, int x2, int y2, Rgb colour, int width = 1) const;  // a GDI pen line
    void polyline(std::span<const POINT> points, Rgb colour, int width = 1) const;
    void polygon(std::span<const POINT> points, Rgb fill, std::optional<Rgb> outline = std::nullopt) const;
    // Ellipse and rounded box inside r (GDI's bounding box, outline included).
    void ellipse(const Rect& r, std::optional<Rgb> fill, std::optional<Rgb> outline, int penWidth = 1) const;
    void roundBox(const Rect& r, int corner, std::optional<Rgb> fill, std::optional<Rgb> outline) const;
    void arc(const Rect& r, Point from, Point to, Rgb colour, int width = 1) const;

    // Text in a font, in a colour, transparent unless a background is given.
    void text(int x, int y, std::string_view s, const FontStyle& font, Rgb colour, UINT align = TA_LEFT | TA_TOP,
              std::optional<Rgb> background = std::nullopt) const;
    void stockText(int x, int y, std::string_view s, Rgb colour, std::optional<Rgb> background,
                   UINT align = TA_LEFT | TA_TOP) const;  // the stock fixed ANSI font
    int textWidth(std::string_view s, const FontStyle& font) const;

    // Copies a bitmap resource (MAKEINTRESOURCEW(id) or a name) to dest, stretched when the sizes
    // differ, with a raster operation: SRCCOPY for pictures, SRCAND for black ink on the screen,
    // MERGEPAINT for the same ink in white. False when the resource is missing.
    bool blit(LPCWSTR resource, const Rect& dest, DWORD rop = SRCCOPY) const;
    bool blitAt(LPCWSTR resource, Point at, DWORD rop = SRCCOPY) const;  // at the bitmap's own size

    void bevel(const Rect& r, BevelVariant variant, int base) const;
    void paletteButton(const Rect& r, int base, int lineWidth) const;
    void raised(const Rect& r) const;  // white top-left, grey and black bottom-right
    void sunken(const Rect& r) const;

private:
    HDC dc_;
    const ScreenColours& colours_;
    HINSTANCE instance_;
};

std::wstring widen(std::string_view s);

}  // namespace trainer::display

// The display's two colour tables and the framing primitives drawn from them.
//
// fixedColours are constant; paletteColours are 35 picks from the 256-colour palette file
// "pal.bin" (768 bytes, red, green, blue). Entries 0 ... 6 of paletteColours form a dark-to-light
// ramp used for bevels; 7 ... 13, 14 ... 20 and 28 ... 34 are further ramps for palette buttons.
//
// Frames are returned as coloured bands (filled rectangles) in drawing order, so that the Win32
// side only fills rectangles and the exact pixels can be checked without a screen.
#pragma once

#include "trainer/display/geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace trainer::display {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kLightGrey{192, 192, 192};
inline constexpr Rgb kOlive{128, 128, 0};

inline constexpr std::size_t kFixedColourCount = 15;
inline constexpr std::size_t kPaletteColourCount = 35;

inline constexpr std::array<Rgb, kFixedColourCount> kFixedColours{{
    {173, 182, 172},  // 0 editor dialog background
    {155, 160, 154},  // 1 window background; name and answer boxes
    {71, 76, 89},     // 2 dark outlines, text on light boxes
    {194, 191, 153},  // 3 pitch picker box, markers, slider value boxes
    {158, 159, 170},  // 4 rhythm unit buttons, score panel, device dialogs
    {236, 231, 242},  // 5 light outline of the keyboard case
    {58, 53, 32},     // 6 fretboard wood
    {245, 245, 245},  // 7 white key faces
    {175, 174, 186},  // 8 level strip background
    {238, 231, 171},  // 9 highlighted labels
    {87, 92, 104},    // 10 keyboard case
    {138, 142, 170},  // 11 instruction strip text
    {104, 100, 92},   // 12 keyboard case clearing, microphone panel
    {250, 250, 250},  // 13 white-key highlight
    {194, 188, 171},  // 14 staff panel, option dialogs
}};

// Which colour of pal.bin each paletteColours entry takes.
inline constexpr std::array<std::uint8_t, kPaletteColourCount> kPaletteIndex{
    54, 38, 37, 67,  138, 94,  127, 40,  49, 80,  77, 54, 123, 35, 2,  4,  5, 3,
    24, 11, 76, 135, 88,  103, 74,  111, 98, 132, 49, 46, 12,  15, 35, 45, 47};

inline constexpr std::size_t kPalBinSize = 768;

using PaletteColours = std::array<Rgb, kPaletteColourCount>;

// Picks the 35 entries from the bytes of pal.bin. A short file is read as far as it goes and the
// colours it does not reach are black, as the loader leaves the rest of its block zero.
PaletteColours paletteFromPalBin(std::span<const std::uint8_t> bytes);

struct ScreenColours {
    std::array<Rgb, kFixedColourCount> fixed = kFixedColours;
    PaletteColours palette{};

    Rgb fixedAt(int index) const;    // black outside the table
    Rgb paletteAt(int index) const;  // black outside the table
};

// A filled rectangle of one colour.
struct Band {
    Rect rect;
    Rgb colour;
    friend bool operator==(const Band&, const Band&) = default;
};

enum class BevelVariant {
    TwoPixel,     // four 2-pixel rings: lit [b-r], shaded [b-6+r]
    OnePixel,     // four 1-pixel rings: lit [b-3-r], shaded [b-3+r]
    TopLeftOnly,  // the lit edges of the 2-pixel variant only
};

// Four nested rings drawn inward from outer, top and left first, then bottom and right.
std::vector<Band> bevelFrame(const Rect& outer, BevelVariant variant, int base, const ScreenColours& colours);

// A palette button: the outline rectangle from (x, y) to (x + width + 1, y + height + 1) in
// [b-6], filled with [b-3], then four rings k = 0 ... 3 of lineWidth-pixel lines at an inset of
// k * lineWidth, lit edges in [b-k], shaded edges in [b-6+k]. A line of width w centred on c
// covers c - w/2 ... c - w/2 + w - 1, as a GDI pen of that width does.
struct PaletteButtonShape {
    Rect outline;  // the outer edge of the one-pixel outline
    Rgb outlineColour;
    Rgb fill;
    std::vector<Band> rings;
};
PaletteButtonShape paletteButton(const Rect& button, int base, int lineWidth, const ScreenColours& colours);

// A raised frame of the plain kind: white top and left lines, grey bottom and right lines just
// inside a black outline (the left-column buttons and the level cells).
std::vector<Band> raisedFrame(const Rect& r);

}  // namespace trainer::display

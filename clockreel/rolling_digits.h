// The rolling-digit time display: eight cells "HH:MM:SS", and the digits that change at a new
// second sliding up and out of their cells while the new digits slide in from below, one pixel
// per animation step. This is the plan of what to draw; the window draws it with GDI.
#pragma once

#include <array>
#include <vector>

namespace clockreel {

struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int height() const { return bottom - top; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

enum class GlyphAlign { Center, Bottom, Top };

// One glyph to draw: text aligned horizontally centred in box, vertically as align says, and
// clipped to clip (its cell).
struct GlyphDraw {
    int cell = 0;
    char glyph = '0';
    PixelRect box;
    GlyphAlign align = GlyphAlign::Center;
    PixelRect clip;
    friend bool operator==(const GlyphDraw&, const GlyphDraw&) = default;
};

// Eight equal cells across the client width, each shifted 3 pixels right.
std::array<PixelRect, 8> layoutCells(int clientWidth, int clientHeight);

// "HH:MM:SS" as eight glyphs.
std::array<char, 8> timeGlyphs(int hour, int minute, int second);

class RollingDigits {
public:
    // A fresh display: the next paint draws every cell still.
    void start(int clientWidth, int clientHeight, int hour, int minute, int second);
    // A new second: the cells that differ from what is shown begin to roll. A roll still running
    // is finished first.
    void newSecond(int hour, int minute, int second);
    // One animation step; false once the roll has finished (the animation timer then stops).
    bool step();
    bool rolling() const { return rollingCells_ != 0; }
    int stepCount() const { return step_; }

    // Everything to draw for the present step: still cells centred, rolling cells as two glyphs.
    // Every cell is filled with the background before its glyphs are drawn.
    std::vector<GlyphDraw> paint() const;
    const std::array<PixelRect, 8>& cells() const { return cells_; }
    const std::array<char, 8>& shown() const { return to_; }

private:
    std::array<PixelRect, 8> cells_{};
    std::array<char, 8> from_{};
    std::array<char, 8> to_{};
    unsigned rollingCells_ = 0;  // bit per cell
    int step_ = 0;
};

}  // namespace clockreel

/*
 * Keeps the old and the new time as eight glyphs each and plans the frames between them. start()
 * must come first, as it sets the cells and the shown time; newSecond() then marks the cells that
 * changed, and each step() moves them one pixel for the next paint().
 */
#include "clockreel/rolling_digits.h"

namespace clockreel {

std::array<PixelRect, 8> layoutCells(int clientWidth, int clientHeight) {
    std::array<PixelRect, 8> cells{};
    // A width of 107 gives cells 13 pixels wide, from 3..16 to 94..107; the division's remainder
    // is dropped.
    const int width = clientWidth / 8;
    for (int i = 0; i < 8; ++i) cells[i] = {i * width + 3, 0, (i + 1) * width + 3, clientHeight};
    return cells;
}

std::array<char, 8> timeGlyphs(int hour, int minute, int second) {
    const auto digit = [](int v) { return static_cast<char>('0' + v % 10); };
    return {digit(hour / 10),   digit(hour),  ':', digit(minute / 10), digit(minute), ':',
            digit(second / 10), digit(second)};
}

void RollingDigits::start(int clientWidth, int clientHeight, int hour, int minute, int second) {
    cells_ = layoutCells(clientWidth, clientHeight);
    to_ = from_ = timeGlyphs(hour, minute, second);
    rollingCells_ = 0;
    step_ = 0;
}

void RollingDigits::newSecond(int hour, int minute, int second) {
    from_ = to_;
    to_ = timeGlyphs(hour, minute, second);
    rollingCells_ = 0;
    // From 12:59:59 to 13:00:00, cells 1, 3, 4, 6 and 7 roll.
    for (int i = 0; i < 8; ++i)
        if (from_[i] != to_[i]) rollingCells_ |= 1u << i;
    step_ = 0;
}

bool RollingDigits::step() {
    if (!rollingCells_) return false;
    ++step_;
    // All cells share one height, so the first stands for all: at 24 pixels the 24th call ends the
    // roll.
    if (step_ >= cells_[0].height()) {
        rollingCells_ = 0;
        step_ = 0;
        from_ = to_;
        return false;
    }
    return true;
}

std::vector<GlyphDraw> RollingDigits::paint() const {
    std::vector<GlyphDraw> draws;
    for (int i = 0; i < 8; ++i) {
        const PixelRect cell = cells_[i];
        if (!(rollingCells_ & (1u << i))) {
            draws.push_back({i, to_[i], cell, GlyphAlign::Center, cell});
            continue;
        }
        // The present digit sits on a floor that rises with each step; the next digit hangs from
        // the top of the strip the old one has left at the bottom.
        const int edge = cell.bottom - step_;
        // In a 24-pixel cell at step 5 the old digit's box is 0..19 and the new one's 19..24.
        draws.push_back({i, from_[i], {cell.left, cell.top, cell.right, edge}, GlyphAlign::Bottom, cell});
        draws.push_back({i, to_[i], {cell.left, edge, cell.right, cell.bottom}, GlyphAlign::Top, cell});
    }
    return draws;
}

}  // namespace clockreel

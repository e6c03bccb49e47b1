// Plain geometry of the ear trainer's drawn screen: points, rectangles and the enumerations the
// drawing and hit-testing code shares. Rectangles are half-open like Win32's RECT: a rectangle
// covers left <= x < right and top <= y < bottom.
#pragma once

#include "trainer/model/trainer_types.h"

#include <cstdint>

namespace trainer::display {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect xywh(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr int centreX() const { return (left + right) / 2; }
    constexpr int centreY() const { return (top + bottom) / 2; }
    // Half-open containment: the usual test for "the pointer is on this button".
    constexpr bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    // Strictly inside: the border rows and columns themselves do not count.
    constexpr bool strictlyContains(int x, int y) const { return x > left && x < right && y > top && y < bottom; }
    constexpr Rect inset(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
    constexpr Rect offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The drills and input modes are the trainer's own (trainer::DrillType, trainer::InputMode,
// where Piano is the Drum in the rhythm drill).
using Drill = trainer::DrillType;
using trainer::InputMode;
using trainer::kDrum;

// Accidentals setting: how black keys are named and placed.
enum class Accidentals : std::uint8_t { Sharps, Flats };

// The fixed client area of the main window.
inline constexpr int kClientWidth = 600;
inline constexpr int kClientHeight = 428;
inline constexpr Rect kClientRect{0, 0, kClientWidth, kClientHeight};

// Levels: 0 is the hardest ("Excellent"), 6 the easiest ("Beginner").
using trainer::kLevelCount;
const char* levelName(int level);  // "" outside 0 ... 6

// Positive remainder, also for negative dividends (C++ % keeps the sign of the dividend).
constexpr int positiveMod(int value, int divisor) {
    const int r = value % divisor;
    return r < 0 ? r + divisor : r;
}

}  // namespace trainer::display

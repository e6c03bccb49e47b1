#include "clockreel/clock_layout.h"

namespace clockreel::layout {

namespace {

// MulDiv rounds halves away from zero; every value here is positive.
int mulDiv(int value, int numerator, int denominator) { return (value * numerator + denominator / 2) / denominator; }

}  // namespace

PixelRect toPixels(const DialogRect& r) {
    return {mulDiv(r.x, 6, 4), mulDiv(r.y, 13, 8), mulDiv(r.x + r.w, 6, 4), mulDiv(r.y + r.h, 13, 8)};
}

}  // namespace clockreel::layout

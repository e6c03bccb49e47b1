/*
 * Places the microphone controls, converts knob values to pointer angles and back, and tells which
 * part a point hits. Drawing and dragging share one zero angle and one scale of 2 degrees a value,
 * so the pointer follows the mouse. Results depend only on the arguments and fixed rectangles;
 * storing a new value is left to the caller.
 */
#include "trainer/display/microphone_panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trainer::display {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
// About 53 degrees, measured clockwise from straight down. Value 126 then lies at 53 + 252 = 305
// degrees, leaving a gap around the bottom.
constexpr double kKnobZero = 90.0 * kDegree - 0.6457;  // where value 0 points
constexpr int kPointerHalfWidth = 4;

Knob knobAt(int x, int y, int value) {
    return Knob{Rect::xywh(x, y, kKnobSize, kKnobSize), std::clamp(value, 0, kKnobMaximum)};
}

}  // namespace

int scaleTickLength(int note) {
    const int pc = positiveMod(note, 12);
    if (pc == 0) return 20;
    const bool black = pc == 1 || pc == 3 || pc == 6 || pc == 8 || pc == 10;
    return black ? 10 : 15;
}

PointerShape pitchPointerAt(int x) {
    // Below the longest ticks (20 pixels from the scale's top), so wiping it leaves the scale whole.
    return {{x, kScaleTickTop + 22},
            {x - kPointerHalfWidth, kPitchDial.bottom - 6},
            {x + kPointerHalfWidth, kPitchDial.bottom - 6}};
}

Rect pitchPointerBand(int x) {
    // One pixel wider than the pointer, yet it starts 21 below the scale's top, clear of the
    // 20-pixel ticks.
    return {x - kPointerHalfWidth - 1, kScaleTickTop + 21, x + kPointerHalfWidth + 2, kPitchDial.bottom - 5};
}

double knobAngle(int value) { return std::clamp(value, 0, kKnobMaximum) * 2.0 * kDegree + kKnobZero; }

Point Knob::pointerEnd() const {
    const double r = kKnobSize / 2 - 6;
    const double a = knobAngle(value);
    const Point c = centre();
    return {c.x - static_cast<int>(std::lround(r * std::sin(a))), c.y + static_cast<int>(std::lround(r * std::cos(a)))};
}

int knobValueToward(const Knob& knob, int x, int y) {
    const Point c = knob.centre();
    const double dx = x - c.x, dy = y - c.y;
    // The centre has no direction; atan2 would give 0 here and drop the knob to value 0.
    if (dx == 0 && dy == 0) return knob.value;
    // x = cx - r sin a, y = cy + r cos a: a runs from straight down through the left and top.
    double a = std::atan2(-dx, dy);
    // atan2 is negative for the right half. A point straight to the right gives -90, becomes 270,
    // and (270 - 53) / 2 truncates to 108.
    if (a < 0) a += 2 * std::numbers::pi;
    const double v = (a - kKnobZero) / (2.0 * kDegree);
    if (v < 0) return 0;                        // left of straight down
    if (v > kKnobMaximum) return kKnobMaximum;  // right of it
    return static_cast<int>(v);
}

Knob filterKnob(int micThreshold) { return knobAt(kEvaluateButton.left + 20, kEvaluateButton.top - 35, micThreshold); }
Knob volumeKnob(int micGain) { return knobAt(kEvaluateButton.left + 75, kEvaluateButton.top - 35, micGain); }
Point knobLabelAt(const Knob& knob) { return {knob.box.left - 6, knob.box.top - 15}; }

// The keyboard is tested through keyAt, so a point on the border of its bed belongs to no key and
// gives None.
MicPanelPart micPanelPartAt(const MicrophonePanelState& panel, int x, int y) {
    if (panel.filter.box.contains(x, y)) return MicPanelPart::FilterKnob;
    if (panel.volume.box.contains(x, y)) return MicPanelPart::VolumeKnob;
    if (kEvaluateButton.contains(x, y)) return MicPanelPart::Evaluate;
    if (keyAt(panel.keyboard, x, y)) return MicPanelPart::Keyboard;
    return MicPanelPart::None;
}

// Multiplies before dividing to keep the fraction: 100 gives 75, where 3 / 4 first would give 0.
int levelColumnHeight(int level) { return std::clamp(3 * level / 4, 0, kLevelColumn.height()); }

int levelColumnMarkY(const Slider& threshold) {
    // One slider unit is one pixel up from the bottom: 40 puts the mark at 188 - 40 = 148. Values
    // taller than the column stop at its top.
    return std::clamp(kLevelColumn.bottom - threshold.value(), kLevelColumn.top, kLevelColumn.bottom);
}

}  // namespace trainer::display

/*
 * Computes the window's fixed geometry in client pixels. Each control has a function that returns
 * its rectangle, and hitTest() asks them in turn and takes the first that contains the point, so
 * order decides where areas overlap. The dial functions share dialCentre(): dialValueAt() turns a
 * point into an angle, and dialPoint() turns an angle back into a point.
 */
#include "metronome/window_layout.h"

#include <cmath>
#include <numbers>

namespace metronome {

Rect leftLight() { return {8, 35, 12, 12}; }
Rect rightLight() { return {147, 35, 12, 12}; }
Rect barCounter() { return {25, 38, 50, 25}; }
Rect beatCounter() { return {90, 38, 50, 25}; }
Rect signatureButton(unsigned index) {
    if (index >= 4) return {37, 104, 92, 20};
    // The small buttons start at x = 37, 61, 85 and 109. The last ends at 129, level with the
    // right edge of the wide button below.
    return {37 + 24 * static_cast<int>(index), 80, 20, 20};
}
Rect beatUnitButton(unsigned index) { return {25 + 24 * static_cast<int>(index), 138, 20, 24}; }
Rect tempoLine() { return {20, 170, 124, 20}; }
Rect slowerButton() { return {4, 167, 14, 28}; }
Rect fasterButton() { return {148, 167, 14, 28}; }
Rect dialArea() { return {22, 200, 120, 120}; }
Rect startStopButton() { return {4, 335, 65, 21}; }
Rect helpButton() { return {70, 335, 26, 21}; }
Rect settingsButton() { return {97, 335, 65, 21}; }
// 28..19 and 16..7 pixels left of the right edge, 7..17 pixels below the top.
Rect minimiseSpot() { return {kWindowWidth - 28, 7, 10, 11}; }
Rect closeSpot() { return {kWindowWidth - 16, 7, 10, 11}; }
Rect songButton() {
    Point c = dialCentre();
    // With the centre at (82, 260) this starts at (56, 234); the odd size of 53 leaves 26 pixels
    // on either side of the centre pixel.
    return {c.x - 26, c.y - 26, 53, 53};
}

Point dialCentre() {
    Rect d = dialArea();
    return {d.x + d.width / 2, d.y + d.height / 2};
}

Hit hitTest(int x, int y) {
    if (minimiseSpot().contains(x, y)) return {Region::Minimise, 0};
    if (closeSpot().contains(x, y)) return {Region::Close, 0};
    for (unsigned i = 0; i < 5; ++i)
        if (signatureButton(i).contains(x, y)) return {Region::Signature, i};
    for (unsigned i = 0; i < 5; ++i)
        if (beatUnitButton(i).contains(x, y)) return {Region::BeatUnit, i};
    if (slowerButton().contains(x, y)) return {Region::Slower, 0};
    if (fasterButton().contains(x, y)) return {Region::Faster, 0};
    // The song button lies inside the dial area, so it must be asked first or the dial would claim
    // its points.
    if (songButton().contains(x, y)) return {Region::SongButton, 0};
    if (dialArea().contains(x, y)) return {Region::Dial, 0};
    if (tempoLine().contains(x, y)) return {Region::TempoLine, 0};
    if (startStopButton().contains(x, y)) return {Region::StartStop, 0};
    if (helpButton().contains(x, y)) return {Region::Help, 0};
    if (settingsButton().contains(x, y)) return {Region::Settings, 0};
    if (leftLight().contains(x, y)) return {Region::LeftLight, 0};
    if (rightLight().contains(x, y)) return {Region::RightLight, 0};
    if (barCounter().contains(x, y)) return {Region::BarCounter, 0};
    if (beatCounter().contains(x, y)) return {Region::BeatCounter, 0};
    if (isCaption(x, y)) return {Region::Caption, 0};
    return {};
}

bool isCaption(int x, int y) { return x >= 0 && y >= 0 && y < 24 && x < 136; }

unsigned dialValueAt(int x, int y) {
    Point c = dialCentre();
    double dx = x - c.x;
    double dy = y - c.y;  // screen y grows downwards, so "down" is +dy
    // Passing (-dx, dy) instead of the usual (dy, dx) puts zero straight down and makes angles
    // grow clockwise. A point to the left gives 90; one to the right gives -90, which the next
    // line turns into 270.
    double degrees = std::atan2(-dx, dy) * 180.0 / std::numbers::pi;
    if (degrees < 0) degrees += 360.0;
    // Whole degrees, cut down; a hair of headroom keeps an exact whole angle (the dial's top is
    // 180) from falling to the degree below where the x87 unit of a 32-bit build computes it in
    // extended precision.
    auto value = static_cast<unsigned>(degrees + 1e-9);
    // Straight down, and the centre itself, come out as 0 and are reported as 360.
    if (value == 0 || value > 360) value = 360;
    return value;
}

Point dialPoint(unsigned value, double radius) {
    Point c = dialCentre();
    double a = value * std::numbers::pi / 180.0;
    // Value 90 at radius 50 gives (32, 260), directly left of the centre. Rounding matters because
    // a plain cast would pull points towards the centre.
    return {c.x + static_cast<int>(std::lround(-std::sin(a) * radius)),
            c.y + static_cast<int>(std::lround(std::cos(a) * radius))};
}

}  // namespace metronome

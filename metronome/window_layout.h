// Where everything sits on the metronome's 167 x 363 window, which painted region a client point
// falls in, and the dial's angle geometry.
#pragma once

#include <cstdint>
#include <optional>

namespace metronome {

inline constexpr int kWindowWidth = 167;
inline constexpr int kWindowHeight = 363;

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }
};

enum class Region : std::uint8_t {
    None,
    Caption,  // the drag strip along the top
    LeftLight,
    RightLight,
    BarCounter,
    BeatCounter,
    Signature,  // index 0..4
    BeatUnit,   // index 0..4
    TempoLine,
    Slower,
    Faster,
    Dial,
    StartStop,
    Help,
    Settings,
    Minimise,
    Close,
    SongButton,  // the one child window, centred in the dial ring
};

struct Hit {
    Region region = Region::None;
    unsigned index = 0;
    bool operator==(const Hit&) const = default;
};

Rect leftLight();
Rect rightLight();
Rect barCounter();
Rect beatCounter();
Rect signatureButton(unsigned index);  // 0..3 the small ones, 4 the wide irregular one
Rect beatUnitButton(unsigned index);
Rect tempoLine();
Rect slowerButton();
Rect fasterButton();
Rect dialArea();
Rect startStopButton();
Rect helpButton();
Rect settingsButton();
Rect minimiseSpot();
Rect closeSpot();
Rect songButton();

// The region under a client point, most specific first. The song button is a child window, so the
// main window never sees its clicks; it is reported here only for completeness.
Hit hitTest(int x, int y);

// True where a press counts as the window's caption (dragging the window): less than 24 pixels
// below the top and less than 136 from the left, and no control there.
bool isCaption(int x, int y);

// The dial value (1..360) of a point: its angle around the dial centre clockwise from straight
// down, in whole degrees (left 90, top 180, right 270, down 360; 0 counts as 360).
unsigned dialValueAt(int x, int y);

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
Point dialCentre();
// The point at distance radius from the centre in the direction of a dial value.
Point dialPoint(unsigned value, double radius);

}  // namespace metronome

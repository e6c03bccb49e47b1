// Where everything lies in the 400 x 220 client area.
#pragma once

namespace tempotrue {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool contains(int px, int py) const { return px >= x && px < right() && py >= y && py < bottom(); }
};

inline constexpr int kClientWidth = 400;
inline constexpr int kClientHeight = 220;

// The black display strip with the hit marker: a rounded rectangle, corner radius 40.
inline constexpr Rect displayStrip() { return {15, 8, 370, 34}; }
inline constexpr int kStripCorner = 40;
// The marker line: white from y 25 to 38, or yellow from y 13 when it is in the very centre.
inline constexpr int kMarkerTop = 25;
inline constexpr int kCentreMarkerTop = 13;
inline constexpr int kMarkerBottom = 38;

// The lamps: lamp i centred at (32 + 21 i, 54); the centre one larger.
inline constexpr int lampCentreX(unsigned lamp) { return 32 + 21 * static_cast<int>(lamp); }
inline constexpr int kLampCentreY = 54;
inline constexpr int kLampRadius = 6;
inline constexpr int kCentreLampRadius = 8;
inline constexpr int kEarlyLabelX = 50;
inline constexpr int kLateLabelX = 345;

inline constexpr Rect metronomeButton() { return {150, 70, 100, 28}; }
inline constexpr Rect tempoBox() { return {175, 110, 50, 20}; }
inline constexpr Rect sliderTrack() { return {92, 142, 216, 25}; }
inline constexpr int kThumbWidth = 16;
inline constexpr Rect helpButton() { return {375, 157, 16, 16}; }
inline constexpr Rect pitchTestButton() { return {5, 157, 70, 16}; }
inline constexpr Rect statisticsBand() { return {0, 179, kClientWidth, kClientHeight - 179}; }
inline constexpr int kBandFirstLineY = 184;
inline constexpr int kBandSecondLineY = 200;

}  // namespace tempotrue

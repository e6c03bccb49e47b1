// Where the clock window's controls sit. The face is a picture of 178 x 240 pixels, so the window
// is laid out in pixels: the template's dialog units turned into pixels with the base units of
// "MS Sans Serif" 8 at 96 dpi (6 x 13), whatever font the system would give the dialog. The face
// pictures are drawn for exactly these rectangles.
#pragma once

#include "clockreel/rolling_digits.h"

namespace clockreel::layout {

struct DialogRect {
    int x, y, w, h;
};

// Each edge as the system's MapDialogRect would place it with 6 x 13 base units.
PixelRect toPixels(const DialogRect& r);

inline constexpr int kClientWidth = 178;
inline constexpr int kClientHeight = 240;

inline constexpr DialogRect kHourField{24, 64, 22, 11};
inline constexpr DialogRect kMinuteField{48, 64, 22, 11};
inline constexpr DialogRect kSecondField{71, 64, 22, 11};
inline constexpr DialogRect kStopAlarm{38, 78, 44, 10};
inline constexpr DialogRect kSnooze{19, 103, 79, 15};
inline constexpr DialogRect kTimer{34, 118, 49, 11};
inline constexpr DialogRect kSettings{34, 132, 49, 11};
inline constexpr DialogRect kCloseMark{100, 20, 5, 5};
inline constexpr DialogRect kMinimizeMark{92, 12, 5, 5};
inline constexpr DialogRect kVideoStop{17, 119, 38, 12};
inline constexpr DialogRect kFullScreen{60, 119, 42, 12};
inline constexpr DialogRect kTimeDisplay{24, 38, 71, 18};

// Pixel places while a video plays in the clock: the small screen over the face's window, the
// picture within it (wider than the screen, so its sides are cut by the screen's outline), and the
// time display moved below the screen.
inline constexpr PixelRect kVideoScreen{23, 24, 23 + 131, 24 + 132};
inline constexpr PixelRect kVideoInScreen{-22, 0, -22 + 175, 132};
inline constexpr PixelRect kTimeDisplayBelowVideo{52, 215, 52 + 74, 215 + 23};

// A spinner beside its field is this many pixels wide, so two digits still fit the field.
inline constexpr int kSpinnerWidth = 11;

}  // namespace clockreel::layout

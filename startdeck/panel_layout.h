// Where the panel's controls sit, in client pixels. The layout follows the sizes of the pictures,
// so a button shows its picture pixel for pixel: the logo centred at the top, button 1 centred
// under it, then three rows of two, and "Help" and "Exit" centred at the bottom.
#pragma once

#include <array>

namespace startdeck {

struct Size {
    int width = 0;
    int height = 0;
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
};

struct PanelLayout {
    Size client;
    Rect logo;
    std::array<Rect, 8> programButtons;  // index = button number - 1
    Rect help;
    Rect exit;
};

// Button 7 is hidden; it keeps the place that button 8 shows in, so revealing it never moves the
// others. Sizes that are zero or negative are treated as one pixel.
PanelLayout layoutPanel(Size buttonPicture, Size logoPicture);

}  // namespace startdeck

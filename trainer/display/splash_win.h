// The splash box: the product's name drawn straight onto the screen before the main window shows.
#pragma once

namespace trainer::display {

// A 250 x 300 box centred on the screen, with its own colours (the palette file is not read yet);
// returns after 700 ms. Nothing erases it: the main window, centred too, covers it.
void showSplash();

}  // namespace trainer::display

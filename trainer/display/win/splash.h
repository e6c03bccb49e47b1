// The splash box: the product's name on the screen before the main window shows.
#pragma once

#include <windows.h>

namespace trainer::display {

// A 250 x 300 box centred on the screen, drawn with its own colours (the palette file is not read
// yet). It is a borderless window of its own rather than ink on the screen's device context, which
// a composited desktop (and Wine) would never show. It stays while the object lives.
class SplashBox {
public:
    SplashBox();
    ~SplashBox();
    SplashBox(const SplashBox&) = delete;
    SplashBox& operator=(const SplashBox&) = delete;

private:
    HWND window_ = nullptr;
};

// The splash for 700 ms, its window kept painted meanwhile; gone when this returns, just before
// the main window (centred too, and larger) shows where it was.
void showSplash();

}  // namespace trainer::display

// The editors' small keyboard and half-size fretboard, drawn on the dialog at the top-left corner
// of its picture control (and beyond that small control: the drawing is not clipped to it).
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>

#include "trainer/settings/editor_surfaces.h"

namespace trainer::settings {

struct SurfaceLook {
    std::uint32_t keysDown = 0;                          // piano: keys shown pressed
    std::array<int, 6> fingers{-1, -1, -1, -1, -1, -1};  // guitar: finger dot per string, -1 none
    std::optional<FretCell> held;                        // guitar: the cell under the mouse
};

// The picture's top-left corner in the dialog's client coordinates.
POINT surfaceOrigin(HWND dialog, int pictureId);
void drawSmallKeyboard(HDC dc, POINT origin, const SurfaceLook& look);
void drawSmallFretboard(HDC dc, POINT origin, const SurfaceLook& look);
RECT surfaceRect(POINT origin, bool guitar);

}  // namespace trainer::settings

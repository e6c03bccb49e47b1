// Mouse input on the answer surfaces, drawn: each call runs the step of surface_input.h and draws
// what it changed (keys up and down, the held fret, the grey note and its column, the pick and the
// echo on the picker). The window's mouse handlers call these while the surface is shown and no
// panel is up (`busy` clear):
//
//     WM_LBUTTONDOWN / WM_RBUTTONDOWN:
//         auto r = display::surfacePress(dc, *state.display, context, x, y, MouseButton::Left, sounder);
//         if (r.submitPitch) ...evaluate the answer (right button)...
//     WM_MOUSEMOVE:  display::setCursor(display::surfaceMove(dc, *state.display, context, x, y, held, sounder));
//     WM_LBUTTONUP / WM_RBUTTONUP:  display::surfaceRelease(dc, *state.display, context, x, y, button, sounder);
//
// A move that ends within 8 pixels of the client's edge is handled as a left release
// (pointerAtEdge).
#pragma once

#include "trainer/display/surface_input.h"

#include <windows.h>

#include <optional>

namespace trainer::display {

struct SurfaceContext {
    Drill drill = Drill::Melody;
    InputMode mode = InputMode::Piano;
    Accidentals accidentals = Accidentals::Sharps;
    NotationContext notation;   // where a placed note goes (Notation input)
    bool introRunning = false;  // no echo on the picker during the intro
    bool chordEditor = false;
};

struct SurfaceResult {
    bool onSurface = false;          // the press hit the keyboard, fretboard, panel or picker
    std::optional<int> submitPitch;  // a right press answered with this pitch
};

SurfaceResult surfacePress(HDC dc, DisplayState& state, const SurfaceContext& context, int x, int y, MouseButton button,
                           NoteSounder& sounder);
// Drags what is held and follows the pointer's hover target; returns the cursor to show.
CursorKind surfaceMove(HDC dc, DisplayState& state, const SurfaceContext& context, int x, int y, NoteSounder& sounder);
void surfaceRelease(HDC dc, DisplayState& state, const SurfaceContext& context, int x, int y, MouseButton button,
                    NoteSounder& sounder);

// Markers on given or correct notes (Piano and Guitar). Outside the chords drill only one note is
// marked at a time: the keyboard's earlier marker is erased, the fretboard drawn again. In the
// chords drill a guitar note is marked on the given string only.
void showMarker(HDC dc, DisplayState& state, Drill drill, InputMode mode, int pitch,
                std::optional<int> chordString = std::nullopt);
void eraseMarkers(HDC dc, DisplayState& state, InputMode mode);

// The cursors HAND, HAND2 and SCORECURSOR of the program's resources, or the system arrow.
HCURSOR cursorHandle(CursorKind kind);
void setCursor(CursorKind kind);

}  // namespace trainer::display

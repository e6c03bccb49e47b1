// Drawing the piano keyboard: its case, the keys up and pressed, markers and hint dots.
#pragma once

#include "trainer/display/keyboard.h"
#include "trainer/display/win/canvas.h"

namespace trainer::display {

struct KeyboardLook {
    bool withCase = true;      // the case is left out in the microphone panel
    bool chordEditor = false;  // pressed keys get a red mark
};

void drawKeyboard(const Painter& p, const KeyboardView& view, const KeyboardLook& look = {});
void drawKeyUp(const Painter& p, const KeyboardView& view, int key);
void drawKeyDown(const Painter& p, const KeyboardView& view, int key, const KeyboardLook& look = {});

void drawKeyMarker(const Painter& p, const KeyboardView& view, int pitch);
void eraseKeyMarker(const Painter& p, const KeyboardView& view, int pitch);
void drawKeyHintDot(const Painter& p, const KeyboardView& view, int pitch);

}  // namespace trainer::display

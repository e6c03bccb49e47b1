/*
 * Paints the piano keyboard from a KeyboardView: the case, the key bed, the white keys and the
 * black keys, each layer over the one before. Keys are addressed by their index in the view, while
 * markers and hint dots take a pitch that the view's helpers turn into a shape. drawKeyboard shows
 * the keys up and wipes what was on them, so pressed keys and marks are drawn after it. Redrawing
 * one white key also redraws its black neighbours.
 */
#include "trainer/display/win/keyboard_paint.h"

#include "trainer/display/note_names.h"

namespace trainer::display {
namespace {

bool blackOnLeft(int key) { return key > 0 && isBlackKey(key - 1); }
// The keyCount test keeps the last key from getting a black neighbour that the keyboard does not
// have.
bool blackOnRight(const KeyboardView& v, int key) { return key + 1 < v.keyCount && isBlackKey(key + 1); }

// The face of a white key: a narrow upper part between its black neighbours and the full width
// below them.
void whiteFace(const Painter& p, const KeyboardView& v, int key, Rgb colour) {
    const int x = v.keyX[static_cast<std::size_t>(key)];
    // A black key reaches blackHalfWidth past the divider at x. With x 100, whiteWidth 20,
    // blackHalfWidth 5 and black keys on both sides, the upper part covers columns 105 to 114 and
    // the lower part 101 to 119. Column 100 is left for the divider.
    const int upperLeft = blackOnLeft(key) ? x + v.blackHalfWidth : x + 1;
    const int upperRight = blackOnRight(v, key) ? x + v.whiteWidth - v.blackHalfWidth : x + v.whiteWidth;
    p.fill({upperLeft, v.top + 1, upperRight, v.top + v.blackLength + 1}, colour);
    p.fill({x + 1, v.top + v.blackLength + 1, x + v.whiteWidth, v.bottom + 1}, colour);
}

void whiteKeyUp(const Painter& p, const KeyboardView& v, int key) {
    const int x = v.keyX[static_cast<std::size_t>(key)];
    whiteFace(p, v, key, p.fixed(7));
    // the lip: the key's front edge, lighter, with the bed's shadow under it
    p.fill({x + 1, v.bottom - 4, x + v.whiteWidth, v.bottom + 1}, kWhite);
    p.hline(x + 1, x + v.whiteWidth - 1, v.bottom - 5, p.fixed(13));
    p.hline(x + 1, x + v.whiteWidth - 1, v.bottom + 1, kGrey, 2);
    // the highlight down the left side, round the black key's outline where there is one
    const int hx = blackOnLeft(key) ? x + v.blackHalfWidth : x + 1;
    p.vline(hx, v.top + 1, v.top + v.blackLength, blackOnLeft(key) ? p.fixed(13) : kWhite, 2);
    if (blackOnLeft(key)) p.hline(x + 1, hx, v.top + v.blackLength + 1, p.fixed(13));
    p.vline(x + 1, v.top + v.blackLength + 1, v.bottom - 5, kWhite, 2);
    // the divider on the key's left, ending in a short slanted foot
    p.vline(x, v.top, v.bottom, kBlack);
    p.line(x, v.bottom, x - 2, v.bottom + 3, kBlack);
}

void blackKeyUp(const Painter& p, const KeyboardView& v, int key) {
    const int x0 = v.keyX[static_cast<std::size_t>(key)];
    const int x1 = x0 + 2 * v.blackHalfWidth;  // past the last column
    const int bottom = v.top + v.blackLength;
    // The lip takes the last v.lip rows and the sloping front the five rows above it, which is why
    // the white highlight stops at lipTop - 6.
    const int lipTop = bottom - v.lip;
    p.fill({x0, v.top, x1, bottom}, kBlack);
    p.vline(x0 + 1, v.top, bottom - 2, kGrey);
    p.vline(x1 - 2, v.top, bottom - 2, kGrey);
    // the sloping front above the lip
    p.fill({x0 + 2, lipTop - 5, x1 - 2, lipTop - 3}, kLightGrey);
    p.fill({x0 + 2, lipTop - 3, x1 - 2, lipTop}, kGrey);
    p.vline(x0 + 2, v.top + 2, lipTop - 6, kWhite);
    p.hline(x0 + 2, x1 - 3, lipTop, kWhite);
    p.fill({x0 + 2, lipTop + 1, x1 - 2, bottom - 1}, Rgb{40, 40, 44});
}

void whiteKeyDown(const Painter& p, const KeyboardView& v, int key, const KeyboardLook& look) {
    const int x = v.keyX[static_cast<std::size_t>(key)];
    whiteFace(p, v, key, Rgb{232, 232, 230});
    // sunken: a light grey band along the left edge of the face and along its bottom
    const int upperLeft = blackOnLeft(key) ? x + v.blackHalfWidth : x + 1;
    // The band is four columns wide in both parts of the face, and the white lines below mark its
    // inner edge in the fifth.
    p.fill({upperLeft, v.top + 1, upperLeft + 4, v.top + v.blackLength + 1}, kLightGrey);
    p.fill({x + 1, v.top + v.blackLength + 1, x + 5, v.bottom + 1}, kLightGrey);
    p.fill({x + 1, v.bottom - 3, x + v.whiteWidth, v.bottom + 1}, kLightGrey);
    p.vline(upperLeft + 4, v.top + 1, v.top + v.blackLength, kWhite);
    p.vline(x + 5, v.top + v.blackLength + 1, v.bottom - 4, kWhite);
    // The red mark takes rows bottom - 8 to bottom - 5, clear of the grey band at the bottom. It
    // comes after the white line at x + 5 because it crosses that line.
    if (look.chordEditor) p.fill({x + 1, v.bottom - 8, x + v.whiteWidth, v.bottom - 4}, Rgb{128, 0, 0});
    p.vline(x, v.top, v.bottom, kBlack);
    p.line(x, v.bottom, x - 2, v.bottom + 3, kBlack);
}

void blackKeyDown(const Painter& p, const KeyboardView& v, int key, const KeyboardLook& look) {
    const int x0 = v.keyX[static_cast<std::size_t>(key)];
    const int x1 = x0 + 2 * v.blackHalfWidth;
    const int bottom = v.top + v.blackLength;
    p.fill({x0, v.top, x1, bottom}, kBlack);
    p.outline({x0, v.top, x1 - 2, bottom - 2}, kLightGrey);
    // The pressed key looks two pixels shorter on the right and at the bottom. The strips it
    // uncovers get fixed(7), the face colour of a white key that is up.
    p.fill({x1 - 2, v.top + 2, x1, bottom}, p.fixed(7));
    p.fill({x0 + 2, bottom - 2, x1, bottom}, p.fixed(7));
    const int lipTop = bottom - v.lip;
    p.fill({x0 + 1, lipTop, x1 - 3, bottom - 3}, look.chordEditor ? Rgb{192, 0, 0} : Rgb{24, 24, 28});
}

}  // namespace

void drawKeyUp(const Painter& p, const KeyboardView& v, int key) {
    if (key < 0 || key >= v.keyCount) return;
    if (isBlackKey(key)) {
        blackKeyUp(p, v, key);
        return;
    }
    // The black neighbours come back in their up look whatever state they were in, so one that is
    // held down has to be drawn down again after this. The same goes for drawKeyDown.
    whiteKeyUp(p, v, key);
    // the black neighbours' edges sit on this key: draw them again over it
    if (blackOnLeft(key)) blackKeyUp(p, v, key - 1);
    if (blackOnRight(v, key)) blackKeyUp(p, v, key + 1);
}

void drawKeyDown(const Painter& p, const KeyboardView& v, int key, const KeyboardLook& look) {
    if (key < 0 || key >= v.keyCount) return;
    if (isBlackKey(key)) {
        blackKeyDown(p, v, key, look);
        return;
    }
    whiteKeyDown(p, v, key, look);
    if (blackOnLeft(key)) blackKeyUp(p, v, key - 1);
    if (blackOnRight(v, key)) blackKeyUp(p, v, key + 1);
}

void drawKeyboard(const Painter& p, const KeyboardView& v, const KeyboardLook& look) {
    const Rect caseRect{v.left - v.frameSide, v.top - v.frameTop, v.right + v.frameSide, v.bottom + 5};
    // This reaches ten pixels further right and down than the case, so it has to come before the
    // case is painted.
    if (v.clearCase) p.fill({v.left, v.top - v.frameTop + 10, v.right + v.frameSide + 10, v.bottom + 15}, p.fixed(12));
    if (look.withCase) {
        p.fill(caseRect, p.fixed(10));
        p.bevel(caseRect.inset(1, 1), BevelVariant::TopLeftOnly, 13);
        p.hline(caseRect.left, caseRect.right - 1, caseRect.top, p.fixed(5));
        p.vline(caseRect.left, caseRect.top, caseRect.bottom - 1, p.fixed(5));
        p.fill({caseRect.left, caseRect.bottom - 2, caseRect.right, caseRect.bottom}, p.fixed(2));
        p.fill({caseRect.right - 2, caseRect.top, caseRect.right, caseRect.bottom}, p.fixed(2));
        // a dark felt strip where the keys go under the case
        p.fill({v.left, v.top - 3, v.right + 1, v.top}, Rgb{96, 24, 28});
        p.hline(v.left, v.right, v.top - 4, p.fixed(2));
    }
    p.fill({v.left - 2, v.top, v.right + 1, v.bottom + 4}, kGrey);  // the key bed under the keys
    // whiteKeyUp is called directly instead of drawKeyUp, because the next loop lays the black
    // keys over the white ones anyway.
    for (int w = 0; w < v.whiteCount; ++w) whiteKeyUp(p, v, v.whiteToKey[static_cast<std::size_t>(w)]);
    for (int key = 0; key < v.keyCount; ++key)
        if (isBlackKey(key)) blackKeyUp(p, v, key);
    // A white key draws only the divider on its own left, so the right end of the keyboard needs
    // this one.
    p.vline(v.right, v.top, v.bottom, kBlack);  // the last divider
}

void drawKeyMarker(const Painter& p, const KeyboardView& v, int pitch) {
    // keyMarker gives no value when the pitch has no marker on this keyboard, and then nothing is
    // drawn.
    const auto marker = keyMarker(v, pitch);
    if (!marker) return;
    if (marker->black) p.fill(marker->shape, p.fixed(3));
    else p.ellipse(marker->shape, p.fixed(3), kOlive);
}

void eraseKeyMarker(const Painter& p, const KeyboardView& v, int pitch) {
    const auto marker = keyMarker(v, pitch);
    if (!marker) return;
    // The erase shape is filled with the body colour of a key that is up, so the marker should be
    // erased while its key is up. On a pressed white key, whose face is another shade, it would
    // leave a patch.
    if (marker->black) p.fill(marker->erase, kBlack);
    else p.ellipse(marker->erase, p.fixed(7), std::nullopt);
}

void drawKeyHintDot(const Painter& p, const KeyboardView& v, int pitch) {
    if (const auto dot = keyHintDot(v, pitch)) p.ellipse(*dot, kLightGrey, kOlive);
}

}  // namespace trainer::display

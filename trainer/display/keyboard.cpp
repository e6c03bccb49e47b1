/*
 * Lays out the keys, turns mouse points and pitches into keys, and tracks which key is down and by
 * which button. makeKeyboardView fills the tables that the lookups read, so it has to come first.
 * Mouse presses, drags and note-driven presses all find their key through keyAt and record it in
 * the view. Nothing here draws or sounds: the returned KeyChange tells the caller which key to let
 * go and which to press.
 */
#include "trainer/display/keyboard.h"

#include "trainer/display/note_names.h"

namespace trainer::display {
namespace {

constexpr int kWhiteOffsets[7] = {0, 2, 4, 5, 7, 9, 11};

// White key 9 is the third of the second octave: 12 * 1 + 4 = key 16.
int keyOfWhite(int c) { return 12 * (c / 7) + kWhiteOffsets[c % 7]; }

// Overwrites pressedKey, so a caller must note the key to be released before calling this. The
// result never names a released key, and the held button is left to the caller.
KeyChange pressHit(KeyboardView& view, const KeyHit& hit) {
    view.previousKey = view.pressedKey;
    view.pressedKey = hit.key;
    view.pressedKind = hit.kind;
    return {std::nullopt, hit.key};
}

}  // namespace

KeyboardView makeKeyboardView(const KeyboardConfig& c) {
    KeyboardView v;
    v.left = c.left;
    v.top = c.top;
    v.right = c.right;
    v.bottom = c.bottom;
    v.whiteWidth = c.whiteWidth;
    v.whiteLength = c.whiteLength;
    v.blackHalfWidth = c.blackHalfWidth;
    v.blackLength = c.blackLength;
    v.lip = static_cast<std::uint16_t>(c.lip);
    v.whiteCount = static_cast<std::uint16_t>(c.whiteCount);
    v.frameSide = static_cast<std::uint16_t>(c.frameSide);
    v.frameTop = static_cast<std::uint16_t>(c.frameTop);
    v.lowestPitch = c.lowestPitch;
    // 17 white keys from C cover 29 keys; fewer fit in the tables, more do not.
    const int whites = c.whiteCount < 1 ? 1 : c.whiteCount > 17 ? 17 : c.whiteCount;
    // Replaces the unclamped count stored above. Later loops run to whiteCount, so it must match
    // the entries filled here.
    v.whiteCount = static_cast<std::uint16_t>(whites);
    for (int w = 0; w < whites; ++w) {
        const int key = keyOfWhite(w);
        const int x = c.left + w * c.whiteWidth;
        v.whiteToKey[static_cast<std::size_t>(w)] = key;
        v.keyX[static_cast<std::size_t>(key)] = x;
        // The black key left of this white one is centred on their boundary. In kKeyboardAtStart
        // white key 1 begins at 167, so key 1 begins at 160.
        if (w > 0 && boundaryHasBlackKey(w)) v.keyX[static_cast<std::size_t>(key - 1)] = x - c.blackHalfWidth;
        // Ends one past the last white key: 7 white keys give 12 keys, 17 give 29, which is
        // exactly kMaxKeys. A black key beyond the last white one is not counted.
        v.keyCount = key + 1;
    }
    return v;
}

bool boundaryHasBlackKey(int whiteIndex) {
    const int c = positiveMod(whiteIndex, 7);
    return c != 0 && c != 3;  // not left of C or F
}

bool isBlackKey(int key) { return isBlackPitch(key); }

KeyKind keyKind(int key) {
    switch (positiveMod(key, 12)) {
    case 0:
    case 5: return KeyKind::WhiteBlackRight;
    case 4:
    case 11: return KeyKind::WhiteBlackLeft;
    case 2:
    case 7:
    case 9: return KeyKind::WhiteBothSides;
    default: return KeyKind::Black;
    }
}

std::optional<int> whiteIndexOfKey(const KeyboardView& view, int key) {
    if (key < 0 || key >= view.keyCount || isBlackKey(key)) return std::nullopt;
    for (int w = 0; w < view.whiteCount; ++w)
        if (view.whiteToKey[static_cast<std::size_t>(w)] == key) return w;
    return std::nullopt;
}

// Finds the white key's column first, then hands the column's upper edges to the neighbouring
// black keys. In kKeyboardAtStart, x 165 and y 200 fall in column 0, but 165 lies beyond 143 + 24
// - 7 = 160, so the hit is black key 1.
std::optional<KeyHit> keyAt(const KeyboardView& v, int x, int y) {
    if (!v.keyBed().strictlyContains(x, y)) return std::nullopt;
    for (int c = 0; c < v.whiteCount; ++c) {
        const int l = v.left + c * v.whiteWidth;
        // In whole pixels this means l up to l + whiteWidth - 1, so neighbouring columns never
        // share a point.
        if (!(l - 1 < x && x < l + v.whiteWidth)) continue;
        const int white = v.whiteToKey[static_cast<std::size_t>(c)];
        const bool inBlackRow = y < v.top + v.blackLength;
        if (inBlackRow && x < l + v.blackHalfWidth && c % 7 != 0 && c % 7 != 3 && white > 0)
            return KeyHit{white - 1, KeyKind::Black};
        // The keyCount test matters when the last white key would normally have a black one to its
        // right. With 15 white keys the last is key 24 and there is no key 25, so the white key
        // takes its whole right edge.
        if (inBlackRow && x > l + v.whiteWidth - v.blackHalfWidth && c % 7 != 2 && c % 7 != 6 && white + 1 < v.keyCount)
            return KeyHit{white + 1, KeyKind::Black};
        return KeyHit{white, keyKind(white)};
    }
    return std::nullopt;
}

KeyChange pressKeyAt(KeyboardView& v, int x, int y, MouseButton button) {
    if (v.heldButton == MouseButton::Right && button == MouseButton::Left) return {};
    // A press that misses the keys leaves the view untouched, including the key and button already
    // held.
    const auto hit = keyAt(v, x, y);
    if (!hit) return {};
    KeyChange change;
    // Pressing the key that is already down reports it as pressed again, with no release.
    if (v.pressedKey != kNoKey && v.pressedKey != hit->key) change.released = v.pressedKey;
    const auto pressed = pressHit(v, *hit);
    change.pressed = pressed.pressed;
    v.heldButton = button;
    return change;
}

KeyChange dragKeyTo(KeyboardView& v, int x, int y) {
    if (v.heldButton == MouseButton::None) return {};
    const auto hit = keyAt(v, x, y);
    // The held button is kept here, which is what lets a later move onto a key count as a drag.
    if (!hit) {
        if (v.pressedKey == kNoKey) return {};
        KeyChange change{v.pressedKey, std::nullopt};
        v.previousKey = v.pressedKey;
        v.pressedKey = kNoKey;  // the button is still held: coming back presses again
        return change;
    }
    // Keeps small movements within one key from restarting its note.
    if (hit->key == v.pressedKey) return {};
    KeyChange change;
    if (v.pressedKey != kNoKey) change.released = v.pressedKey;
    change.pressed = pressHit(v, *hit).pressed;
    return change;
}

// After a drag off the keyboard pressedKey is already kNoKey, so the change is empty and the key
// is not released twice. The button is cleared in either case, which ends the drag.
KeyChange releaseKey(KeyboardView& v) {
    KeyChange change;
    if (v.pressedKey != kNoKey) change.released = v.pressedKey;
    v.previousKey = v.pressedKey;
    v.pressedKey = kNoKey;
    v.heldButton = MouseButton::None;
    return change;
}

std::optional<int> keyForPitch(const KeyboardView& v, int pitch) {
    const int key = pitch - v.lowestPitch;
    if (key < 0 || key >= v.keyCount) return std::nullopt;
    return key;
}

// Aims at a point inside the key and presses there, so the view's state changes just as for a
// click. The button stays recorded as held until releaseKey.
std::optional<KeyChange> pressKeyForNote(KeyboardView& v, int pitch) {
    const auto key = keyForPitch(v, pitch);
    if (!key) return std::nullopt;
    const int keyX = v.keyX[static_cast<std::size_t>(*key)];
    // A black key's keyX plus the half width is the boundary it sits on. For a white key one pixel
    // is added because the left edge of key 0 is the edge of the bed, which keyAt rejects.
    const int x = isBlackKey(*key) ? keyX + v.blackHalfWidth : keyX + 1;
    const int y = isBlackKey(*key) ? v.top + 2 : v.top + v.blackLength + 2;
    const auto change = pressKeyAt(v, x, y, MouseButton::Left);
    // Also reached for a pitch on the keyboard when the right button is held, since that blocks
    // this left press.
    if (!change.pressed) return std::nullopt;
    return change;
}

std::optional<KeyMarker> keyMarker(const KeyboardView& v, int pitch) {
    const auto key = keyForPitch(v, pitch);
    if (!key) return std::nullopt;
    const int x = v.keyX[static_cast<std::size_t>(*key)];
    if (!isBlackKey(*key)) {
        const Rect shape{x + 8, v.bottom - 15, x + 18, v.bottom - 5};
        return KeyMarker{false, shape, shape.inset(-1, -1)};
    }
    // For key 1 of kKeyboardAtStart, with keyX 160, the bar starts at (166, 178) and is 4 wide and
    // 40 high.
    const Rect bar = Rect::xywh(x + 6, v.top + 10, 2 * v.blackHalfWidth - 10, v.blackLength - 30);
    return KeyMarker{true, bar, bar};
}

std::optional<Rect> keyHintDot(const KeyboardView& v, int pitch) {
    const auto key = keyForPitch(v, pitch);
    if (!key) return std::nullopt;
    const int x = v.keyX[static_cast<std::size_t>(*key)];
    if (!isBlackKey(*key)) return Rect::xywh(x + 10, v.bottom - 16, 6, 6);
    return Rect::xywh(x + 5, v.bottom - 60, 6, 6);
}

std::optional<PickerEcho> keyEcho(const KeyboardView& v, const PickerBox& box, int key, Accidentals accidentals) {
    if (key < 0 || key >= v.keyCount) return std::nullopt;
    int whiteKey = key;
    // Only the white key used for the echo moves; the pitch passed on below stays that of the
    // black key. Key 1 goes to white key 0 with sharps and to white key 1 with flats, and its
    // pitch is lowestPitch + 1 both times.
    if (isBlackKey(key)) whiteKey = accidentals == Accidentals::Flats ? key + 1 : key - 1;
    const auto white = whiteIndexOfKey(v, whiteKey);
    if (!white) return std::nullopt;
    return pickerEchoForWhiteKey(box, *white, v.lowestPitch + key, accidentals);
}

}  // namespace trainer::display

// The on-screen piano keyboard (KeyboardView): its configurations, the key layout, the hit test,
// pressing, dragging and releasing, markers, hint dots and the echo on the PitchPicker.
//
// Keys are counted chromatically from the keyboard's lowest C (key 0). A pitch outside the
// keyboard has no key: every lookup from a note checks the range first.
#pragma once

#include "trainer/display/geometry.h"
#include "trainer/display/staff.h"

#include <array>
#include <cstdint>
#include <optional>

namespace trainer::display {

struct KeyboardConfig {
    int left, top, whiteWidth, whiteLength, blackHalfWidth, blackLength, right, bottom;
    int frameSide, frameTop, lip;
    int whiteCount = 17;
    int lowestPitch = 48;  // C3
};

inline constexpr KeyboardConfig kKeyboardAtStart{143, 168, 24, 100, 7, 70, 551, 268, 12, 38, 7};
inline constexpr KeyboardConfig kKeyboardMelody{144, 170, 24, 90, 7, 70, 552, 260, 12, 35, 7};
inline constexpr KeyboardConfig kKeyboardOtherDrills{144, 184, 24, 80, 7, 60, 552, 264, 12, 31, 6};
// Relative to the top-left corner of an editor's picture control.
inline constexpr KeyboardConfig kKeyboardEditor{0, 0, 15, 57, 5, 40, 255, 57, 7, 24, 4};
inline constexpr KeyboardConfig kKeyboardMicrophone{437, 215, 18, 40, 5, 24, 563, 255, 9, 18, 4, 7};
inline constexpr KeyboardConfig kKeyboardIntroFirst{244, 202, 12, 48, 3, 31, 448, 250, 6, 21, 4};
inline constexpr KeyboardConfig kKeyboardIntroSecond{185, 182, 19, 73, 5, 49, 508, 255, 9, 29, 4};

inline constexpr int kMaxKeys = 29;
inline constexpr int kNoKey = -1;

// Which side a pressed key's sunken outline is notched on.
enum class KeyKind : std::uint16_t {
    Black = 0,
    WhiteBlackRight = 1,  // C, F
    WhiteBothSides = 2,   // D, G, A
    WhiteBlackLeft = 3,   // E, B
};

enum class MouseButton : std::uint8_t { None, Left, Right };

struct KeyboardView {
    std::array<std::int32_t, kMaxKeys> keyX{};  // left edge of each key (black: centre - half width)
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    std::int32_t whiteWidth = 0, whiteLength = 0, blackHalfWidth = 0, blackLength = 0;
    std::uint16_t lip = 0, whiteCount = 0, frameSide = 0, frameTop = 0;
    std::array<std::int32_t, 50> whiteToKey{};  // chromatic index of each white key
    int keyCount = 0;
    int lowestPitch = 48;
    int pressedKey = kNoKey;
    int previousKey = kNoKey;
    KeyKind pressedKind = KeyKind::WhiteBlackRight;
    MouseButton heldButton = MouseButton::None;
    bool echoToPicker = false;
    std::uint8_t soundingNote = 0;
    bool clearCase = false;

    Rect keyBed() const { return {left, top, right, bottom}; }
};

KeyboardView makeKeyboardView(const KeyboardConfig& config);

bool isBlackKey(int key);  // by the key's place in the octave
// White index (0 = the lowest C) of a white key; nullopt for black keys and keys out of range.
std::optional<int> whiteIndexOfKey(const KeyboardView& view, int key);
KeyKind keyKind(int key);

struct KeyHit {
    int key;
    KeyKind kind;
    friend bool operator==(const KeyHit&, const KeyHit&) = default;
};
// Only strictly inside the key bed; black keys take the upper part of the boundaries that have
// one (not E-F and B-C).
std::optional<KeyHit> keyAt(const KeyboardView& view, int x, int y);

// What a press, drag step or release changed: the key let go and the key pressed (as keys; the
// pitch is lowestPitch + key).
struct KeyChange {
    std::optional<int> released;
    std::optional<int> pressed;
    friend bool operator==(const KeyChange&, const KeyChange&) = default;
};
// A press with a button. While a key is held with the right button, left presses are ignored.
KeyChange pressKeyAt(KeyboardView& view, int x, int y, MouseButton button);
// Mouse move with the button held: staying on a key changes nothing; another key releases the
// old one and presses the new one; leaving the bed releases; coming back presses again.
KeyChange dragKeyTo(KeyboardView& view, int x, int y);
KeyChange releaseKey(KeyboardView& view);
// Press and release driven by a note (intro, editors' chord display): a white key as if clicked
// below the black keys, a black key at its centre near the top. nullopt outside the keyboard.
std::optional<KeyChange> pressKeyForNote(KeyboardView& view, int pitch);
std::optional<int> keyForPitch(const KeyboardView& view, int pitch);

// Markers on given or correct notes, and hint dots.
struct KeyMarker {
    bool black;
    Rect shape;  // ellipse bounds (white key) or bar (black key)
    Rect erase;  // what erasing paints: an ellipse one pixel larger, or the bar in black
};
std::optional<KeyMarker> keyMarker(const KeyboardView& view, int pitch);
std::optional<Rect> keyHintDot(const KeyboardView& view, int pitch);  // 6 x 6

// The PitchPicker echo of a key: a black key uses the white key below (Sharps) or above (Flats).
std::optional<PickerEcho> keyEcho(const KeyboardView& view, const PickerBox& box, int key, Accidentals accidentals);

// Boundaries that carry a black key: the x of the boundary between white keys c - 1 and c.
bool boundaryHasBlackKey(int whiteIndex);

}  // namespace trainer::display

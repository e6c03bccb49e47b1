// The editors' input surfaces, in pixels from the picture's top-left corner: the small keyboard
// (17 white keys of 15 x 57 from C3, black keys 10 x 40, key k is MIDI 48 + k) and the half-size
// fretboard (255 x 57, six strings 10 pixels apart from high E, the open string and frets 1..12,
// MIDI = open index + fret + 36).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace trainer::settings {

inline constexpr int kSmallWhiteKeys = 17;
inline constexpr int kSmallKeyCount = 29;  // C3 .. E5
inline constexpr int kSmallWhiteWidth = 15, kSmallWhiteHeight = 57;
inline constexpr int kSmallBlackWidth = 10, kSmallBlackHeight = 40;
inline constexpr int kSmallKeyboardLowest = 48;

inline constexpr int kSmallFretboardWidth = 255, kSmallFretboardHeight = 57;
inline constexpr int kSmallStrings = 6, kSmallFretPositions = 13;
inline constexpr int kSmallStringSpacing = 10, kSmallFirstStringY = 4;
inline constexpr int kSmallFretCell = kSmallFretboardWidth / kSmallFretPositions;       // 19
inline constexpr std::array<int, kSmallStrings> kSmallOpenIndex{28, 23, 19, 14, 9, 4};  // + 36 = MIDI

struct PixelRect {
    int left, top, right, bottom;
    bool operator==(const PixelRect&) const = default;
};

bool smallKeyIsBlack(int key);
PixelRect smallKeyRect(int key);
// The key under a point; black keys lie over the white ones.
std::optional<int> smallKeyAt(int x, int y);

struct FretCell {
    int string;  // 0 = high E
    int fret;    // 0 = open
    bool operator==(const FretCell&) const = default;
};
std::optional<FretCell> smallFretAt(int x, int y);
int smallFretMidi(FretCell cell);
int smallStringY(int string);
int smallFretCentreX(int fret);

}  // namespace trainer::settings

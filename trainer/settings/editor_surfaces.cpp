/*
 * Maps between pixels, keys, frets and MIDI notes for the editors' small keyboard and fretboard.
 * Hit testing on the keyboard goes through smallKeyRect, so the areas that react are the
 * rectangles it returns.
 */
#include "trainer/settings/editor_surfaces.h"

namespace trainer::settings {
namespace {

// Position of each white key within its octave, from C; -1 marks a black key.
constexpr std::array<int, 12> kWhiteOrdinal{0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6};

// Valid for white keys only: key 16 gives 1 * 7 + 2 = 9.
int whiteIndex(int key) { return (key / 12) * 7 + kWhiteOrdinal[static_cast<std::size_t>(key % 12)]; }

}  // namespace

bool smallKeyIsBlack(int key) { return key >= 0 && kWhiteOrdinal[static_cast<std::size_t>(key % 12)] < 0; }

PixelRect smallKeyRect(int key) {
    if (key < 0 || key >= kSmallKeyCount) return {0, 0, 0, 0};
    if (!smallKeyIsBlack(key)) {
        const int left = whiteIndex(key) * kSmallWhiteWidth;
        return {left, 0, left + kSmallWhiteWidth, kSmallWhiteHeight};
    }
    // A black key sits across the boundary after the white key below it.
    const int boundary = (whiteIndex(key - 1) + 1) * kSmallWhiteWidth;
    // Key 1 follows white key 0, so its boundary is 15 and it spans x 10 to 20, right edge
    // excluded.
    return {boundary - kSmallBlackWidth / 2, 0, boundary + kSmallBlackWidth / 2, kSmallBlackHeight};
}

std::optional<int> smallKeyAt(int x, int y) {
    if (x < 0 || y < 0 || y >= kSmallWhiteHeight || x >= kSmallWhiteKeys * kSmallWhiteWidth) return std::nullopt;
    // Black keys go first because their rectangles overlap the white ones; below y 40 they no
    // longer match.
    for (int key = 0; key < kSmallKeyCount; ++key) {
        if (!smallKeyIsBlack(key)) continue;
        const PixelRect r = smallKeyRect(key);
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return key;
    }
    for (int key = 0; key < kSmallKeyCount; ++key) {
        if (smallKeyIsBlack(key)) continue;
        const PixelRect r = smallKeyRect(key);
        if (x >= r.left && x < r.right) return key;
    }
    return std::nullopt;
}

int smallStringY(int string) { return kSmallFirstStringY + string * kSmallStringSpacing; }

int smallFretCentreX(int fret) { return fret * kSmallFretCell + kSmallFretCell / 2; }

std::optional<FretCell> smallFretAt(int x, int y) {
    // Thirteen cells of 19 pixels end at 247, so the last 8 pixels of the 255 wide picture hit
    // nothing.
    if (x < 0 || x >= kSmallFretPositions * kSmallFretCell || y < 0 || y >= kSmallFretboardHeight) return std::nullopt;
    // The nearest string within half the spacing.
    const int string = (y - kSmallFirstStringY + kSmallStringSpacing / 2) / kSmallStringSpacing;
    if (string < 0 || string >= kSmallStrings) return std::nullopt;
    return FretCell{string, x / kSmallFretCell};
}

// The open high E gives 28 + 0 + 36 = 64. The string must be 0 to 5, since it indexes the table
// directly.
int smallFretMidi(FretCell cell) { return kSmallOpenIndex[static_cast<std::size_t>(cell.string)] + cell.fret + 36; }

}  // namespace trainer::settings

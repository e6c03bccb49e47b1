// The clock's picture files, checked before the system is given them.
//
// Face bitmaps (".bmp"): a 14-byte file header, a 40-byte information header and its colour
// table, and the pixel rows at the end of the file. Every size and count is checked against the
// real file size, so a truncated or damaged file is refused instead of read past its end.
//
// Region files (".rgn"): one region-data block as the system's region functions write it: a
// 32-byte header (header size 32, type 1 = rectangles, rectangle count, byte count of the
// rectangles, bounding box) followed by the rectangles, four 32-bit edges each.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace clockreel {

struct FaceBitmap {
    int width = 0;
    int height = 0;  // negative for a top-down bitmap, as stored
    int bitCount = 0;
    std::vector<std::uint8_t> info;    // information header and colour table, ready for the system
    std::vector<std::uint8_t> pixels;  // exactly the rows the header describes
};

// Largest face side accepted; the faces are a few hundred pixels.
inline constexpr int kFaceMaxSide = 4096;

// Uncompressed bitmaps of 1, 4, 8, 16, 24 or 32 bits per pixel; nothing when the file is damaged.
std::optional<FaceBitmap> parseFaceBitmap(std::span<const std::uint8_t> file);

// The region block, cut to the header and its rectangles; nothing when the file is damaged.
std::optional<std::vector<std::uint8_t>> parseRegionData(std::span<const std::uint8_t> file);

}  // namespace clockreel

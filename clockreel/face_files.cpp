/*
 * Turns the raw bytes of a bitmap or region file into blocks whose headers agree with the data
 * behind them. Each parser checks the fixed header first, then derives sizes from its fields,
 * compares them with the file's length, and only then copies. A failed check returns nothing, so a
 * caller never gets a partly filled result. Size fields are rewritten in the copy, because the
 * file may hold more bytes than are handed on.
 */
#include "clockreel/face_files.h"

#include "common/byte_codec.h"

#include <algorithm>
#include <cstdlib>

namespace clockreel {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRgb = 0;  // BI_RGB
constexpr std::size_t kRegionHeaderSize = 32;
constexpr std::uint32_t kRegionRectangles = 1;  // RDH_RECTANGLES
constexpr std::int32_t kRegionLimit = 1 << 16;  // no window is 65,536 pixels across

}  // namespace

std::optional<FaceBitmap> parseFaceBitmap(std::span<const std::uint8_t> file) {
    common::ByteReader in(file);
    if (!in.has(0, kFileHeaderSize + kInfoHeaderSize)) return std::nullopt;
    if (in.u8(0) != 'B' || in.u8(1) != 'M') return std::nullopt;
    const std::size_t h = kFileHeaderSize;
    if (in.u32(h) != kInfoHeaderSize) return std::nullopt;
    const std::int32_t width = in.i32(h + 4);
    const std::int32_t height = in.i32(h + 8);
    const std::uint16_t planes = in.u16(h + 12);
    const std::uint16_t bits = in.u16(h + 14);
    const std::uint32_t compression = in.u32(h + 16);
    const std::uint32_t imageSize = in.u32(h + 20);
    const std::uint32_t coloursUsed = in.u32(h + 32);
    if (planes != 1 || compression != kRgb) return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
    // These bounds come before the size arithmetic: with sides up to 4096 the products below stay
    // small, and std::abs never meets the one negative value it cannot negate.
    if (width <= 0 || width > kFaceMaxSide || height == 0 || height < -kFaceMaxSide || height > kFaceMaxSide)
        return std::nullopt;

    // A count of 0 means the full table at up to 8 bits, 256 entries at 8 bits, and no table at
    // higher depths, where a stated table may still hold up to 256 entries.
    const std::size_t maxColours = bits <= 8 ? (std::size_t{1} << bits) : 0;
    const std::size_t colours = coloursUsed != 0 ? coloursUsed : maxColours;
    if (bits <= 8 ? colours > maxColours : colours > 256) return std::nullopt;
    // Rows are padded to a multiple of 4 bytes: 178 pixels of 24 bits need 534 bytes and take 536.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    const std::size_t rowsSize = stride * static_cast<std::size_t>(std::abs(height));
    // The image-size field may be 0 for uncompressed bitmaps; it may not promise less than the rows.
    const std::size_t pixelsSize = imageSize != 0 ? imageSize : rowsSize;
    if (pixelsSize < rowsSize) return std::nullopt;
    const std::size_t infoSize = kInfoHeaderSize + colours * 4;
    // Header, colour table and pixel rows must all fit, without overlapping, in the real file.
    if (!in.has(h, infoSize) || file.size() - h - infoSize < pixelsSize) return std::nullopt;

    FaceBitmap bmp;
    bmp.width = width;
    bmp.height = height;
    bmp.bitCount = bits;
    bmp.info.assign(file.begin() + static_cast<std::ptrdiff_t>(h),
                    file.begin() + static_cast<std::ptrdiff_t>(h + infoSize));
    // The pixel rows are the last bytes of the file.
    const std::size_t pixelsAt = file.size() - pixelsSize;
    // Counting back by pixelsSize but copying rowsSize drops padding after the rows: with 1000
    // bytes of rows and a stated size of 1002, the last two bytes are left out.
    bmp.pixels.assign(file.begin() + static_cast<std::ptrdiff_t>(pixelsAt),
                      file.begin() + static_cast<std::ptrdiff_t>(pixelsAt + rowsSize));
    // The header handed on describes exactly the rows handed on.
    common::ByteWriter fix;
    fix.u32(0, static_cast<std::uint32_t>(rowsSize));
    // Offset 20 is the image-size field, since info starts at the information header.
    std::copy(fix.bytes().begin(), fix.bytes().end(), bmp.info.begin() + 20);
    return bmp;
}

std::optional<std::vector<std::uint8_t>> parseRegionData(std::span<const std::uint8_t> file) {
    common::ByteReader in(file);
    if (!in.has(0, kRegionHeaderSize)) return std::nullopt;
    if (in.u32(0) != kRegionHeaderSize || in.u32(4) != kRegionRectangles) return std::nullopt;
    const std::uint32_t count = in.u32(8);
    // Dividing the space left, instead of multiplying the count, keeps a huge count from wrapping
    // round. Bytes beyond the last rectangle are allowed and cut off below.
    if (count == 0 || count > (file.size() - kRegionHeaderSize) / 16) return std::nullopt;
    const std::size_t size = kRegionHeaderSize + std::size_t{count} * 16;
    for (std::size_t r = kRegionHeaderSize; r < size; r += 16) {
        const std::int32_t left = in.i32(r), top = in.i32(r + 4), right = in.i32(r + 8), bottom = in.i32(r + 12);
        if (left > right || top > bottom) return std::nullopt;
        // As left <= right and top <= bottom already hold, testing the low side of one edge and
        // the high side of the other bounds all four.
        if (left < -kRegionLimit || top < -kRegionLimit || right > kRegionLimit || bottom > kRegionLimit)
            return std::nullopt;
    }
    std::vector<std::uint8_t> block(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
    // The byte count field describes exactly the rectangles handed on.
    block[12] = static_cast<std::uint8_t>(count * 16);
    // The count is stored low byte first: 20 rectangles make 320 bytes, written as 64, 1, 0, 0.
    block[13] = static_cast<std::uint8_t>((count * 16) >> 8);
    block[14] = static_cast<std::uint8_t>((count * 16) >> 16);
    block[15] = static_cast<std::uint8_t>((count * 16) >> 24);
    return block;
}

}  // namespace clockreel

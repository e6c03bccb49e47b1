// The loader's checks of face bitmaps and region files, on small built files and damaged copies.
#include "clockreel/face_files.h"

#include "common/byte_codec.h"

#include <gtest/gtest.h>

#include <functional>

using namespace clockreel;

namespace {

// A bottom-up bitmap of width x height at the given depth, with `colours` palette entries
// (0 = the full table) and `gap` bytes between table and pixels, as some writers leave.
std::vector<std::uint8_t> bitmapFile(int width, int height, int bits = 8, std::uint32_t colours = 0,
                                     std::size_t gap = 0) {
    // Each entry takes 4 bytes. Up to 8 bits, zero colours means the full table, 256 entries at 8
    // bits; above that, zero means no table.
    const std::size_t table = (bits <= 8 ? (colours ? colours : (1u << bits)) : colours) * 4;
    // Bitmap rows are padded to a multiple of 4 bytes: 178 pixels at 8 bits are 1424 bits, which
    // rounds up to 45 words, or 180 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    // A negative height marks a top-down image, so its size needs the absolute value while the
    // header keeps the sign.
    const std::size_t pixels = stride * static_cast<std::size_t>(std::abs(height));
    const std::size_t offset = 14 + 40 + table + gap;
    common::ByteWriter w(offset + pixels);
    w.u8(0, 'B');
    w.u8(1, 'M');
    w.u32(2, static_cast<std::uint32_t>(offset + pixels));
    w.u32(10, static_cast<std::uint32_t>(offset));
    // The 40-byte info header starts here, after the 14-byte file header. The damage table below
    // patches these same file offsets, so the two must stay in step.
    w.u32(14, 40);
    w.i32(18, width);
    w.i32(22, height);
    w.u16(26, 1);
    w.u16(28, static_cast<std::uint16_t>(bits));
    w.u32(34, static_cast<std::uint32_t>(pixels));
    w.u32(46, colours);
    // Neighbouring bytes differ, so pixels taken from a start that is off by the 6-byte gap would
    // not match.
    for (std::size_t i = 0; i < pixels; ++i) w.u8(offset + i, static_cast<std::uint8_t>(i * 7));
    return w.take();
}

// Builds a 32-byte header followed by 16 bytes for each rectangle, as left, top, right, bottom.
// The header's bounding box, bytes 16 to 31, is not filled in.
std::vector<std::uint8_t> regionFile(const std::vector<std::array<std::int32_t, 4>>& rects) {
    common::ByteWriter w(32 + rects.size() * 16);
    w.u32(0, 32);
    w.u32(4, 1);
    w.u32(8, static_cast<std::uint32_t>(rects.size()));
    w.u32(12, static_cast<std::uint32_t>(rects.size() * 16));
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t k = 0; k < 4; ++k) w.i32(32 + i * 16 + k * 4, rects[i][k]);
    return w.take();
}

}  // namespace

TEST(FaceBitmap, AcceptsTheFacesAndTakesPixelsFromTheEnd) {
    const auto file = bitmapFile(178, 240, 8, 0, 6);
    const auto bmp = parseFaceBitmap(file);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->width, 178);
    EXPECT_EQ(bmp->height, 240);
    EXPECT_EQ(bmp->info.size(), 40u + 256 * 4);
    EXPECT_EQ(bmp->pixels.size(), 180u * 240);
    // The info block ends with the colour table, so the gap must appear in neither part, and the
    // pixels must equal the file's last 43,200 bytes.
    EXPECT_TRUE(std::equal(bmp->pixels.begin(), bmp->pixels.end(), file.end() - 180 * 240));

    // A width of 13 makes the row padding matter at the lower depths: rows take 4, 8, 40 and 52
    // bytes.
    for (const int bits : {1, 4, 24, 32}) EXPECT_TRUE(parseFaceBitmap(bitmapFile(13, 7, bits))) << bits;
    EXPECT_TRUE(parseFaceBitmap(bitmapFile(16, -16))) << "top-down";
    EXPECT_EQ(parseFaceBitmap(bitmapFile(9, 9, 8, 16))->info.size(), 40u + 16 * 4) << "a short colour table";
    auto unsized = bitmapFile(10, 10);
    unsized[34] = unsized[35] = unsized[36] = unsized[37] = 0;  // image size 0 is allowed uncompressed
    const auto read = parseFaceBitmap(unsized);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pixels.size(), 120u);
    // Offset 34 in the file is byte 20 of the info header. Rows of 10 pixels pad to 12 bytes, so
    // ten rows give 120, which fits in this low byte.
    EXPECT_EQ(read->info[20], 120) << "the header handed on gives the real size";
}

TEST(FaceBitmap, RefusesDamagedFiles) {
    using Damage = std::function<void(std::vector<std::uint8_t>&)>;
    const auto setU32 = [](std::size_t at, std::uint32_t v) {
        // The captures are copies because the returned function runs after setU32 has ended.
        return [=](std::vector<std::uint8_t>& f) {
            for (int i = 0; i < 4; ++i) f[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
        };
    };
    struct Case {
        const char* what;
        Damage damage;
    };
    // Each row breaks one thing in a valid 20 x 10 file with 200 pixel bytes starting at 1078. An
    // image size of 10 is below those 200, and 1256 colours would need 5024 bytes of table, far
    // past the pixel start.
    const Case cases[] = {
        {"truncated in the pixels", [](auto& f) { f.resize(f.size() - 1); }},
        {"truncated in the header", [](auto& f) { f.resize(30); }},
        {"empty", [](auto& f) { f.clear(); }},
        {"not a bitmap", [](auto& f) { f[0] = 'P'; }},
        {"other header size", setU32(14, 12)},
        {"zero width", setU32(18, 0)},
        {"negative width", setU32(18, 0xFFFFFFF0u)},
        {"zero height", setU32(22, 0)},
        {"huge height", setU32(22, 100000)},
        {"image size past the file", setU32(34, 1u << 30)},
        {"image size smaller than the rows", setU32(34, 10)},
        {"compressed", setU32(30, 1)},
        {"seven bits", [](auto& f) { f[28] = 7; }},
        {"two planes", [](auto& f) { f[26] = 2; }},
        {"more colours than the depth holds", setU32(46, 257)},
        {"colour table overlapping the pixels", setU32(46, 256 + 1000)},
    };
    for (const Case& c : cases) {
        auto file = bitmapFile(20, 10);
        c.damage(file);
        EXPECT_FALSE(parseFaceBitmap(file)) << c.what;
    }
}

TEST(RegionFile, AcceptsARegionAndCutsTrailingBytes) {
    auto file = regionFile({{10, 0, 168, 1}, {4, 1, 174, 3}, {0, 3, 178, 240}});
    file.push_back(0xAB);
    const auto block = parseRegionData(file);
    // The extra byte must not reach the block: three rectangles end at byte 80, and byte 12 holds
    // the low byte of their size, 3 x 16 = 48.
    ASSERT_TRUE(block);
    EXPECT_EQ(block->size(), 32u + 3 * 16);
    EXPECT_EQ((*block)[12], 48);
}

TEST(RegionFile, RefusesDamagedFiles) {
    const auto good = regionFile({{0, 0, 10, 10}, {2, 10, 8, 12}});
    struct Case {
        const char* what;
        std::size_t at;
        std::uint32_t value;
        std::size_t cut;
    };
    // The first rectangle's edges sit at 32, 36, 40 and 44, and the second's 16 bytes later. So 11
    // at offset 32 exceeds the right edge of 10, and a count of 3 needs 80 bytes where the file
    // has 64. The huge count times 16 does not fit in 32 bits, so the size check must not wrap.
    // The last two rows write back the 32 already there, leaving the cut as the only damage.
    const Case cases[] = {
        {"header size", 0, 40, 0},
        {"not rectangles", 4, 2, 0},
        {"count past the file", 8, 3, 0},
        {"huge count", 8, 0xFFFFFFFFu, 0},
        {"no rectangles", 8, 0, 0},
        {"left past right", 32, 11, 0},
        {"top below bottom", 36 + 16, 13, 0},
        {"absurd edge", 40, 0x7FFFFFFF, 0},
        {"truncated", 0, 32, 1},
        {"header only half there", 0, 32, good.size() - 20},
    };
    for (const Case& c : cases) {
        auto file = good;
        // Patching comes before the cut, so the offsets index the full-length copy.
        for (int i = 0; i < 4; ++i) file[c.at + i] = static_cast<std::uint8_t>(c.value >> (8 * i));
        file.resize(file.size() - c.cut);
        EXPECT_FALSE(parseRegionData(file)) << c.what;
    }
}

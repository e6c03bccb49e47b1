/*
 * Checks reading and writing of fixed-offset binary fields, writer first and then reader over the
 * same bytes. A read that does not fit gives zero or an empty text and clears ok, so a caller can
 * read a whole record and check once at the end.
 */
#include "common/byte_codec.h"

#include <gtest/gtest.h>

using common::ByteReader;
using common::ByteWriter;

TEST(ByteCodec, WritesFieldsLittleEndianAtTheirOffsets) {
    ByteWriter w(12);
    w.u8(0, 0xAB);
    w.u16(1, 0x1234);
    // -2 is 0xFFFE in 16 bits, stored as FE FF.
    w.i16(3, -2);
    w.u32(5, 0xDEADBEEF);
    w.text(9, 3, "hey");  // too long for the field: cut to keep the terminator

    const std::vector<std::uint8_t> golden = {0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xEF, 0xBE, 0xAD, 0xDE, 'h', 'e', 0};
    EXPECT_EQ(w.bytes(), golden);

    ByteReader r(w.bytes());
    EXPECT_EQ(r.u8(0), 0xAB);
    EXPECT_EQ(r.u16(1), 0x1234);
    EXPECT_EQ(r.i16(3), -2);
    EXPECT_EQ(r.u32(5), 0xDEADBEEFu);
    EXPECT_EQ(r.i32(5), static_cast<std::int32_t>(0xDEADBEEF));
    EXPECT_EQ(r.text(9, 3), "he");
    EXPECT_TRUE(r.ok());
}

TEST(ByteCodec, ReadsPastTheEndGiveZeroAndClearOk) {
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    struct Case {
        const char* what;
        std::size_t offset;
        int width;
    };
    // With the huge offset, offset + width wraps to a small number, so a bounds check written as
    // that sum would let the read through.
    for (Case c : {Case{"u16 straddling end", 2, 2}, Case{"u32 straddling end", 0, 4}, Case{"u8 at end", 3, 1},
                   Case{"huge offset", SIZE_MAX - 1, 4}}) {
        ByteReader r(bytes);
        std::uint32_t v = c.width == 1 ? r.u8(c.offset) : c.width == 2 ? r.u16(c.offset) : r.u32(c.offset);
        EXPECT_EQ(v, 0u) << c.what;
        EXPECT_FALSE(r.ok()) << c.what;
    }
}

TEST(ByteCodec, TextFieldWithoutTerminatorStopsAtFieldEnd) {
    const std::vector<std::uint8_t> bytes = {'a', 'b', 'c', 'd', 'e', 0};
    ByteReader r(bytes);
    EXPECT_EQ(r.text(0, 3), "abc");
    EXPECT_EQ(r.text(3, 3), "de");
    // Eight bytes from offset 4 pass the end of the data, so even the available e is not returned.
    EXPECT_EQ(r.text(4, 8), "");
    EXPECT_FALSE(r.ok());
}

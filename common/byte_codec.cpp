/*
 * Converts integers and fixed-size text to and from bytes by shifting, so the host's byte order
 * plays no part. Each read asks has() before touching the span, and a failed one clears a flag
 * that later good reads do not set again. Writes call reserve() first, so gaps between fields hold
 * zeros.
 */
#include "common/byte_codec.h"

#include <algorithm>

namespace common {

std::uint8_t ByteReader::u8(std::size_t offset) {
    if (!has(offset, 1)) {
        ok_ = false;
        return 0;
    }
    return bytes_[offset];
}

std::uint16_t ByteReader::u16(std::size_t offset) {
    if (!has(offset, 2)) {
        ok_ = false;
        return 0;
    }
    return static_cast<std::uint16_t>(bytes_[offset] | (bytes_[offset + 1] << 8));
}

std::uint32_t ByteReader::u32(std::size_t offset) {
    if (!has(offset, 4)) {
        ok_ = false;
        return 0;
    }
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would
    // reach the sign bit.
    return static_cast<std::uint32_t>(bytes_[offset]) | (static_cast<std::uint32_t>(bytes_[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes_[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes_[offset + 3]) << 24);
}

std::string ByteReader::text(std::size_t offset, std::size_t fieldSize) {
    if (!has(offset, fieldSize)) {
        ok_ = false;
        return {};
    }
    auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(offset);
    auto last = first + static_cast<std::ptrdiff_t>(fieldSize);
    return std::string(first, std::find(first, last, std::uint8_t{0}));
}

void ByteWriter::reserve(std::size_t end) {
    // Only grows, so writing an earlier field keeps the later ones.
    if (bytes_.size() < end) bytes_.resize(end, 0);
}

void ByteWriter::u8(std::size_t offset, std::uint8_t value) {
    reserve(offset + 1);
    bytes_[offset] = value;
}

void ByteWriter::u16(std::size_t offset, std::uint16_t value) {
    reserve(offset + 2);
    bytes_[offset] = static_cast<std::uint8_t>(value);
    bytes_[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

void ByteWriter::u32(std::size_t offset, std::uint32_t value) {
    reserve(offset + 4);
    for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void ByteWriter::text(std::size_t offset, std::size_t fieldSize, std::string_view value) {
    if (fieldSize == 0) return;
    reserve(offset + fieldSize);
    // One byte stays free for the NUL: with fieldSize 8, ten characters are cut to 7, while "abc"
    // is followed by five zeros that clear older text.
    std::size_t n = std::min(value.size(), fieldSize - 1);
    std::copy_n(value.begin(), n, bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(offset + n),
              bytes_.begin() + static_cast<std::ptrdiff_t>(offset + fieldSize), std::uint8_t{0});
}

}  // namespace common

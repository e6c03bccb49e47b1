// Little-endian field codecs for the suite's binary files and records.
// Files are read and written field by field at fixed offsets, never by copying a struct, so the
// same code gives the same bytes on i686, x86-64 and the native test build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// Reads fields from a byte image. Every read checks its range; a read past the end returns 0 (or an
// empty string) and clears ok(), so a caller can read a whole record and check once.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t u8(std::size_t offset);
    std::uint16_t u16(std::size_t offset);
    std::uint32_t u32(std::size_t offset);
    std::int16_t i16(std::size_t offset) { return static_cast<std::int16_t>(u16(offset)); }
    std::int32_t i32(std::size_t offset) { return static_cast<std::int32_t>(u32(offset)); }
    // A fixed-size text field: the bytes up to the first NUL or the end of the field, so a field
    // with no terminator never runs into the next one.
    std::string text(std::size_t offset, std::size_t fieldSize);

    bool has(std::size_t offset, std::size_t count) const {
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }
    std::size_t size() const { return bytes_.size(); }
    bool ok() const { return ok_; }

private:
    std::span<const std::uint8_t> bytes_;
    bool ok_ = true;
};

// Writes fields into a byte image of fixed size, growing it when a field lies past its end.
class ByteWriter {
public:
    explicit ByteWriter(std::size_t size = 0) : bytes_(size, 0) {}

    void u8(std::size_t offset, std::uint8_t value);
    void u16(std::size_t offset, std::uint16_t value);
    void u32(std::size_t offset, std::uint32_t value);
    void i16(std::size_t offset, std::int16_t value) { u16(offset, static_cast<std::uint16_t>(value)); }
    void i32(std::size_t offset, std::int32_t value) { u32(offset, static_cast<std::uint32_t>(value)); }
    // Writes at most fieldSize - 1 characters and pads with NUL, so the field is always terminated.
    void text(std::size_t offset, std::size_t fieldSize, std::string_view value);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    void reserve(std::size_t end);
    std::vector<std::uint8_t> bytes_;
};

}  // namespace common

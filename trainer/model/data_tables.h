// The analysis tables and the palette read at start from data1.bin .. data4.bin and pal.bin.
// Each is a zero-filled block of fixed size; a shorter file fills it as far as it goes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace trainer {

struct DataTableSpec {
    std::string_view file;
    std::size_t size;
};

inline constexpr std::array<DataTableSpec, 5> kDataTables = {{
    {"data1.bin", 2048},   // 1024 u16: j with its 10 bits reversed
    {"data2.bin", 4096},   // 2048 u16: j with its 11 bits reversed
    {"data3.bin", 8192},   // 1024 doubles: sin(2 pi k / 1024)
    {"data4.bin", 16384},  // 2048 doubles: sin(2 pi k / 2048)
    {"pal.bin", 768},      // 256 colours: red, green, blue
}};

struct DataTables {
    std::vector<std::uint16_t> bitReverse1024;
    std::vector<std::uint16_t> bitReverse2048;
    std::vector<double> sine1024;
    std::vector<double> sine2048;
    std::vector<std::uint8_t> palette;  // 768 bytes

    // Colour i of the palette as 0x00RRGGBB.
    std::uint32_t paletteColour(std::size_t i) const;
};

// Fills the table `index` (0..4 as in kDataTables) from a file's bytes: the block is its fixed
// size, zero where the file is short; bytes beyond the block are ignored.
void fillDataTable(DataTables& tables, std::size_t index, std::span<const std::uint8_t> bytes);

// What the files should hold, for the generator and the tests.
std::vector<std::uint16_t> bitReversalTable(unsigned bits);
std::vector<double> sineTable(std::size_t n);

// The first data file whose table cannot serve the pitch detector's transform (wrong size, an
// index outside the transform or one twice, a sine that is not sin(2 pi k / n)), or nothing when
// all four are sound.
std::optional<std::string_view> damagedTransformTable(const DataTables& tables);

}  // namespace trainer

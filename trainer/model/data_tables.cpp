/*
 * Turns raw file bytes into the lookup tables held by a DataTables, and checks the four transform
 * tables against what they must contain. fillDataTable decodes one table per call, so it has to
 * run once for each index before damagedTransformTable can find them all filled. bitReversalTable
 * and sineTable compute the transform contents from formulas, without a file.
 */
#include "trainer/model/data_tables.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "common/byte_codec.h"

namespace trainer {

std::uint32_t DataTables::paletteColour(std::size_t i) const {
    // Black stands for an index whose three bytes are not all there. With 768 bytes, i = 255 ends
    // at byte 767 and passes, while i = 256 would end at 770.
    if (3 * i + 2 >= palette.size()) return 0;
    return (static_cast<std::uint32_t>(palette[3 * i]) << 16) | (static_cast<std::uint32_t>(palette[3 * i + 1]) << 8) |
           palette[3 * i + 2];
}

void fillDataTable(DataTables& tables, std::size_t index, std::span<const std::uint8_t> bytes) {
    // Decoding works on this full-size copy, so the loops below never depend on the file's length.
    // The index subscripts the array directly and must be 0 to 4.
    std::vector<std::uint8_t> block(kDataTables[index].size, 0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), block.size()), block.begin());
    common::ByteReader r(block);
    auto words = [&](std::vector<std::uint16_t>& out) {
        out.resize(block.size() / 2);
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = r.u16(2 * i);
    };
    auto doubles = [&](std::vector<double>& out) {
        out.resize(block.size() / 8);
        for (std::size_t i = 0; i < out.size(); ++i) {
            // The low word comes first. The 64 bits are reinterpreted, not converted: low 0 and
            // high 0x3FF00000 give 1.0.
            std::uint64_t bits = r.u32(8 * i) | (static_cast<std::uint64_t>(r.u32(8 * i + 4)) << 32);
            out[i] = std::bit_cast<double>(bits);
        }
    };
    switch (index) {
    case 0: words(tables.bitReverse1024); break;
    case 1: words(tables.bitReverse2048); break;
    case 2: doubles(tables.sine1024); break;
    case 3: doubles(tables.sine2048); break;
    default: tables.palette = std::move(block); break;
    }
}

std::vector<std::uint16_t> bitReversalTable(unsigned bits) {
    std::vector<std::uint16_t> table(std::size_t{1} << bits);
    for (std::size_t j = 0; j < table.size(); ++j) {
        std::uint32_t reversed = 0;
        // Bit b moves to place bits - 1 - b: with 3 bits, j = 3 (011) becomes 6 (110).
        for (unsigned b = 0; b < bits; ++b)
            if (j & (std::size_t{1} << b)) reversed |= 1u << (bits - 1 - b);
        table[j] = static_cast<std::uint16_t>(reversed);
    }
    return table;
}

std::vector<double> sineTable(std::size_t n) {
    std::vector<double> table(n);
    for (std::size_t k = 0; k < n; ++k)
        table[k] = std::sin(2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n));
    return table;
}

std::optional<std::string_view> damagedTransformTable(const DataTables& t) {
    auto badIndexes = [](const std::vector<std::uint16_t>& table, std::size_t n) {
        if (table.size() != n) return true;
        std::vector<bool> seen(n, false);
        for (std::uint16_t v : table) {
            // With exactly n entries, all in range and none repeated, each index occurs once.
            if (v >= n || seen[v]) return true;
            seen[v] = true;
        }
        return false;
    };
    auto badSines = [](const std::vector<double>& table, std::size_t n) {
        if (table.size() != n) return true;
        for (std::size_t k = 0; k < n; ++k) {
            const double expected = std::sin(2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n));
            // The negated comparison also rejects a NaN entry, for which a plain >= test would be
            // false.
            if (!(std::fabs(table[k] - expected) < 1e-6)) return true;
        }
        return false;
    };
    if (badIndexes(t.bitReverse1024, 1024)) return kDataTables[0].file;
    if (badIndexes(t.bitReverse2048, 2048)) return kDataTables[1].file;
    if (badSines(t.sine1024, 1024)) return kDataTables[2].file;
    if (badSines(t.sine2048, 2048)) return kDataTables[3].file;
    return std::nullopt;
}

}  // namespace trainer

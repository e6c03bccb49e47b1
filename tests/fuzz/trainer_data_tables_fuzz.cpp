// data1.bin .. data4.bin and pal.bin: the first byte picks the file, the rest is its content; the
// other tables are sound. Whatever the file holds, the pitch detector either refuses the tables or
// analyses a buffer with them without reading outside them, and every palette colour can be asked.
#include "tests/fuzz/fuzz_check.h"
#include "trainer/model/data_tables.h"
#include "trainer/sound/pitch_detector.h"

#include <cmath>
#include <numbers>

namespace {

std::vector<std::uint8_t> toneOf(std::size_t samples) {
    std::vector<std::uint8_t> tone(samples);
    for (std::size_t i = 0; i < samples; ++i)
        tone[i] = static_cast<std::uint8_t>(
            128 + 100 * std::sin(2 * std::numbers::pi * 220.0 * static_cast<double>(i) / 11025.0));
    return tone;
}

trainer::DataTables soundTables() {
    trainer::DataTables tables;
    tables.bitReverse1024 = trainer::bitReversalTable(10);
    tables.bitReverse2048 = trainer::bitReversalTable(11);
    tables.sine1024 = trainer::sineTable(1024);
    tables.sine2048 = trainer::sineTable(2048);
    tables.palette.assign(768, 0);
    return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const trainer::DataTables sound = soundTables();
    static const auto large = toneOf(trainer::sound::kLargeBlock);
    static const auto small = toneOf(trainer::sound::kSmallBlock);
    trainer::DataTables tables = sound;
    const std::size_t which = data[0] % trainer::kDataTables.size();
    trainer::fillDataTable(tables, which, fuzz::bytes(data + 1, size - 1));
    if (which == 4) {
        for (std::size_t i = 0; i < 256; ++i) fuzz::require(tables.paletteColour(i) <= 0xFFFFFFu, "colours are RGB");
        return 0;
    }
    if (trainer::damagedTransformTable(tables)) return 0;
    // Only the index tables can pass the check with other values than the true ones (any
    // permutation does); the transform must then still stay inside its arrays.
    trainer::sound::PitchState state;
    const trainer::sound::PitchSettings settings;
    trainer::sound::detectPitch(state, tables, settings, large);
    trainer::sound::detectPitch(state, tables, settings, small);
    fuzz::require(state.detectedNote >= 0 && state.detectedNote < trainer::sound::kPitchNoteCount, "notes C2..C6");
    return 0;
}

// The clock's region files: a region accepted is its 32-byte header and exactly the rectangles it
// counts.
#include "clockreel/face_files.h"
#include "common/byte_codec.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto region = clockreel::parseRegionData(fuzz::bytes(data, size));
    if (!region) return 0;
    common::ByteReader r(*region);
    fuzz::require(region->size() >= 32 && r.u32(0) == 32 && r.u32(4) == 1, "a rectangle region header");
    fuzz::require(region->size() == 32 + 16 * static_cast<std::size_t>(r.u32(8)), "exactly the counted rectangles");
    fuzz::require(r.u32(12) == 16 * r.u32(8), "the byte count matches the rectangles");
    return 0;
}

// test.t30: five levels, each 0..6, that survive a write and a read.
#include "tests/fuzz/fuzz_check.h"
#include "trainer/model/libraries.h"

// Length alone decides whether levels are read: shorter input must give no value and ends the run,
// so an out-of-range level in longer input has to be brought into range, not refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto levels = trainer::decodeTestLevels(fuzz::bytes(data, size));
    fuzz::require(levels.has_value() == (size >= trainer::kTestLevelsSize), "ten bytes or more are read");
    if (!levels) return 0;
    for (auto level : *levels) fuzz::require(level < trainer::kLevelCount, "levels 0..6");
    fuzz::require(trainer::decodeTestLevels(trainer::encodeTestLevels(*levels)) == levels,
                  "read levels survive a write and a read");
    return 0;
}

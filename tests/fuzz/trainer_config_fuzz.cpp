// A configuration file ("*.C31"): refused unless 560 bytes; a block it gives is already in range,
// so writing it and reading it again changes nothing and repairs nothing.
#include "tests/fuzz/fuzz_check.h"
#include "trainer/model/config_block.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = trainer::decodeConfig(fuzz::bytes(data, size));
    fuzz::require((read.error == trainer::ConfigError::None) == (size == trainer::kConfigSize),
                  "exactly the 560-byte files are read");
    if (read.error != trainer::ConfigError::None) return 0;
    const trainer::ConfigImage image = trainer::encodeConfig(read.block);
    const auto again = trainer::decodeConfig(image);
    fuzz::require(again.error == trainer::ConfigError::None, "a written block reads back");
    fuzz::require(again.replaced.empty(), "a read block has nothing left to repair");
    fuzz::require(again.block == read.block, "a read block survives a write and a read");
    return 0;
}

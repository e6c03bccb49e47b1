// scales.auc
#include "tests/fuzz/trainer_libraries.h"

// After the shared round trip, each decoded scale must have a nonzero mask within the low twelve
// bits: 0x0FFF passes, 0 and 0x1000 do not.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::checkLibraryRoundTrip<trainer::ScaleRecord>(fuzz::bytes(data, size), trainer::decodeScales,
                                                      trainer::encodeScales, trainer::kScaleCapacity);
    for (const auto& scale : trainer::decodeScales(fuzz::bytes(data, size)).records)
        fuzz::require(scale.pitchClasses != 0 && scale.pitchClasses <= 0x0FFF, "a scale holds 1 to 12 pitch classes");
    return 0;
}

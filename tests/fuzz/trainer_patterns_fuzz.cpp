// patterns.auc
#include "tests/fuzz/trainer_libraries.h"

// Runs the shared round trip, then decodes the same bytes again to test the fields it does not
// look into: a unit of 21 passes, while one equal to kRhythmUnitCount stops the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::checkLibraryRoundTrip<trainer::PatternRecord>(fuzz::bytes(data, size), trainer::decodePatterns,
                                                        trainer::encodePatterns, trainer::kPatternCapacity);
    for (const auto& pattern : trainer::decodePatterns(fuzz::bytes(data, size)).records) {
        fuzz::require(pattern.level < trainer::kLevelCount, "pattern levels 0..6");
        for (auto unit : pattern.units) fuzz::require(unit < trainer::kRhythmUnitCount, "rhythm units 0..21");
    }
    return 0;
}

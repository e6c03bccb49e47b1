// cm.dat: any file gives at least one meter, each of 1..19 groups of 1..4 beats, that survive a
// write and a read.
#include "metronome/meter_file.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = metronome::decodeMeterFile(fuzz::bytes(data, size));
    fuzz::require(!read.meters.empty() && read.meters.size() <= 99, "1..99 meters");
    for (const auto& meter : read.meters) {
        fuzz::require(!meter.groups.empty() && meter.groups.size() <= 19, "1..19 groups");
        for (auto group : meter.groups) fuzz::require(group >= 1 && group <= 4, "groups of 1..4 beats");
        fuzz::require(meter.name.size() <= metronome::kMaxMeterNameChars, "names of at most 49 characters");
    }
    const auto again = metronome::decodeMeterFile(metronome::encodeMeterFile(read.meters));
    fuzz::require(!again.damaged && again.meters == read.meters, "meters survive a write and a read");
    return 0;
}

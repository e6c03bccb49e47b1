// gcf2.dat: the tuning and options read are in range and survive a write and a read.
#include "chordscope/options_file.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace chordscope;
    const OptionsLoad read = decodeOptions(fuzz::bytes(data, size));
    for (int s = 0; s < kStringCount; ++s)
        fuzz::require(isTuningInRange(s, read.options.tuning[static_cast<std::size_t>(s)]), "tunings in range");
    fuzz::require(read.options.program <= 127, "programs 0..127");
    fuzz::require(static_cast<std::uint32_t>(read.options.playMode) <= 3, "play modes 0..3");
    const auto written = encodeOptions(read.options);
    fuzz::require(written.size() == kOptionsFileSize, "options are written whole");
    const OptionsLoad again = decodeOptions(written);
    fuzz::require(!again.repaired, "written options need no repair");
    fuzz::require(encodeOptions(again.options) == written, "options survive a write and a read");
    return 0;
}

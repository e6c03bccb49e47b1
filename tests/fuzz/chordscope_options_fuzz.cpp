// gcf2.dat as the chord finder loads it at start: the tuning and options are in range, and what a
// save writes loads back unrepaired and unchanged.
#include "chordscope/chordscope_session.h"
#include "tests/fuzz/chordscope_silent_player.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace chordscope;
    fuzz::SilentPlayer sound;
    Session session(sound.player);
    session.load(fuzz::bytes(data, size), std::nullopt);
    const Options& options = session.options();
    for (int s = 0; s < kStringCount; ++s)
        fuzz::require(isTuningInRange(s, options.tuning[static_cast<std::size_t>(s)]), "tunings in range");
    fuzz::require(options.program <= 127, "programs 0..127");
    fuzz::require(static_cast<std::uint32_t>(options.playMode) <= 3, "play modes 0..3");
    const auto saved = session.optionsBytes();
    fuzz::require(saved.size() == kOptionsFileSize, "options are written whole");
    Session again(sound.player);
    fuzz::require(!again.load(std::span<const std::uint8_t>(saved), std::nullopt).optionsRepaired,
                  "saved options need no repair");
    fuzz::require(again.optionsBytes() == saved, "options survive a save and a load");
    return 0;
}

// chordsdb.bin as the chord finder loads it at start: at most 999 chords, each recalled onto the
// board (or refused) without fault, and what a save writes loads back as the same library. A name
// that fills its whole field (a damaged file) is written back one character shorter, with its
// terminator; nothing else changes.
#include "chordscope/chordscope_session.h"
#include "tests/fuzz/chordscope_silent_player.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace chordscope;
    fuzz::SilentPlayer sound;
    Session session(sound.player);
    const auto report = session.load(std::nullopt, fuzz::bytes(data, size));
    const auto& records = session.library().records();
    fuzz::require(records.size() <= kMaxChords, "at most 999 chords");
    fuzz::require(report.libraryDamaged == decodeLibrary(fuzz::bytes(data, size)).damaged, "damage is reported");
    auto expected = records;
    for (auto& record : expected) {
        fuzz::require(record.name.size() <= kChordNameField, "names end at their field");
        if (record.name.size() >= kChordNameField) record.name.resize(kChordNameField - 1);
    }
    const auto saved = session.libraryBytes();
    for (std::size_t i = 0; i < records.size(); ++i) (void)session.recall(i);
    Session again(sound.player);
    const auto reloaded = again.load(std::nullopt, std::span<const std::uint8_t>(saved));
    fuzz::require(!reloaded.libraryDamaged && again.library().records() == expected,
                  "chords survive a save and a load");
    return 0;
}

// chordsdb.bin: at most 999 chords, each recalled onto the board or refused without fault, that
// survive a write and a read. A name that fills its whole field (a damaged file) is written back
// one character shorter, with its terminator; nothing else changes.
#include "chordscope/chord_library.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace chordscope;
    const LibraryLoad read = decodeLibrary(fuzz::bytes(data, size));
    fuzz::require(read.records.size() <= kMaxChords, "at most 999 chords");
    for (const auto& record : read.records) {
        fuzz::require(record.name.size() <= kChordNameField, "names end at their field");
        if (const auto placed = placeStoredChord(record, kStandardTuning))
            fuzz::require(placed->raised >= 0, "stored chords are raised, never lowered");
        (void)baseChordName(record.name);
    }
    auto expected = read.records;
    for (auto& record : expected)
        if (record.name.size() >= kChordNameField) record.name.resize(kChordNameField - 1);
    const auto again = decodeLibrary(encodeLibrary(read.records));
    fuzz::require(!again.damaged && again.records == expected, "chords survive a write and a read");
    return 0;
}

// chords.auc and chords0.auc: any bytes give a library of 30 piano and 30 guitar chords that
// survives a write and a read unchanged.
#include "tests/fuzz/fuzz_check.h"
#include "trainer/model/libraries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const trainer::ChordLibrary library = trainer::decodeChordLibrary(fuzz::bytes(data, size));
    for (const auto& chord : library.guitar)
        for (auto fret : chord.values)
            fuzz::require(fret == trainer::kStringNotPlayed || (fret >= 0 && fret <= 12),
                          "guitar frets 0..12 or unplayed");
    for (const auto& chord : library.piano)
        fuzz::require(chord.values[0] >= 0 && chord.values[0] <= 127, "piano roots are MIDI notes");
    const auto written = trainer::encodeChordLibrary(library);
    fuzz::require(trainer::decodeChordLibrary(written) == library, "a read library survives a write and a read");
    return 0;
}

// melodies.auc
#include "tests/fuzz/trainer_libraries.h"

// Feeds the input through the shared round trip, then decodes it a second time to test the fields
// of each melody, because the shared check compares whole records and knows nothing of levels,
// note counts or pitches.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::checkLibraryRoundTrip<trainer::MelodyRecord>(fuzz::bytes(data, size), trainer::decodeMelodies,
                                                       trainer::encodeMelodies, trainer::kMelodyCapacity);
    for (const auto& melody : trainer::decodeMelodies(fuzz::bytes(data, size)).records) {
        fuzz::require(melody.level < trainer::kLevelCount, "melody levels 0..6");
        fuzz::require(!melody.notes.empty() && melody.notes.size() <= trainer::kMelodyMaxNotes, "1..10 notes");
        for (auto note : melody.notes) fuzz::require(note <= 127, "notes are MIDI notes");
    }
    return 0;
}

// Song files (.sto): a song read is within the dialog's limits and survives a write and a read.
#include "metronome/song_file.h"
#include "tests/fuzz/fuzz_check.h"

// Decodes the input, checks the limits of an accepted song, then encodes and decodes it again. A
// refused input ends the run early, as there is nothing to write.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = metronome::decodeSongFile(fuzz::bytes(data, size));
    const auto* song = std::get_if<metronome::Song>(&read);
    if (!song) return 0;
    // Longer files may be accepted too, but a write has the fixed size, so the round trip compares
    // songs and not bytes.
    fuzz::require(size >= metronome::kSongFileSize, "a song comes from a whole file");
    fuzz::require(!song->parts.empty() && song->parts.size() <= 49, "1..49 parts");
    fuzz::require(song->name.size() <= metronome::kMaxSongNameChars, "song names fit");
    for (const auto& part : song->parts) {
        fuzz::require(part.bars >= 1, "every part has a bar");
        fuzz::require(part.numerator >= 1 && part.numerator <= 99, "numerators 1..99");
        fuzz::require(part.startTempo() >= 1 && part.startTempo() <= 360, "tempos 1..360");
        fuzz::require(part.name.size() <= metronome::kMaxPartNameChars, "part names fit");
    }
    const auto written = metronome::encodeSongFile(*song);
    fuzz::require(written.size() == metronome::kSongFileSize, "songs are written whole");
    const auto again = metronome::decodeSongFile(written);
    // The type is tested first because std::get throws when the second read was refused, which
    // would hide the failed check's message.
    fuzz::require(std::holds_alternative<metronome::Song>(again) && std::get<metronome::Song>(again) == *song,
                  "a song survives a write and a read");
    return 0;
}

// m.dat: any file gives settings in range; what is written back reads as the same settings and
// keeps the bytes after the record.
#include "metronome/settings_file.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>

// Reads the input into a record, writes that record over the same file and reads the result again,
// checking ranges, the kept tail and a stable second write. Files shorter than the record go
// through the same steps, so they too must yield settings that can be written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::bytes(data, size);
    beatclock::BeatClockRecord record{};
    const auto source = metronome::readSettings(file, record);
    fuzz::require((source == metronome::SettingsSource::Damaged) == (size < beatclock::kBeatClockRecordSize),
                  "only a file shorter than the record is damaged");
    beatclock::BeatClockRecord copy{};
    // The range check gets its own read, so the record written below is exactly what the first
    // read gave.
    metronome::readSettings(file, copy);
    fuzz::require(!metronome::checkSettings(copy), "read settings are in range");
    const auto written = metronome::settingsFileBytes(record, file);
    if (size > beatclock::kBeatClockRecordSize)
        fuzz::require(written.size() == size && std::equal(file.begin() + beatclock::kBeatClockRecordSize, file.end(),
                                                           written.begin() + beatclock::kBeatClockRecordSize),
                      "the bytes after the record are kept");
    beatclock::BeatClockRecord again{};
    fuzz::require(
        metronome::readSettings(std::span<const std::uint8_t>(written), again) == metronome::SettingsSource::File,
        "written settings read back in range");
    // Passing the written bytes as the old file carries their tail along, so whole files can be
    // compared.
    fuzz::require(metronome::settingsFileBytes(again, written) == written, "settings survive a write and a read");
    return 0;
}

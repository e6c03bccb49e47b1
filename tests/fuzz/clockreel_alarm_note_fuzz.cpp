// nextalarm.txt: a note read is a valid time and day; writing a note over any file and reading it
// again gives that note, and the rest of the file is kept.
#include "clockreel/alarm_note.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace clockreel;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto note = parseAlarmNote(text);
    if (note)
        fuzz::require(note->hour >= 0 && note->hour <= 23 && note->minute >= 0 && note->minute <= 59 &&
                          note->day >= 1 && note->day <= 31,
                      "notes are valid times and days");
    const AlarmNote written{note ? note->hour : 7, note ? note->minute : 30, note ? note->day : 15};
    const auto file = withNote(fuzz::bytes(data, size), written);
    fuzz::require(file.size() == std::max<std::size_t>(size, 6), "only a short file grows");
    fuzz::require(std::equal(data + std::min<std::size_t>(size, 6), data + size, file.begin() + 6), "the rest is kept");
    const auto again = parseAlarmNote(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
    fuzz::require(again == written, "a note survives a write and a read");
    return 0;
}

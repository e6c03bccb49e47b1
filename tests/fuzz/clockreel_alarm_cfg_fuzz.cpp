// alarm.cfg, as the clock and its tray companion read it: the settings read are in range, and
// what the clock writes back reads as the same settings, with line 0 telling the companion the
// same thing. The writer ends a text field at a line end inside it (a lone CR, which the reader
// keeps inside its line), so that is the one change a write may make.
#include "clockreel/alarm_settings.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace clockreel;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)alarmCfgSaysOn(text);
    AlarmSettings settings = defaultAlarmSettings("C:\\WINDOWS");
    readAlarmCfg(text, settings);
    fuzz::require(settings.snoozeMinutes >= 1, "a snooze ends");
    fuzz::require(settings.soundName.size() <= kSoundNameMax && settings.mediaPath.size() <= kMediaPathMax,
                  "text fields fit their buffers");
    for (const auto& day : settings.days)
        fuzz::require(day.hour >= 0 && day.hour <= 23 && day.minute >= 0 && day.minute <= 59 && day.second >= 0 &&
                          day.second <= 59,
                      "alarm times are times of day");
    const std::string written = writeAlarmCfg(settings);
    AlarmSettings again = defaultAlarmSettings("D:\\OTHER");
    readAlarmCfg(written, again);
    AlarmSettings expected = settings;
    expected.soundName = expected.soundName.substr(0, expected.soundName.find_first_of("\r\n"));
    expected.mediaPath = expected.mediaPath.substr(0, expected.mediaPath.find_first_of("\r\n"));
    fuzz::require(again == expected, "settings survive a write and a read");
    fuzz::require(alarmCfgSaysOn(written) == settings.alarmOn, "the companion reads the same switch");
    return 0;
}

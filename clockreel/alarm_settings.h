// The alarm clock's settings and their file "alarm.cfg": text, one value per line, CR LF endings.
//
//  line 0     alarmOn            "%d"          line 7..13  Monday..Sunday "%02d%02d%02d" (h m s)
//  line 1     alarmKind          "%d" written, ignored when read
//  line 2     snoozeMinutes      "%d"          line 14     escalationMinutes "%02d"
//  line 3     timerHours         "%d"          line 15     runOnTray   "%d"
//  line 4     alarmKind          "%d" (read)   line 16     autostart   "%d"
//  line 5     soundName          "%s"          line 17     fullScreenVideo "%d"
//  line 6     mediaPath          "%s"
//
// The tray companion reads line 0 only, so whatever the file grows must keep lines 0-17 in place.
// Text fields are stored as the bytes of the system's ANSI code page; this code keeps them as bytes.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace clockreel {

inline constexpr std::string_view kAlarmCfgName = "alarm.cfg";
inline constexpr std::string_view kSoftSound = "soft.wav";
inline constexpr std::string_view kNormalSound = "Normal.wav";
inline constexpr std::string_view kLoudSound = "LOUD.wav";

inline constexpr std::size_t kSoundNameMax = 255;
inline constexpr std::size_t kMediaPathMax = 259;

struct DayTime {
    int hour = 6;
    int minute = 0;
    int second = 0;
    friend bool operator==(const DayTime&, const DayTime&) = default;
};

struct AlarmSettings {
    bool alarmOn = false;
    int alarmKind = 0;  // 0 built-in sound, 1 media file
    int snoozeMinutes = 10;
    int timerHours = 0;  // 0 = timer off
    std::string soundName{kSoftSound};
    std::string mediaPath;
    std::array<DayTime, 7> days{};  // Monday .. Sunday
    int escalationMinutes = 5;
    bool runOnTray = true;
    bool autostart = true;
    bool fullScreenVideo = false;
    friend bool operator==(const AlarmSettings&, const AlarmSettings&) = default;
};

// The settings of a first run: every default, the media path in the Windows folder.
AlarmSettings defaultAlarmSettings(std::string_view windowsFolder);

// Reads the file's lines into settings. A missing line leaves its field as it was; a number that
// is out of its range is clamped into it (a snooze of 0 minutes would never end a snooze). Lines
// are read whole, so an overlong line is cut to its field and never spills into the next one.
void readAlarmCfg(std::string_view text, AlarmSettings& settings);

// The whole file.
std::string writeAlarmCfg(const AlarmSettings& settings);

// The tray companion's reading: the first line (at most 9 characters) holds the number 1.
bool alarmCfgSaysOn(std::string_view text);

// Leading decimal digits with an optional sign, after leading blanks; no digits read 0.
int leadingNumber(std::string_view text);

// Case-insensitive comparison of ASCII file names ("normal.wav" names the same file).
bool sameFileName(std::string_view a, std::string_view b);

// True for a bare file name: not empty, not "." or "..", no separator, drive colon or control
// character. alarm.cfg's built-in sound must be one, so that it names a file in the clock's folder.
bool isPlainFileName(std::string_view name);

}  // namespace clockreel

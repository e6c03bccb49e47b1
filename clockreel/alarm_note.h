// "nextalarm.txt": the note through which the clock tells its tray companion when to start it.
// Its first line begins with six digits HHMMDD (hour, minute, day of month). The clock never
// creates the file; it only overwrites the first six characters of an existing one, leaving the
// rest as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace clockreel {

inline constexpr std::string_view kAlarmNoteName = "nextalarm.txt";

struct AlarmNote {
    int hour = 0;
    int minute = 0;
    int day = 1;  // day of month
    friend bool operator==(const AlarmNote&, const AlarmNote&) = default;
};

// The first line of the file cut to maxChars characters.
std::string firstLine(std::string_view fileText, std::size_t maxChars);

// The note in the file's first line (read up to 7 characters), or nothing when it holds no valid
// hour 0..23, minute 0..59 and day 1..31 (a placeholder such as "000000" is no note).
std::optional<AlarmNote> parseAlarmNote(std::string_view fileText);

// "%02d%02d%02d" of hour, minute and day.
std::string formatAlarmNote(const AlarmNote& note);

// The file's bytes with the first six replaced by the note; a shorter file is lengthened.
std::vector<std::uint8_t> withNote(std::span<const std::uint8_t> file, const AlarmNote& note);

}  // namespace clockreel

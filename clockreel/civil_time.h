// Local wall-clock time as plain numbers, and the clock the alarm logic reads it from.
//
// The alarm works in local wall time: "06:00 on Monday" is a time of day on a weekday, not an
// instant. LocalSeconds counts wall-clock seconds from 1970-01-01 00:00:00 as if every day had
// 86,400 of them, so adding a day or a minute is plain arithmetic and a calendar date comes back
// with the days-from-civil algorithm (H. Hinnant, "chrono-compatible low-level date algorithms").
#pragma once

#include <cstdint>

namespace clockreel {

using LocalSeconds = std::int64_t;

inline constexpr LocalSeconds kSecondsPerDay = 86'400;

struct CivilTime {
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;     // 0..23
    int minute = 0;   // 0..59
    int second = 0;   // 0..59
    int weekday = 4;  // 0 = Sunday .. 6 = Saturday (1970-01-01 was a Thursday)
};

// Any field may lie outside its range and is carried like a calendar would: day 32 of January is
// the 1st of February, month 13 is January of the next year, day 0 the last day of the month before.
LocalSeconds toLocalSeconds(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

CivilTime toCivil(LocalSeconds t);

// Monday = 0 .. Sunday = 6, the index of the alarm's per-weekday tables.
int weekdayIndex(const CivilTime& civil);

// Seconds since the day's midnight, 0..86,399.
int secondOfDay(LocalSeconds t);

// The local time of day. The Win32 side reads the system's local time; tests use a fake.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual LocalSeconds now() const = 0;
};

}  // namespace clockreel

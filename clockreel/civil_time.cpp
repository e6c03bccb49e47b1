/*
 * Converts between calendar fields and a running count of wall-clock seconds by way of a whole day
 * number. Both directions count years from 1 March in eras of 400 years, or 146,097 days, so the
 * leap day falls at the end of a year. Divisions that may meet a negative value go through
 * floorDiv, which keeps dates before 1970 right.
 */
#include "clockreel/civil_time.h"

namespace clockreel {

namespace {

// Rounds down where C++ division rounds toward zero: floorDiv(-1, 86'400) is -1, so one second
// before 1970 belongs to the day before, at second 86,399.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days since 1970-01-01 of a proleptic Gregorian date with month 1..12.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468;
}

}  // namespace

LocalSeconds toLocalSeconds(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t monthIndex = static_cast<std::int64_t>(month) - 1;
    const std::int64_t y = year + floorDiv(monthIndex, 12);
    const int m = static_cast<int>(monthIndex - floorDiv(monthIndex, 12) * 12) + 1;
    // The day is added after conversion, so day 0 or 32 simply moves the day number.
    const std::int64_t days = daysFromCivil(y, m, 1) + (day - 1);
    return days * kSecondsPerDay + static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 +
           second;
}

CivilTime toCivil(LocalSeconds t) {
    const std::int64_t days = floorDiv(t, kSecondsPerDay);
    const std::int64_t secs = t - days * kSecondsPerDay;
    const std::int64_t z = days + 719'468;
    const std::int64_t era = floorDiv(z, 146'097);
    const std::int64_t doe = z - era * 146'097;
    // The corrections remove leap days first: day 1460, a 29 February, gives 1459 / 365 = 3, not
    // year 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    CivilTime c;
    c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    c.year = static_cast<int>(yoe + era * 400 + (c.month <= 2));
    c.hour = static_cast<int>(secs / 3600);
    c.minute = static_cast<int>(secs / 60 % 60);
    c.second = static_cast<int>(secs % 60);
    c.weekday = static_cast<int>(floorDiv(days + 4, 7) * -7 + days + 4);
    return c;
}

int weekdayIndex(const CivilTime& civil) { return civil.weekday == 0 ? 6 : civil.weekday - 1; }

int secondOfDay(LocalSeconds t) { return static_cast<int>(t - floorDiv(t, kSecondsPerDay) * kSecondsPerDay); }

}  // namespace clockreel

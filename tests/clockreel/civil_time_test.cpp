#include "clockreel/civil_time.h"

#include <gtest/gtest.h>

using namespace clockreel;

TEST(CivilTime, DatesRoundTripAndCarryLikeACalendar) {
    struct Case {
        int y, mo, d, h, mi, s;
        int ey, emo, ed;
        int weekdayIndex;
    };
    const Case cases[] = {
        {2024, 1, 1, 6, 0, 0, 2024, 1, 1, 0},       // a Monday
        {2024, 3, 3, 23, 59, 59, 2024, 3, 3, 6},    // a Sunday
        {2024, 2, 29, 12, 0, 0, 2024, 2, 29, 3},    // leap day, Thursday
        {2023, 2, 29, 0, 0, 0, 2023, 3, 1, 2},      // no leap day: carried to 1 March
        {2024, 1, 32, 0, 0, 0, 2024, 2, 1, 3},      // day 32
        {2024, 4, 31, 0, 0, 0, 2024, 5, 1, 2},      // the 31st of April is 1 May
        {2024, 13, 1, 0, 0, 0, 2025, 1, 1, 2},      // month 13
        {2024, 3, 0, 0, 0, 0, 2024, 2, 29, 3},      // day 0 is the last of the month before
        {1969, 12, 31, 23, 0, 0, 1969, 12, 31, 2},  // before 1970
    };
    for (const Case& c : cases) {
        const CivilTime t = toCivil(toLocalSeconds(c.y, c.mo, c.d, c.h, c.mi, c.s));
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.mo << "-" << c.d);
        EXPECT_EQ(t.year, c.ey);
        EXPECT_EQ(t.month, c.emo);
        EXPECT_EQ(t.day, c.ed);
        EXPECT_EQ(t.hour, c.h);
        EXPECT_EQ(t.minute, c.mi);
        EXPECT_EQ(t.second, c.s);
        EXPECT_EQ(weekdayIndex(t), c.weekdayIndex);
    }
}

TEST(CivilTime, SecondOfDayIsNeverNegative) {
    EXPECT_EQ(secondOfDay(toLocalSeconds(2024, 5, 6, 7, 8, 9)), 7 * 3600 + 8 * 60 + 9);
    EXPECT_EQ(secondOfDay(toLocalSeconds(1969, 12, 31, 23, 59, 59)), 86'399);
}

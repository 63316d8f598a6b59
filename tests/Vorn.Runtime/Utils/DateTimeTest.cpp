/*
 * Checks the conversion between Unix time, calendar fields and stamp text, in UTC and in a named
 * local zone. A DateTime carries its kind, and that kind decides whether the zone's rules apply
 * when it is converted. Two pieces of state are shared by the whole process, the time zone and the
 * pinned clock. A ZoneGuard therefore limits the zone to a scope, and the test that pins the clock
 * releases it at the end.
 */
#include "Vorn.Runtime/Utils/DateTime.h"

#include "Vorn.Runtime/Utils/TimeUtil.h"
#include "Vorn.Runtime/Utils/WallClock.h"
#include "Vorn.Runtime/Utils/ZoneGuard.h"

#include <gtest/gtest.h>

namespace
{
using Vorn::DateTime;
using Vorn::EDateTimeKind;

// Every case is converted both ways. The values include a leap day in a century year, both sides
// of the 32-bit limit, and -1, which must land on 23:59:59 of the previous day and not on negative
// fields.
TEST(DateTimeTest, UtcRoundTripsAcrossCenturies)
{
    struct Case
    {
        int64_t seconds;
        int y, mo, d, h, mi, s;
    };
    const Case cases[] = {
        {0, 1970, 1, 1, 0, 0, 0},
        {951782400, 2000, 2, 29, 0, 0, 0},
        {1704447000, 2024, 1, 5, 9, 30, 0},
        {2147483647, 2038, 1, 19, 3, 14, 7},
        {2147483648LL, 2038, 1, 19, 3, 14, 8}, // past the 32-bit end
        {4102444800LL, 2100, 1, 1, 0, 0, 0},
        {-1, 1969, 12, 31, 23, 59, 59},
    };
    for (const Case& c : cases)
    {
        DateTime t = DateTime::FromUnixSeconds(c.seconds, EDateTimeKind::Utc);
        EXPECT_EQ(t, DateTime(c.y, c.mo, c.d, c.h, c.mi, c.s, 0, EDateTimeKind::Utc)) << c.seconds;
        EXPECT_EQ(t.ToUnixSeconds(), c.seconds);
    }
    // One millisecond before the epoch belongs to second -1, so the division has to round down and
    // leave 999, not -1.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1, EDateTimeKind::Utc).Millisecond(), 999);
}

TEST(DateTimeTest, LocalTimeFollowsTheRuleOfItsOwnDate)
{
    // Has to stand before the first local DateTime, since the hours below depend on the zone in
    // force.
    ZoneGuard zone("Europe/Berlin");
    // Winter: UTC+1; summer: UTC+2 (the epoch's offset would give +1 all year).
    DateTime winter = DateTime::FromUnixSeconds(1704447000, EDateTimeKind::Local); // 2024-01-05 09:30 UTC
    DateTime summer = DateTime::FromUnixSeconds(1719826200, EDateTimeKind::Local); // 2024-07-01 09:30 UTC
    EXPECT_EQ(winter.Hour(), 10);
    EXPECT_EQ(summer.Hour(), 11);
    EXPECT_EQ(winter.ToUnixSeconds(), 1704447000);
    EXPECT_EQ(summer.ToUnixSeconds(), 1719826200);
    // Local midnight of a summer day.
    EXPECT_EQ(summer.Date().ToUnixSeconds(), 1719784800); // 2024-06-30 22:00 UTC
    // Adding a day across the spring change keeps the wall time.
    DateTime beforeChange(2024, 3, 30, 12, 0, 0, 0, EDateTimeKind::Local);
    // The addition counts elapsed seconds. Noon on 30 March is 11:00 UTC at UTC+1; 86400 s later
    // it is again 11:00 UTC, which reads 13:00 at UTC+2.
    EXPECT_EQ(beforeChange.AddSeconds(86400).Hour(), 13);
    // The start time is the epoch in local terms, so in Berlin its hour is 1.
    EXPECT_EQ(Vorn::TimeUtil::START_TIME(), DateTime(1970, 1, 1, 1, 0, 0, 0, EDateTimeKind::Local));
}

TEST(DateTimeTest, StampText)
{
    EXPECT_EQ(DateTime(2024, 1, 5, 9, 30, 0).ToStampText(), "20240105T093000");
    struct Case
    {
        const char* text;
        bool valid;
    };
    // A stamp has exactly 15 characters, with T after the eight date digits, and must name a real
    // date and time. That rules out 29 February 2023, month 13 and hour 24. "2024010T0930000" has
    // the right length but its T is one place early.
    const Case cases[] = {
        {"20240105T093000", true},  {"20240229T235959", true},
        {"20230229T000000", false}, {"20240230T000000", false},
        {"20241301T000000", false}, {"20240105T240000", false},
        {"20240105 093000", false}, {"2024010T0930000", false},
        {"20240105T09300", false},  {"", false},
        {"abcdefghijklmno", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTime::ParseStampText(c.text, EDateTimeKind::Local).has_value(), c.valid) << c.text;
    EXPECT_EQ(DateTime::ParseStampText("20240105T093000", EDateTimeKind::Utc)->ToUnixSeconds(), 1704447000);
}

TEST(SdkTimeUtilTest, MillisecondStampsFromThePinnedClock)
{
    // Pins the clock so that the current time can be compared exactly. The second-based value
    // drops the 123 ms.
    Vorn::WallClock::SetFixed(1704447000123LL);
    EXPECT_EQ(Vorn::TimeUtil::GetCurrentTimeStamp(), 1704447000123LL);
    EXPECT_EQ(Vorn::TimeUtil::GetCurrentTimeStampSecond(), 1704447000);
    DateTime utc(2024, 1, 5, 9, 30, 0, 5, EDateTimeKind::Utc);
    EXPECT_EQ(Vorn::TimeUtil::GetTimeStamp(utc), 1704447000005LL);
    EXPECT_EQ(Vorn::TimeUtil::GetTimeStampString(utc), "1704447000005");
    EXPECT_EQ(Vorn::TimeUtil::ConvertTimeSpanToDateTime(1704447000005LL), utc);
    {
        // The formatted current time is local, so the zone is fixed to UTC to make the hour come
        // out as 09. The guard ends with this block.
        ZoneGuard zone("UTC");
        EXPECT_EQ(Vorn::TimeUtil::GetFormatCurrentTime(), "20240105T093000");
    }
    // Releases the clock; it is shared, and later tests would otherwise see time standing still.
    Vorn::WallClock::SetFixed(std::nullopt);
}
} // namespace

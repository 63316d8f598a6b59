/*
 * Checks duration texts, refresh steps and stamp conversions against a fixed clock and one-letter
 * unit words. The clock, the translator and the cheat offset are shared by the whole process, so
 * SetUp fixes the first two and TearDown resets all three to keep one test from affecting the
 * next.
 */
#include "VornFramework/Utils/TimeUtil.h"

#include "Vorn.Runtime/Utils/WallClock.h"
#include "VornFramework/Utils/TermTranslator.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace
{
using VornFramework::TimeUtil;

class GameTimeUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is set in milliseconds while the stamps count seconds, hence the factor 1000.
        Vorn::WallClock::SetFixed(1704447000LL * 1000);
        VornFramework::TermTranslator::Set(
            [](const std::string& key)
            {
                if (key == "time_hour")
                    return std::string("h");
                if (key == "time_minute")
                    return std::string("m");
                return std::string("s");
            });
    }
    void TearDown() override
    {
        TimeUtil::CHEAT_TIME_OFFSET = 0;
        VornFramework::TermTranslator::Set(nullptr);
        Vorn::WallClock::SetFixed(std::nullopt);
    }
};

TEST_F(GameTimeUtilTest, ShorthandTexts)
{
    struct Case
    {
        int64_t seconds;
        const char* text;
    };
    // A text has at most two units, cut and not rounded: 3725 s is 1 h 2 min 5 s and gives "1h
    // 2m". Hours are the largest unit, so 90061 s gives "25h 1m" and no days.
    const Case cases[] = {
        {0, "0s"},
        {45, "45s"},
        {59, "59s"},
        {60, "1m"},
        {120, "2m"},
        {125, "2m 5s"},
        {3599, "59m 59s"},
        {3600, "1h"},
        {3660, "1h 1m"},
        {3725, "1h 2m"},
        {86400, "24h"},
        {90061, "25h 1m"},
        {4000000000LL, "1111111h 6m"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtil::GetShorthandTime(c.seconds), c.text) << c.seconds;
}

TEST_F(GameTimeUtilTest, UnitWordsAreTermKeysWithoutATranslator)
{
    VornFramework::TermTranslator::Set(nullptr);
    EXPECT_EQ(TimeUtil::GetShorthandTime(125), "2time_minute 5time_second");
}

TEST_F(GameTimeUtilTest, RefreshIntervals)
{
    struct Case
    {
        int64_t remain;
        int32_t step;
    };
    // The step changes at exactly 3600: below an hour it is 1, from there on 60, matching texts
    // that then show no seconds. Negative values also give 1.
    const Case cases[] = {{-1, 1}, {0, 1}, {3599, 1}, {3600, 60}, {86400, 60}};
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtil::GetTimeInterval(c.remain), c.step) << c.remain;
}

TEST_F(GameTimeUtilTest, DeveloperOffsetMovesOnlyTheStamp)
{
    EXPECT_EQ(TimeUtil::GetCurrentTimeStamp(), 1704447000);
    std::string formatted = TimeUtil::GetFormatCurrentTime();
    TimeUtil::CHEAT_TIME_OFFSET = -86400;
    // Now() ignores the offset, so the stamp must lie exactly one day (86400 s) behind it.
    EXPECT_EQ(TimeUtil::GetCurrentTimeStamp(), TimeUtil::GetTimeStamp(Vorn::DateTime::Now()) - 86400);
    EXPECT_EQ(TimeUtil::GetFormatCurrentTime(), formatted);
    // 64-bit stamps go on past 2038.
    Vorn::WallClock::SetFixed(4102444800LL * 1000);
    TimeUtil::CHEAT_TIME_OFFSET = 0;
    EXPECT_EQ(TimeUtil::GetCurrentTimeStamp(), 4102444800LL);
}

TEST_F(GameTimeUtilTest, DateTimeOfStampRoundTrips)
{
    EXPECT_EQ(TimeUtil::GetDateTime(0), TimeUtil::START_TIME());
    // The last stamp, 2147483648, is one more than a signed 32-bit integer can hold.
    for (int64_t stamp : {0LL, 1704447000LL, 1719826200LL, 2147483648LL})
        EXPECT_EQ(TimeUtil::GetTimeStamp(TimeUtil::GetDateTime(stamp)), stamp);
}
} // namespace

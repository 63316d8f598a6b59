/*
 * Checks how a user profile is turned into numbered ad segments. The static converters are tested
 * on their own with tables of input and expected value, and the last test then builds a manager
 * and compares the whole list it passes to its callback. Ages are measured against a frozen clock,
 * so dates are written as hours before that moment.
 */
#include "Vorn.Ads/Max/MaxSegmentsManager.h"

#include "Support/LogCapture.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <gtest/gtest.h>

namespace
{
using namespace Vorn;
using namespace Vorn::Ads::Max;

// 2025-06-01 00:00:00 UTC.
constexpr int64_t kNowMs = 1748736000000;
constexpr int64_t kHourMs = 3600LL * 1000;

// A negative argument gives a date in the future: -48 is two days after the frozen time.
DateTime HoursAgo(double hours)
{
    return DateTime::FromUnixMilliseconds(kNowMs - static_cast<int64_t>(hours * kHourMs), EDateTimeKind::Utc);
}

class MaxSegmentsManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { WallClock::SetFixed(kNowMs); }
    void TearDown() override { WallClock::SetFixed(std::nullopt); }
};

TEST_F(MaxSegmentsManagerTest, TextValues)
{
    struct Row
    {
        const char* text;
        int32_t build;
        int32_t os;
        int32_t connection;
    };
    // The build number keeps the last five digits, so "1234567" gives 34567, and "1" gives 0. The
    // OS value is 10000 plus the number with its dot removed: "12.1" becomes 121, then 10121.
    // Connection names ignore case, and "-vpn" adds 8, so wifi is 1 and WIFI-VPN 9. Text that
    // cannot be read falls back to 0, 10000 and 0.
    const Row rows[] = {
        {"1", 0, 10001, 0},           {"1234567", 34567, 1244567, 0},
        {"12.1", 0, 10121, 0},        {"abc", 0, 10000, 0},
        {"ab12x45", 0, 10000, 0},     {"WIFI-VPN", 0, 10000, 9},
        {"wifi", 0, 10000, 1},        {"Mobile", 0, 10000, 2},
        {"ethernet", 0, 10000, 3},    {"bluetooth", 0, 10000, 4},
        {"mobile-vpn", 0, 10000, 10}, {"ethernet-vpn", 0, 10000, 11},
        {"none", 0, 10000, 0},        {"", 0, 10000, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(MaxSegmentsManager::GetBuildNumber(row.text), row.build);
        EXPECT_EQ(MaxSegmentsManager::GetOSVersionInt(row.text), row.os);
        EXPECT_EQ(MaxSegmentsManager::GetConnectionValue(row.text), row.connection);
    }
    EXPECT_EQ(MaxSegmentsManager::GetOSVersionInt("33"), 10033);
}

TEST_F(MaxSegmentsManagerTest, LifeTimeBucketsAndRecentRevenue)
{
    struct Row
    {
        double hoursAgo;
        int32_t lifeTime;
        int32_t recentRevenue;
    };
    // Early ages count whole days, so 2.9 days gives 2, while later ones land in coarse buckets: 7
    // days gives 14 and 31 days gives 60. Revenue is recent at 2.9 days but not at 3.1. A future
    // date counts as age 0 and as recent.
    const Row rows[] = {
        {12, 0, 1},       {24 * 2.9, 2, 1},   {24 * 3.1, 3, 0}, {24 * 7, 14, 0},
        {24 * 31, 60, 0}, {24 * 200, 180, 0}, {-48, 0, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.hoursAgo);
        EXPECT_EQ(MaxSegmentsManager::GetLTValue(HoursAgo(row.hoursAgo)), row.lifeTime);
        EXPECT_EQ(MaxSegmentsManager::GetFBAdRevenuePreviousValue(HoursAgo(row.hoursAgo)), row.recentRevenue);
    }
    // A profile whose revenue date was not set counts as having no recent revenue.
    EXPECT_EQ(MaxSegmentsManager::GetFBAdRevenuePreviousValue(MaxSegmentsProfile{}.previousFbAdRevenueDate),
              0);
}

TEST_F(MaxSegmentsManagerTest, ConstructionHandsOverTheSixSegmentsInOrderAndLogsFive)
{
    // The summary is expected at Info level, so the level is raised before the manager is
    // constructed and put back at the end for later tests.
    Log::SetLogLevel(LogLevel::Info);
    EngineTest::LogCapture log;
    MaxSegmentsProfile profile;
    profile.buildNumberStr = "1020304";
    profile.osVersionStr = "33";
    profile.isPaidUser = true;
    profile.firstInstallDate = HoursAgo(24 * 7);
    profile.networkStatus = "wifi";
    profile.previousFbAdRevenueDate = HoursAgo(1);
    std::vector<MaxSegment> handed;
    MaxSegmentsManager manager(profile, [&](const std::vector<MaxSegment>& segments) { handed = segments; });
    // Segment 8 comes before 7, and the comparison depends on that order. Segment 11, the recent
    // revenue flag, is the one absent from the expected log line.
    const std::vector<MaxSegment> expected = {{6, {20304}}, {8, {1}},  {7, {10033}},
                                              {9, {14}},    {10, {1}}, {11, {1}}};
    EXPECT_EQ(handed, expected);
    EXPECT_EQ(manager.Segments(), expected);
    EXPECT_TRUE(log.Contains(
        "[ADS] Max Segments::  BuildNumber: 20304  PaidUser: True  OSVersion: 10033  LT: 14  Connection: 1"));
    Log::SetLogLevel(LogLevel::Error);
}
} // namespace

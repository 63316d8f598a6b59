/*
 * Turns a user profile into six integer segments, all in the constructor: static helpers reduce
 * each profile field to a number, GetSegment wraps it with its key, and the finished list is
 * stored, handed to the sink and logged. The helpers keep no state, and unreadable input falls
 * back to a fixed number instead of failing. Results that depend on time are measured against the
 * wall clock at construction.
 */
#include "Vorn.Ads/Max/MaxSegmentsManager.h"

#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/GuardedCall.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <string_view>
#include <utility>

namespace Vorn::Ads::Max
{
namespace
{
constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;
constexpr int64_t kRecentRevenueMs = 3 * kDayMs;

// The whole text as a non-negative decimal number that fits 32 bits.
std::optional<int32_t> ParseDigits(std::string_view text)
{
    // The empty check is needed because all_of is true for an empty range. The digit check also
    // rejects "-5", which from_chars would accept.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int32_t value = 0;
    // A number above 2147483647 sets the error, so "3000000000" gives nullopt and both callers
    // fall back to 0.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string Lower(std::string text)
{
    // Only A to Z change, so the result does not depend on the device's locale.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c)
                   { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}
} // namespace

MaxSegmentsManager::MaxSegmentsManager(const MaxSegmentsProfile& profile, const SegmentSink& handOver)
{
    const int32_t buildNumber = GetBuildNumber(profile.buildNumberStr);
    const int32_t paidUser = profile.isPaidUser ? 1 : 0;
    const int32_t osVersion = GetOSVersionInt(profile.osVersionStr);
    const int32_t lifeTime = GetLTValue(profile.firstInstallDate);
    const int32_t connection = GetConnectionValue(profile.networkStatus);
    const int32_t fbRevenue = GetFBAdRevenuePreviousValue(profile.previousFbAdRevenueDate);
    _segments = {GetSegment(SegmentKey::BuildNumber, buildNumber),
                 GetSegment(SegmentKey::PaidUser, paidUser),
                 GetSegment(SegmentKey::OSVersion, osVersion),
                 GetSegment(SegmentKey::LT, lifeTime),
                 GetSegment(SegmentKey::Connection, connection),
                 GetSegment(SegmentKey::FBAdPreviousRevenue, fbRevenue)};
    GuardedCall(handOver, _segments);
    Log::I("",
           "[ADS] Max Segments::  BuildNumber: {0}  PaidUser: {1}  OSVersion: {2}  LT: {3}  Connection: {4}",
           buildNumber, profile.isPaidUser ? "True" : "False", osVersion, lifeTime, connection);
}

MaxSegment MaxSegmentsManager::GetSegment(SegmentKey key, int32_t value)
{
    return MaxSegment{static_cast<int32_t>(key), {value}};
}

int32_t MaxSegmentsManager::GetBuildNumber(const std::string& text)
{
    if (text.size() < 7)
        return 0;
    // "2024051234" gives "24051" and so 24051. The length check above guarantees that five
    // characters follow the second.
    return ParseDigits(std::string_view(text).substr(2, 5)).value_or(0);
}

int32_t MaxSegmentsManager::GetOSVersionInt(const std::string& text)
{
    std::string digits = text;
    std::erase(digits, '.');
    // Kept below the point where adding the offset would overflow.
    const int32_t version = std::min(ParseDigits(digits).value_or(0), INT32_MAX - 10000);
    // "14.5.1" becomes 1451 and returns 11451; an unreadable version returns exactly 10000.
    return version + 10000;
}

int32_t MaxSegmentsManager::GetLTValue(const DateTime& firstInstallDate)
{
    // Division drops the part day: 6 days and 23 hours count as 6 and return 6, while 7 days
    // return 14. An install date in the future gives zero or less and lands in bucket 0.
    const int64_t days = (WallClock::NowMilliseconds() - firstInstallDate.ToUnixMilliseconds()) / kDayMs;
    for (int32_t bucket : LtDays)
        if (bucket >= days)
            return bucket;
    return LtDays.back();
}

int32_t MaxSegmentsManager::GetConnectionValue(const std::string& networkStatus)
{
    static const std::pair<const char*, int32_t> table[] = {
        {"wifi", 1},     {"mobile", 2},      {"ethernet", 3},     {"bluetooth", 4},
        {"wifi-vpn", 9}, {"mobile-vpn", 10}, {"ethernet-vpn", 11}};
    // The whole text must match after lowering, so "WiFi" gives 1, while an unknown or empty
    // status gives 0.
    const std::string status = Lower(networkStatus);
    for (const auto& [text, value] : table)
        if (status == text)
            return value;
    return 0;
}

int32_t MaxSegmentsManager::GetFBAdRevenuePreviousValue(const DateTime& previousDate)
{
    // Exactly three days already gives 0, as does the profile's 1970 default. A date ahead of the
    // clock gives a negative difference and so 1.
    return WallClock::NowMilliseconds() - previousDate.ToUnixMilliseconds() < kRecentRevenueMs ? 1 : 0;
}
} // namespace Vorn::Ads::Max

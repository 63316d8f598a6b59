#pragma once

#include "Vorn.Ads/Max/MaxSegmentsProfile.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vorn::Ads::Max
{
enum class SegmentKey : int32_t
{
    Default = 0,
    BuildNumber = 6,
    OSVersion = 7,
    PaidUser = 8,
    LT = 9,
    Connection = 10,
    FBAdPreviousRevenue = 11,
};

// One segment as the mediation service takes it: a key and its values (here always one).
struct MaxSegment
{
    int32_t key = 0;
    std::vector<int32_t> values;

    bool operator==(const MaxSegment&) const = default;
};

// Describes the user to the mediation service as integer segments, so that it can target its
// waterfalls. Computed once, at the adapter's construction; later changes show at the next start.
class MaxSegmentsManager
{
public:
    using SegmentSink = std::function<void(const std::vector<MaxSegment>&)>;

    // Life-time buckets in days.
    static constexpr std::array<int32_t, 13> LtDays = {0, 1, 2, 3, 4, 5, 6, 14, 30, 60, 90, 120, 180};

    // Computes the segments, hands them to the mediation service through handOver and logs them.
    MaxSegmentsManager(const MaxSegmentsProfile& profile, const SegmentSink& handOver);

    // In the order handed over: build number, paid user, OS version, LT, connection, recent
    // social-network ad revenue.
    const std::vector<MaxSegment>& Segments() const { return _segments; }

    static MaxSegment GetSegment(SegmentKey key, int32_t value);
    // The five characters from the third, as a number; 0 for a text shorter than seven or not a number.
    static int32_t GetBuildNumber(const std::string& text);
    // The version without its dots, as a number (0 when it is none), plus 10000.
    static int32_t GetOSVersionInt(const std::string& text);
    // The first bucket at least as large as the whole days since the install; 180 beyond.
    static int32_t GetLTValue(const DateTime& firstInstallDate);
    static int32_t GetConnectionValue(const std::string& networkStatus);
    // 1 when the last such revenue came less than three days ago.
    static int32_t GetFBAdRevenuePreviousValue(const DateTime& previousDate);

private:
    std::vector<MaxSegment> _segments;
};
} // namespace Vorn::Ads::Max

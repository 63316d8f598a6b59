#pragma once

#include <cstdint>
#include <string>

namespace Vorn
{
// Ad revenue held back during the first minutes after the first launch, persisted under
// "vornsdk_adjust_ad_rervenue_model" so that it survives restarts until it is reported.
class AdjustAdRevenueModel
{
public:
    static constexpr const char* PreferenceKey = "vornsdk_adjust_ad_rervenue_model";

    int impressionCount = 0;
    double revenue = 0.0;
    std::string reportDate;

    // A missing or unreadable record gives an empty model (the unreadable one is logged).
    static AdjustAdRevenueModel Load();
    void Save() const;

    void Add(double value);
    void SetReportDate(const std::string& date);
    void SetReportDateAndClear(const std::string& date);
    bool HasData() const { return impressionCount > 0 || revenue > 0.0; }
    bool HasAccumulateRevenueReported() const { return !reportDate.empty(); }

    // "[AdjustAdRevenueModel]  impressionCount:{1},  revenue:{2}"
    std::string ToString() const;
    // The short date-time form of the game's culture (en-US): "1/5/2024 9:30 AM".
    static std::string FormatDate(int64_t unixMilliseconds);
};
} // namespace Vorn

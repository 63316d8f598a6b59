/*
 * Keeps the running sum of held-back ad revenue in the preference store as one JSON text under a
 * single key. Load builds the model from that text, and the methods that change it write the whole
 * record back at once, so a restart continues from the last change. Assigning the public fields
 * directly skips that step and needs a Save call.
 */
#include "Vorn.Runtime/Analytics/AdjustAdRevenueModel.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Vorn.Runtime/Log/Log.h"

#include <ctime>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Vorn
{
AdjustAdRevenueModel AdjustAdRevenueModel::Load()
{
    AdjustAdRevenueModel model;
    const std::string text = Engine::PreferenceStore::Default().GetString(PreferenceKey, "");
    if (text.empty())
        return model;
    const nlohmann::json json = Engine::ParseJsonInput(text, "the stored ad revenue record");
    if (!json.is_object())
    {
        Log::E("", "[Adjust] --- stored ad revenue record is unreadable, starting a new one");
        return model;
    }
    // An absent field takes its default, but one of the wrong type throws. A fresh model is then
    // returned because this one may be half filled, for example a count of 3 already read when the
    // revenue turns out to be text.
    try
    {
        model.impressionCount = json.value("impressionCount", 0);
        model.revenue = json.value("revenue", 0.0);
        model.reportDate = json.value("reportDate", std::string());
    }
    catch (const nlohmann::json::exception&)
    {
        Log::E("", "[Adjust] --- stored ad revenue record has wrong fields, starting a new one");
        return AdjustAdRevenueModel();
    }
    return model;
}

void AdjustAdRevenueModel::Save() const
{
    nlohmann::ordered_json json{
        {"impressionCount", impressionCount}, {"revenue", revenue}, {"reportDate", reportDate}};
    auto& preferences = Engine::PreferenceStore::Default();
    preferences.SetString(PreferenceKey, json.dump());
    // A failed flush is logged and not passed on; the values in memory stay as they are.
    if (!preferences.Flush())
        Log::E("", "[Adjust] --- could not save the ad revenue record");
}

void AdjustAdRevenueModel::Add(double value)
{
    revenue += value;
    impressionCount += 1;
    Save();
}

void AdjustAdRevenueModel::SetReportDate(const std::string& date)
{
    reportDate = date;
    Save();
}

// Resets the sum and stamps the date in one save, so the store never holds a new date beside the
// old sum.
void AdjustAdRevenueModel::SetReportDateAndClear(const std::string& date)
{
    reportDate = date;
    impressionCount = 0;
    revenue = 0.0;
    Save();
}

std::string AdjustAdRevenueModel::ToString() const
{
    return fmt::format("[{}]  impressionCount:{},  revenue:{}", "AdjustAdRevenueModel", impressionCount,
                       revenue);
}

// Works in UTC and drops seconds: 1704447000000 gives "1/5/2024 9:30 AM". Hour 0 becomes 12 AM, 12
// stays 12 PM and 13 becomes 1 PM.
std::string AdjustAdRevenueModel::FormatDate(int64_t unixMilliseconds)
{
    const std::time_t seconds = static_cast<std::time_t>(unixMilliseconds / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    const int hour12 = utc.tm_hour % 12 == 0 ? 12 : utc.tm_hour % 12;
    return fmt::format("{}/{}/{} {}:{:02} {}", utc.tm_mon + 1, utc.tm_mday, utc.tm_year + 1900, hour12,
                       utc.tm_min, utc.tm_hour < 12 ? "AM" : "PM");
}
} // namespace Vorn

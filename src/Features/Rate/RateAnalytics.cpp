/*
 * Reports the rating prompt's showing without data, and a chosen star count as text: 4 becomes
 * item_category "4".
 */
#include "Features/Rate/RateAnalytics.h"

#include "GameServices/AppAnalytics.h"

#include <string>

void RateAnalytics::RateImp()
{
    VornFramework::AppAnalytics::LogEvent(EventRateImp);
}

void RateAnalytics::RateNow(int32_t rateScore)
{
    Vorn::EventData data;
    data["item_category"] = std::to_string(rateScore);
    VornFramework::AppAnalytics::LogEvent(EventRateNow, data);
}

#pragma once

#include "Vorn.Runtime/Analytics/TrackingEvent.h"

#include <string>

namespace Vorn
{
// Revenue that crossed one of the reporting sums ("tch_ad_rev_roas_001", "tch_ad_rev_roas_02"),
// to cloud analytics and the own agent.
class TchRevenueEvent : public TrackingEvent
{
public:
    TchRevenueEvent(std::string eventName, const std::string& platform, double value,
                    const std::string& productId, const std::string& orderId, const std::string& orderType,
                    const std::string& timestamp, const std::string& sandbox, const std::string& currency);
};
} // namespace Vorn

#pragma once

#include "Vorn.Runtime/Analytics/ITrackingEvent.h"

#include <functional>
#include <string>

namespace Vorn::Ads
{
// Where the ad service sends its records and revenue threshold reports: the analytics hub,
// unless a test listens instead.
struct AdReportSink
{
    std::function<void(TrackingEventPtr)> trackEvent;
    std::function<void(double value, const std::string& mediationName)> tch001AdRev;
    std::function<void(double value, const std::string& mediationName)> tch02AdRev;

    static AdReportSink AnalyticsHub();
};
} // namespace Vorn::Ads

/*
 * Binds the sink's three callbacks to the analytics hub, one by lambda and two by function
 * pointer.
 */
#include "Vorn.Ads/AdReportSink.h"

#include "Vorn.Runtime/Analytics/Analytics.h"

namespace Vorn::Ads
{
AdReportSink AdReportSink::AnalyticsHub()
{
    return AdReportSink{[](TrackingEventPtr e) { Analytics::TrackEvent(std::move(e)); },
                        &Analytics::Tch001ADRev, &Analytics::Tch02ADRev};
}
} // namespace Vorn::Ads

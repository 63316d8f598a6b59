/*
 * Builds the banner hide record, copying both counters into the parameter map the base has already
 * created.
 */
#include "Vorn.Ads/Events/AdRecords.h"

namespace Vorn::Ads
{
BadsHideEvent::BadsHideEvent(int32_t loadedTimes_, int32_t failedTimes_)
    : AdTrackingEvent(kEventName), loadedTimes(loadedTimes_), failedTimes(failedTimes_)
{
    _data["loaded_times"] = loadedTimes;
    _data["failed_times"] = failedTimes;
}
} // namespace Vorn::Ads

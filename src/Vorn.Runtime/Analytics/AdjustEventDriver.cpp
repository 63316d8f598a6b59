/*
 * Routes one tracking event to the attribution service by the interface it implements: ad revenue
 * first, then purchases, then plain events. Purchases and plain events need a configured token.
 * Whatever is sent is then pushed to the record manager, so an event dropped for lack of a token
 * is not recorded either.
 */
#include "Vorn.Runtime/Analytics/AdjustEventDriver.h"

#include "Vorn.Runtime/Analytics/AdjustService.h"
#include "Vorn.Runtime/Analytics/AnalyticRecordManager.h"
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Analytics/TrackingCapabilities.h"
#include "Vorn.Runtime/Log/Log.h"

namespace Vorn
{
namespace
{
constexpr const char* Tag = "[Adjust]";

// An empty configured token counts as missing, so callers need to test just the optional.
std::optional<std::string> TokenFor(const std::string& eventName)
{
    auto token = Analytics::GetAdjustEventToken(eventName);
    if (!token || token->empty())
    {
        Log::W("", "{0} --- Event token not found for {1}!!", Tag, eventName);
        return std::nullopt;
    }
    return token;
}
} // namespace

void AdjustEventDriver::FlushTrackingEvent(const ITrackingEvent& trackingEvent)
{
    // Ad revenue is sent without an event token, so no lookup can drop it. An event that also
    // implements the purchase interface is handled here and goes no further.
    if (const auto* impression = dynamic_cast<const IAdjustAdImpressionEvent*>(&trackingEvent))
    {
        const AdjustAdImpressionEvent record = impression->ToAdjustAdImpressionEvent();
        Log::I("", "{0} --- send ad_impression: {1}", Tag, record.value);
        AdjustService::Instance().TrackAdEvent(record);
        AnalyticRecordManager::Instance().PushEvent(record);
        return;
    }
    // The token is looked up by the name in the converted record, which need not equal the
    // tracking event's own name.
    if (const auto* purchase = dynamic_cast<const IAdjustIapEvent*>(&trackingEvent))
    {
        const AdjustIapEvent record = purchase->ToAdjustIapEvent();
        const auto token = TokenFor(record.eventName);
        if (!token)
            return;
        Log::I("", "{0} --- send iap event: [{1}]", Tag, record.eventName);
        AdjustService::Instance().TrackIapEvent(*token, record);
        AnalyticRecordManager::Instance().PushEvent(record);
        return;
    }
    const auto token = TokenFor(trackingEvent.EventName());
    if (!token)
        return;
    Log::I("", "{0} --- send event: [{1}]", Tag, trackingEvent.EventName());
    AdjustService::Instance().TrackEvent(*token, trackingEvent.Data());
    AnalyticRecordManager::Instance().PushEvent(trackingEvent, AnalyticSender::Adjust);
}
} // namespace Vorn

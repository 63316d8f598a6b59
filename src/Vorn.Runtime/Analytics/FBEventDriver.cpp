/*
 * Hands each flushed event to FBService in the most specific form it supports, then pushes it to
 * AnalyticRecordManager. The form is found by casting to the capability interfaces, spent credits
 * first, then purchase, with a plain app event as the fallback.
 */
#include "Vorn.Runtime/Analytics/FBEventDriver.h"

#include "Vorn.Runtime/Analytics/AnalyticRecordManager.h"
#include "Vorn.Runtime/Analytics/FBPurchaseEvent.h"
#include "Vorn.Runtime/Analytics/FBService.h"
#include "Vorn.Runtime/Analytics/TrackingCapabilities.h"
#include "Vorn.Runtime/Log/Log.h"

namespace Vorn
{
namespace
{
constexpr const char* Tag = "[FB]";
} // namespace

void FBEventDriver::FlushTrackingEvent(const ITrackingEvent& trackingEvent)
{
    const std::string& name = trackingEvent.EventName();
    const int priority = static_cast<int>(trackingEvent.Priority());
    Log::I("", "{0} --- Track FB Event: {1}", Tag, name);
    // An event implementing both interfaces would go out as spent credits alone, because this
    // branch returns first. The event's own parameter map is not passed on, and the record takes
    // the interface and the priority number instead of a sender.
    if (const auto* spent = dynamic_cast<const IFBSpentCreditsEvent*>(&trackingEvent))
    {
        FBService::LogSpendCredits(spent->Value(), spent->ContentID(), spent->ContentType());
        Log::I("", "{0} --- SpendCredits Event: {1} Value: {2} ContentID: {3} ContentType: {4}", Tag, name,
               spent->Value(), spent->ContentID(), spent->ContentType());
        AnalyticRecordManager::Instance().PushEvent(*spent, priority);
        return;
    }
    if (const auto* purchase = dynamic_cast<const IFBPurchaseEvent*>(&trackingEvent))
    {
        FBService::LogPurchase(purchase->Value(), purchase->Currency(), trackingEvent.Data());
        Log::I("", "{0} --- Purchase Event: {1} Value: {2} Currency: {3}", Tag, name, purchase->Value(),
               purchase->Currency());
        AnalyticRecordManager::Instance().PushEvent(trackingEvent, AnalyticSender::Facebook);
        return;
    }
    // A plain event has no value to sum, and a null Data() is passed on as it is.
    FBService::LogEvent(name, std::nullopt, trackingEvent.Data());
    Log::I("", "{0} --- Normal Event: {1}", Tag, name);
    AnalyticRecordManager::Instance().PushEvent(trackingEvent, AnalyticSender::Facebook);
}
} // namespace Vorn

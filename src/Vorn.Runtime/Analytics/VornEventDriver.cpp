/*
 * Passes events, user properties and identifiers on to the VornAnalytics singleton and then logs
 * what was passed. Events and properties are also pushed to AnalyticRecordManager under the Vorn
 * sender; identifiers are not recorded there. The agent receives identifiers unchanged, and
 * masking applies to the log line alone.
 */
#include "Vorn.Runtime/Analytics/VornEventDriver.h"

#include "Engine/SecretText.h"
#include "Vorn.Runtime/Analytics/AnalyticRecordManager.h"
#include "Vorn.Runtime/Analytics/VornAnalytics.h"
#include "Vorn.Runtime/Log/Log.h"

namespace Vorn
{
namespace
{
constexpr const char* Tag = "[Vorn]";
} // namespace

void VornEventDriver::FlushTrackingEvent(const ITrackingEvent& trackingEvent)
{
    VornAnalytics::Instance().LogEvent(trackingEvent.EventName(), trackingEvent.Data(),
                                       trackingEvent.Priority());
    // Only the event's name is logged; its data goes to the agent and, with the event, to the
    // record manager.
    Log::I("", "{0} --- LogEvent: {1}", Tag, trackingEvent.EventName());
    AnalyticRecordManager::Instance().PushEvent(trackingEvent, AnalyticSender::Vorn);
}

void VornEventDriver::SetUserProperty(const std::string& key, const std::string& value)
{
    VornAnalytics::Instance().SetUserProperty(key, value);
    // The key goes along with the value, so that SecretText can decide by both what the log shows.
    // The agent and the record get the value itself.
    Log::I("", "{0} --- SetProperty: {1}:{2}", Tag, key, Engine::SecretText::Value(key, value));
    AnalyticRecordManager::Instance().PushProperty(key, value, AnalyticSender::Vorn);
}

void VornEventDriver::ReportUid(const std::string& uid)
{
    // Raw id to the agent, masked id to the log: a new identifier method here should keep that
    // split.
    VornAnalytics::Instance().SetUid(uid);
    Log::I("", "{0} --- SetUid: {1}", Tag, Engine::SecretText::Mask(uid));
}

void VornEventDriver::ReportDeviceId(const std::string& deviceId)
{
    VornAnalytics::Instance().SetDeviceId(deviceId);
    Log::I("", "{0} --- ReportDeviceId: {1}", Tag, Engine::SecretText::Mask(deviceId));
}

void VornEventDriver::ReportAdjustId(const std::string& adjustId)
{
    VornAnalytics::Instance().SetAdjustId(adjustId);
    Log::I("", "{0} --- SetAdjustId: {1}", Tag, Engine::SecretText::Mask(adjustId));
}

void VornEventDriver::ReportGoogleAdId(const std::string& googleAdId)
{
    // The agent's setter for the Google advertising id is the plain SetAdId; the IDFA has a setter
    // of its own.
    VornAnalytics::Instance().SetAdId(googleAdId);
    Log::I("", "{0} --- SetAdId: {1}", Tag, Engine::SecretText::Mask(googleAdId));
}

void VornEventDriver::ReportAndroidId(const std::string& androidId)
{
    VornAnalytics::Instance().SetAndroidId(androidId);
    Log::I("", "{0} --- ReportAndroidId: {1}", Tag, Engine::SecretText::Mask(androidId));
}

void VornEventDriver::ReportIDFV(const std::string& idfv)
{
    VornAnalytics::Instance().SetIDFV(idfv);
    Log::I("", "{0} --- SetIDFV: {1}", Tag, Engine::SecretText::Mask(idfv));
}

void VornEventDriver::ReportIDFA(const std::string& idfa)
{
    VornAnalytics::Instance().SetIDFA(idfa);
    Log::I("", "{0} --- SetIDFA: {1}", Tag, Engine::SecretText::Mask(idfa));
}
} // namespace Vorn

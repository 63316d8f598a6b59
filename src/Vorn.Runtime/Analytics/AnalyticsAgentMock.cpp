/*
 * Replaces plugin calls with log lines and simulates upload results for development. LogEvent
 * feeds two counters that the header's getters expose, using a random draw to decide whether an
 * event counts as uploaded. Ids go through a masking helper before they are logged.
 */
#include "Vorn.Runtime/Analytics/AnalyticsAgentMock.h"

#include "Engine/SecretText.h"
#include "Vorn.Runtime/Log/Log.h"

namespace Vorn
{
namespace
{
constexpr const char* Tag = "[EDT]";
} // namespace

void AnalyticsAgentMock::Init(const std::string& appId, const std::string&, const std::string& baseUrl,
                              const std::vector<std::string>&, const std::string& vornSDKVersion,
                              std::function<void()> onInitComplete, bool isDebug)
{
    _isDebug = isDebug;
    Log::I("", "{0} --- Init appId:{1} baseUrl:{2} version:{3}", Tag, appId, baseUrl, vornSDKVersion);
    // Runs inside Init on the caller's thread, so whatever the caller does on completion happens
    // before Init returns.
    if (onInitComplete)
        onInitComplete();
}

void AnalyticsAgentMock::SetScreen(const std::string& screenName)
{
    Log::I("", "{0} --- SetScreen: {1}", Tag, screenName);
}

void AnalyticsAgentMock::SetAdId(const std::string& id)
{
    Log::I("", "{0} --- SetAdId: {1}", Tag, Engine::SecretText::Mask(id));
}

void AnalyticsAgentMock::SetUserProperty(const std::string& key, const std::string& value)
{
    // The helper gets the key as well as the value, so how the value is shown can depend on which
    // property it belongs to.
    Log::I("", "{0} --- SetUserProperty: {1}:{2}", Tag, key, Engine::SecretText::Value(key, value));
}

void AnalyticsAgentMock::SetFirebaseId(const std::string& id)
{
    Log::I("", "{0} --- SetFirebaseId: {1}", Tag, Engine::SecretText::Mask(id));
}

void AnalyticsAgentMock::SetAdjustId(const std::string& id)
{
    Log::I("", "{0} --- SetAdjustId: {1}", Tag, Engine::SecretText::Mask(id));
}

void AnalyticsAgentMock::SetDeviceId(const std::string& deviceId)
{
    Log::I("", "{0} --- SetDeviceId: {1}", Tag, Engine::SecretText::Mask(deviceId));
}

void AnalyticsAgentMock::SetUid(const std::string& uid)
{
    Log::I("", "{0} --- SetUid: {1}", Tag, Engine::SecretText::Mask(uid));
}

void AnalyticsAgentMock::SetEnableErrorLog(bool enabled)
{
    _enableErrorLog = enabled;
    Log::I("", "{0} --- SetEnableErrorLog: {1}", Tag, enabled);
}

void AnalyticsAgentMock::LogEvent(const std::string& eventName, const std::string& parameters, int priority)
{
    Log::I("", "{0} --- LogEvent: {1} | {2} | {3}", Tag, eventName, parameters, priority);
    // Raised before the uploaded count, so that count never runs ahead of the total.
    ++_total;
    int draw = 0;
    {
        // The generator changes its state on each draw and is not thread-safe, so concurrent
        // events take turns. The lock covers the draw alone, not the logging or the atomic
        // counters.
        std::lock_guard lock(_randomMutex);
        draw = static_cast<int>(_random() % 10);
    }
    // The draw lies between 0 and 9. A 7 still counts as uploaded and an 8 does not, so 100 events
    // give about 80 uploads, not exactly 80.
    if (draw <= 7)
        ++_uploaded;
}

void AnalyticsAgentMock::ReportEventSuccessRate()
{
    Log::I("", "{0} --- ReportEventSuccessRate", Tag);
}

void AnalyticsAgentMock::InitCallback(const std::string& objectName, const std::string& method)
{
    Log::I("", "{0} --- InitCallback: {1}.{2}", Tag, objectName, method);
}
} // namespace Vorn

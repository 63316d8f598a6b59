/*
 * Passes each agent operation to the Android analytics plugin and keeps plugin exceptions away
 * from the caller. Operations without an answer go through Call, and those with one go through
 * Query, which needs a fallback value. The id, screen and property setters drop empty input before
 * they reach the plugin. Init sets the debug flag that makes both helpers log their calls, so it
 * should run before the other operations.
 */
#include "Vorn.Runtime/Analytics/AnalyticsAgentAndroid.h"

#include "Vorn.Runtime/Analytics/AnalyticsEnvironment.h"
#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"
#include "Vorn.Runtime/Log/Log.h"

#include <exception>

namespace Vorn
{
namespace
{
constexpr const char* Tag = "[VA]";

// Puts a comma before a part only when some text is already there: "a" and "b" give "a,b", and an
// empty list gives "". Empty parts at the front leave no trace, but one in the middle does: "a",
// "", "b" give "a,,b".
std::string Join(const std::vector<std::string>& parts)
{
    std::string joined;
    for (const auto& part : parts)
        joined += (joined.empty() ? "" : ",") + part;
    return joined;
}
} // namespace

// Runs one plugin operation and swallows what it throws, so callers cannot tell success from
// failure. The debug line comes after the operation, so a call that throws leaves only the error
// line.
template <class F> void AnalyticsAgentAndroid::Call(const char* method, F&& call)
{
    try
    {
        call(*AnalyticsPlatform::AgentPlugin());
        if (_isDebug)
            Log::I("", "{0} Android call static :: {1}", Tag, method);
    }
    catch (const std::exception& e)
    {
        Log::E("", "{0}", e.what());
    }
    catch (...)
    {
        // Something thrown that is not a std::exception carries no readable text, so the method
        // name is logged to show where it happened.
        Log::E("", "{0} plugin call {1} failed", Tag, method);
    }
}

// Logs before the call, unlike Call, so the debug line appears even when the query then fails. R
// is deduced from the fallback, which therefore must have the exact result type; typeName is only
// log text.
template <class R, class F>
R AnalyticsAgentAndroid::Query(const char* method, const char* typeName, R fallback, F&& call)
{
    if (_isDebug)
        Log::I("", "{0} Android call static <{1}> :: {2}", Tag, typeName, method);
    try
    {
        return call(*AnalyticsPlatform::AgentPlugin());
    }
    catch (const std::exception& e)
    {
        Log::E("", "{0}", e.what());
    }
    catch (...)
    {
        Log::E("", "{0} plugin call {1} failed", Tag, method);
    }
    return fallback;
}

void AnalyticsAgentAndroid::Init(const std::string& appId, const std::string& deviceInfo,
                                 const std::string& baseUrl, const std::vector<std::string>& uploadIpAddress,
                                 const std::string& vornSDKVersion, std::function<void()> onInitComplete,
                                 bool isDebug)
{
    // Set before the first Call, so that the plugin's own init already shows up in the debug log.
    _isDebug = isDebug;
    Platform::AnalyticsPluginInit init;
    init.appId = appId;
    init.deviceInfo = deviceInfo;
    init.bundleId = AnalyticsEnvironment::BundleId();
    init.isDebug = isDebug;
    init.baseUrl = baseUrl;
    // The plugin takes the address list as a single string, so the parts are joined with commas.
    init.uploadIpAddress = Join(uploadIpAddress);
    init.useWorker = true;
    init.useCronet = false;
    init.sdkVersion = vornSDKVersion;
    Call("init", [&](Platform::IAnalyticsAgentPlugin& plugin) { plugin.Init(init); });
    // Runs on the calling thread before Init returns, and also when the plugin's init threw,
    // because Call has swallowed the exception. Completion therefore means that the start was
    // attempted. The test is needed because calling an empty std::function throws.
    if (onInitComplete)
        onInitComplete();
}

void AnalyticsAgentAndroid::SetScreen(const std::string& screenName)
{
    if (!screenName.empty())
        Call("setScreen", [&](auto& plugin) { plugin.SetScreen(screenName); });
}

void AnalyticsAgentAndroid::SetAdId(const std::string& id)
{
    if (!id.empty())
        Call("setAdId", [&](auto& plugin) { plugin.SetAdId(id); });
}

void AnalyticsAgentAndroid::SetUserProperty(const std::string& key, const std::string& value)
{
    // Both texts must be non-empty, so setting a property to "" does not clear it: the plugin
    // keeps whatever it had.
    if (!key.empty() && !value.empty())
        Call("setUserProperty", [&](auto& plugin) { plugin.SetUserProperty(key, value); });
}

void AnalyticsAgentAndroid::SetFirebaseId(const std::string& id)
{
    if (!id.empty())
        Call("setFirebaseId", [&](auto& plugin) { plugin.SetFirebaseId(id); });
}

void AnalyticsAgentAndroid::SetAdjustId(const std::string& id)
{
    if (!id.empty())
        Call("setAdjustId", [&](auto& plugin) { plugin.SetAdjustId(id); });
}

void AnalyticsAgentAndroid::SetDeviceId(const std::string& deviceId)
{
    if (!deviceId.empty())
        Call("setDeviceId", [&](auto& plugin) { plugin.SetDeviceId(deviceId); });
}

void AnalyticsAgentAndroid::SetUid(const std::string& uid)
{
    if (!uid.empty())
        Call("setUid", [&](auto& plugin) { plugin.SetUid(uid); });
}

bool AnalyticsAgentAndroid::IsDebug()
{
    // Asks the plugin and not the local _isDebug, which only controls logging here. A false can
    // also mean that the query failed.
    return Query("isDebug", "Boolean", false, [](auto& plugin) { return plugin.IsDebug(); });
}

void AnalyticsAgentAndroid::SetEnableErrorLog(bool enabled)
{
    // Stored before the plugin call, so GetEnableErrorLog returns the requested value even if the
    // plugin rejects it.
    _enableErrorLog = enabled;
    Call("setEnableErrorLog", [&](auto& plugin) { plugin.SetEnableErrorLog(enabled); });
}

void AnalyticsAgentAndroid::LogEvent(const std::string& eventName, const std::string& parameters,
                                     int priority)
{
    Call("logEvent", [&](auto& plugin) { plugin.LogEvent(eventName, parameters, priority); });
}

void AnalyticsAgentAndroid::ReportEventSuccessRate()
{
    Call("reportEventRate", [](auto& plugin) { plugin.ReportEventRate(); });
}

void AnalyticsAgentAndroid::SetTch02Value(double value)
{
    Call("setTch02Value", [&](auto& plugin) { plugin.SetTch02Value(value); });
}

void AnalyticsAgentAndroid::InitCallback(const std::string& objectName, const std::string& method)
{
    Call("initCallback",
         [&](auto& plugin)
         {
             // The channel is set first, so a route for messages exists by the time InitCallback
             // names the receiver. Both steps share one Call: if setting the channel throws,
             // InitCallback is skipped.
             plugin.SetMessageChannel(&AnalyticsEnvironment::DeliverNativeMessage);
             plugin.InitCallback(objectName, method);
         });
}

int AnalyticsAgentAndroid::GetEventCountTotal()
{
    // 0 stands both for no events and for a failed query; only the error log tells them apart.
    return Query("getEventCountAll", "Int32", 0, [](auto& plugin) { return plugin.GetEventCountAll(); });
}

int AnalyticsAgentAndroid::GetEventCountUploaded()
{
    return Query("getEventCountUploaded", "Int32", 0,
                 [](auto& plugin) { return plugin.GetEventCountUploaded(); });
}

std::string AnalyticsAgentAndroid::GetAuditSnapshot()
{
    // The fallback is a std::string and not a bare "", because R would otherwise be deduced as
    // const char*.
    return Query("getAuditSnapshot", "String", std::string(),
                 [](auto& plugin) { return plugin.GetAuditSnapshot(); });
}
} // namespace Vorn

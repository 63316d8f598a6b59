/*
 * Sits between the game's tracking calls and the native agent. Init picks the experiment config,
 * turns on the error listener, marks the singleton ready and starts the agent; the screen,
 * identifier and property setters are refused until then. In the other direction, native messages
 * are filtered, parsed and sorted by code, and some become audit events. One non-recursive mutex
 * guards the members, so code here releases it before calling Agent() or any other method that
 * locks it.
 */
#include "Vorn.Runtime/Analytics/VornAnalytics.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Net/UrlRules.h"
#include "Engine/SecretText.h"
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Analytics/AnalyticsAgentAndroid.h"
#include "Vorn.Runtime/Analytics/AnalyticsCode.h"
#include "Vorn.Runtime/Analytics/AnalyticsEnvironment.h"
#include "Vorn.Runtime/Analytics/VornAnalyticsConfigManager.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <atomic>
#include <cctype>
#include <exception>
#include <stdexcept>

namespace Vorn
{
namespace
{
constexpr const char* Tag = "[VA]";
constexpr std::size_t MaxErrorLength = 96;
// Atomic because the setters read it without taking the mutex. Init sets it and Reset clears it.
std::atomic<bool> g_isReady = false;

// The first count characters (code points) of UTF-8 text, never splitting one.
std::string FirstCharacters(const std::string& text, std::size_t count)
{
    std::size_t bytes = 0;
    for (std::size_t characters = 0; bytes < text.size() && characters < count; ++characters)
    {
        // Takes the lead byte, then its continuation bytes, which have the form 10xxxxxx. For
        // "aéb" and a count of 2, bytes goes to 1 and then to 3, so the result is "aé".
        ++bytes;
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
            ++bytes;
    }
    return text.substr(0, bytes);
}

std::size_t CharacterCount(const std::string& text)
{
    std::size_t count = 0;
    // Counts the bytes that start a character, so "é", two bytes long, counts as one.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string TrimStart(const std::string& text)
{
    std::size_t start = 0;
    // The cast matters: std::isspace is undefined for negative values, which a plain char can hold
    // for non-ASCII bytes.
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    return text.substr(start);
}
} // namespace

VornAnalytics& VornAnalytics::Instance()
{
    static VornAnalytics instance;
    return instance;
}

bool VornAnalytics::IsReady()
{
    return g_isReady;
}

// Creates the default Android agent on first use, unless SetAgent has already put another in. The
// reference outlives the lock and is valid until SetAgent or Reset replaces the agent, so fetch it
// anew rather than keep it.
IAnalyticsAgent& VornAnalytics::Agent()
{
    std::lock_guard lock(_mutex);
    if (!_agent)
        _agent = std::make_unique<AnalyticsAgentAndroid>();
    return *_agent;
}

void VornAnalytics::SetAgent(std::unique_ptr<IAnalyticsAgent> agent)
{
    std::lock_guard lock(_mutex);
    _agent = std::move(agent);
}

std::map<std::string, std::string> VornAnalytics::UserProperties() const
{
    // Returns a copy made under the lock, so the caller can walk it while other threads add
    // properties.
    std::lock_guard lock(_mutex);
    return _userProperties;
}

std::string VornAnalytics::ExperimentGroupId() const
{
    std::lock_guard lock(_mutex);
    return _experimentGroupId;
}

bool VornAnalytics::EnableErrorLog() const
{
    std::lock_guard lock(_mutex);
    return _enableErrorLog;
}

void VornAnalytics::SetEnableErrorLog(bool value)
{
    {
        // The lock covers this assignment alone, since RegisterCallbacks and Agent() below lock
        // the same mutex.
        std::lock_guard lock(_mutex);
        _enableErrorLog = value;
    }
    if (value)
    {
        try
        {
            RegisterCallbacks();
        }
        catch (const std::exception& e)
        {
            // A failed registration is reported but not passed on, so the agent still receives the
            // new setting.
            Analytics::LogCrashlytics(e);
        }
    }
    Agent().SetEnableErrorLog(value);
}

void VornAnalytics::RegisterCallbacks()
{
    int previous = 0;
    {
        // The old id is taken and zeroed under the lock, but the listener is removed after it.
        // Enabling the error log again therefore replaces the listener, and messages aren't
        // handled twice.
        std::lock_guard lock(_mutex);
        previous = _callbackId;
        _callbackId = 0;
    }
    if (previous != 0)
        AnalyticsEnvironment::RemoveNativeMessageListener(previous);
    const int id = AnalyticsEnvironment::AddNativeMessageListener([this](const std::string& raw)
                                                                  { OnSDKCallback(raw); });
    {
        std::lock_guard lock(_mutex);
        _callbackId = id;
    }
    Agent().InitCallback("VornCallback", "OnCallback");
}

void VornAnalytics::Init(const std::string& appId, const std::string& deviceInfo,
                         const std::string& firebaseId, const std::string& vornSDKVersion,
                         std::function<void()> onInitComplete, bool isDebug)
{
    Log::I("", "{0} --- Vorn Analytics [{1}] initialing...", Tag, Version);
    // A repeated call ends here: the config isn't read again and onInitComplete isn't called.
    if (IsReady())
        return;
    IAnalyticsAgent& agent = Agent();

    std::string group = "not_set";
    std::string baseUrl;
    std::vector<std::string> uploadIpAddress;
    bool errorLog = true;
    const VornAnalyticsExperimentConfig config = VornAnalyticsConfigManager::GetInitParams();
    group = config.groupId;
    baseUrl = config.baseUrl;
    uploadIpAddress = config.uploadIpAddress;
    errorLog = config.enableErrorLog;
    // The address comes from remote values: events travel encrypted, or only to this machine.
    if (std::string refused; !baseUrl.empty() && !Engine::UrlRules::CheckServerUrl(baseUrl, refused))
    {
        Log::E("", "{0} --- collector {1} refused: {2}; events stay on the device", Tag,
               Engine::UrlRules::ForLog(baseUrl), refused);
        baseUrl.clear();
    }

    if (!firebaseId.empty())
        agent.SetFirebaseId(firebaseId);

    {
        std::lock_guard lock(_mutex);
        _experimentGroupId = group;
        // Zero makes the first audit due at once, as the current time lies far more than five
        // minutes past it.
        _lastReportTime = 0;
    }
    // Comes before agent.Init so that, with the error log on, the listener is already in place for
    // messages sent while the agent starts.
    SetEnableErrorLog(errorLog);
    // Set before the agent starts, so that setters called from onInitComplete pass CheckReady even
    // if the agent runs it during Init.
    g_isReady = true;

    agent.Init(appId, deviceInfo, baseUrl, uploadIpAddress, vornSDKVersion, std::move(onInitComplete),
               isDebug);
    Log::I("", "{0} --- Vorn Analytics [{1}] initialized.", Tag, Version);
    Log::I("", "{0} --- GroupId: {1}", Tag, group);
}

bool VornAnalytics::CheckReady(const char* operation, const std::string& value) const
{
    if (IsReady())
        return true;
    Log::W("", "{0} --- is Not Ready {1}: {2}", Tag, operation, value);
    return false;
}

void VornAnalytics::SetScreen(const std::string& screenName)
{
    // Readiness is tested first, so a call made too early is logged even with an empty name; once
    // ready, an empty name is dropped silently. The identifier setters below follow the same
    // order.
    if (CheckReady("SetScreen", screenName) && !screenName.empty())
        Agent().SetScreen(screenName);
}

void VornAnalytics::SetAdId(const std::string& id)
{
    // Only the masked form goes to the log; the agent gets the full id.
    if (CheckReady("SetAdId", Engine::SecretText::Mask(id)) && !id.empty())
        Agent().SetAdId(id);
}

void VornAnalytics::SetAdjustId(const std::string& id)
{
    if (CheckReady("SetAdjustId", Engine::SecretText::Mask(id)) && !id.empty())
        Agent().SetAdjustId(id);
}

void VornAnalytics::SetDeviceId(const std::string& deviceId)
{
    if (CheckReady("SetDeviceId", Engine::SecretText::Mask(deviceId)) && !deviceId.empty())
        Agent().SetDeviceId(deviceId);
}

void VornAnalytics::SetUid(const std::string& uid)
{
    if (CheckReady("SetUid", Engine::SecretText::Mask(uid)) && !uid.empty())
        Agent().SetUid(uid);
}

void VornAnalytics::SetAndroidId(const std::string& androidId)
{
    // Goes to the agent directly as a user property, because there is no dedicated agent call used
    // for it here. This skips the log line that SetUserProperty would write.
    if (CheckReady("SetAndroidId", Engine::SecretText::Mask(androidId)) && !androidId.empty())
        Agent().SetUserProperty("android_id", androidId);
}

void VornAnalytics::SetIDFV(const std::string& idfv)
{
    if (CheckReady("SetIDFV", Engine::SecretText::Mask(idfv)) && !idfv.empty())
        Agent().SetUserProperty("idfv", idfv);
}

void VornAnalytics::SetIDFA(const std::string& idfa)
{
    if (CheckReady("SetIDFA", Engine::SecretText::Mask(idfa)) && !idfa.empty())
        Agent().SetUserProperty("idfa", idfa);
}

void VornAnalytics::SetUserProperty(const std::string& key, const std::string& value)
{
    // The text for the log is prepared separately, so the agent below still receives the unaltered
    // value.
    const std::string shown = Engine::SecretText::Value(key, value);
    if (!IsReady())
    {
        Log::W("", "{0} --- is Not Ready SetUserProperty: [{1}, {2}] failed", Tag, key, shown);
        return;
    }
    if (key.empty() || value.empty())
        return;
    Log::I("", "{0}  --- SetUserProperty: [{1}, {2}]", Tag, key, shown);
    Agent().SetUserProperty(key, value);
}

// Has no readiness check, so events are handed to the agent even before Init. Null, non-object or
// empty data is sent as an empty parameter string.
void VornAnalytics::LogEvent(const std::string& eventName, const EventData* data, EventPriority priority)
{
    std::string parameters;
    if (data && data->is_object() && !data->empty())
    {
        try
        {
            parameters = EventDataUtil::ToJson(*data);
        }
        catch (const std::exception& e)
        {
            Log::E("", "{0}", e.what());
            // Data that can't be serialised costs the event its parameters, not its delivery.
            parameters.clear();
        }
    }
    // Unknown is replaced by the default, 10; other priorities go out as their enumeration number.
    const int number = priority == EventPriority::Unknown ? EventPriorityDefault : static_cast<int>(priority);
    Log::I("", "{0} --- LogEvent VornAnalytics:{1} | raw: {2} | priority: {3}", Tag, eventName, parameters,
           number);
    Agent().LogEvent(eventName, parameters, number);
}

void VornAnalytics::ReportEventSuccessRate()
{
    Agent().ReportEventSuccessRate();
}

void VornAnalytics::CacheUserProperty(const std::string& key, const std::string& value)
{
    // Only remembers the value for UserProperties(); nothing is sent to the agent.
    std::lock_guard lock(_mutex);
    _userProperties[key] = value;
}

void VornAnalytics::OnSDKCallback(const std::string& raw)
{
    if (raw.empty())
        return;
    // A plain text search that drops messages without the quoted action name before any parsing is
    // done. It matches the name anywhere in the text, not in a particular field.
    if (raw.find(std::string("\"") + ActionName + "\"") == std::string::npos)
        return;
    ParseJsonAndSendEvent(raw);
}

void VornAnalytics::ParseJsonAndSendEvent(const std::string& json)
{
    Log::I("", "{0} ------ ParseWithJson: json:\n{1}", Tag, json);
    const nlohmann::json parsed = Engine::ParseJsonInput(json, "the agent's answer");
    if (parsed.is_discarded() || !parsed.is_object())
    {
        // When parsing fails, the message is cut out by hand: everything after the marker, closing
        // characters included. A broken text ending in "msg":"disk full gives "JsonEX:disk full",
        // which is reported under code -1.
        static const std::string marker = "\"msg\":\"";
        const std::size_t at = json.find(marker);
        const std::string info = at == std::string::npos ? json : json.substr(at + marker.size());
        const std::string text = "JsonEX:" + info;
        Analytics::LogCrashlytics(json, false);
        Analytics::LogCrashlytics(text, true);
        ReportWithCodeAndInfo(-1, text);
        return;
    }
    const auto data = parsed.find("data");
    if (data == parsed.end() || !data->is_object())
        return;
    // Both fields must have the expected type; otherwise the message is dropped without a report.
    const auto code = data->find("code");
    const auto msg = data->find("msg");
    if (code == data->end() || !code->is_number_integer() || msg == data->end() || !msg->is_string())
        return;
    ReportWithCodeAndInfo(code->get<int>(), msg->get<std::string>());
}

void VornAnalytics::ReportWithCodeAndInfo(int code, const std::string& info)
{
    // Offline, the message is dropped, and the audit check below is skipped as well.
    if (!AnalyticsEnvironment::IsNetAvailable())
        return;
    // Audits have no timer of their own: they are checked whenever a message reaches this point.
    ReportAudit();
    // A code without a name shows its number, as the enumeration's text form does.
    const char* name = AnalyticsCodeName(code);
    Log::I("", "{0} ------ Get Code And Info: code:{1}[{2}]  \tinfo:{3}", Tag, code,
           name ? std::string(name) : std::to_string(code), info);
    switch (code)
    {
    case static_cast<int>(AnalyticsCode::UPLOAD_FAIL):
    {
        // Both counts are read before locking, because Agent() takes the same mutex.
        const int total = Agent().GetEventCountTotal();
        const int uploaded = Agent().GetEventCountUploaded();
        bool report = false;
        {
            std::lock_guard lock(_mutex);
            // Needs at least 50 events, which also keeps the division away from zero, and a
            // success rate of 60% or less: 60 of 100 reports, 61 of 100 does not. At most five
            // such reports go out until Reset clears the counter.
            report = total >= 50 && static_cast<double>(uploaded) / total <= 0.6 &&
                     _reportUploadFailCount < MaxReportsPerProcess;
            if (report)
                ++_reportUploadFailCount;
        }
        // Sent after the lock is released, since ReportDevAuditEvent reads the group id under the
        // same mutex.
        if (report)
            ReportDevAuditEvent(code, info, "");
        break;
    }
    case static_cast<int>(AnalyticsCode::ENGINE_INTERNAL_ERROR):
        ReportDevAuditEvent(code, info, "engine");
        break;
    case static_cast<int>(AnalyticsCode::ERROR_LOAD_MARK):
    {
        bool report = false;
        {
            std::lock_guard lock(_mutex);
            // Has its own counter with the same limit of five, so upload failures don't use up
            // these reports.
            report = _reportRuntimeExceptionTimes < MaxReportsPerProcess;
            if (report)
                ++_reportRuntimeExceptionTimes;
        }
        if (report)
            ReportDevAuditEvent(code, info, "");
        break;
    }
    case static_cast<int>(AnalyticsCode::EVENT_LOOKUP):
        ReportDevAuditEvent(code, info, "va_dns");
        break;
    case static_cast<int>(AnalyticsCode::EVENT_SESSION_ACTIVE):
        ReportDevAuditEvent(code, info, "session_active");
        break;
    default:
        break;
    }
}

void VornAnalytics::ReportAudit()
{
    const int64_t now = WallClock::NowMilliseconds();
    {
        std::lock_guard lock(_mutex);
        // The interval is 300000 ms, so a message 299999 ms after the last audit is still too
        // early.
        if (now - _lastReportTime < AuditIntervalMs)
            return;
    }
    const std::string snapshot = Agent().GetAuditSnapshot();
    if (!snapshot.empty())
    {
        // With exceptions turned off, broken JSON yields a discarded value, which fails the object
        // test below.
        const EventData parsed = EventData::parse(snapshot, nullptr, false);
        if (parsed.is_object())
            ReportDevAuditEvent(0, "", "analytics_audit", parsed);
        else
            Log::W("", "{0} --- audit snapshot is not a JSON object, skipped", Tag);
    }
    std::lock_guard lock(_mutex);
    // Stored even when the snapshot was empty or unusable, so the next attempt also waits the full
    // interval.
    _lastReportTime = now;
}

void VornAnalytics::ReportDevAuditEvent(int code, const std::string& errorInfo, const std::string& category,
                                        const EventData& extra)
{
    const char* name = AnalyticsCodeName(code);
    std::string itemName = name ? name : std::to_string(code);
    if (itemName.empty())
        itemName = "ErrorCode:" + std::to_string(code);

    std::string err = errorInfo.empty() ? std::string("Empty") : errorInfo;
    // Leading spaces are trimmed only when the text is over 96 characters. With 100 characters,
    // ten of them leading spaces, the remaining 90 are kept whole.
    if (CharacterCount(err) > MaxErrorLength)
        err = FirstCharacters(TrimStart(err), MaxErrorLength);

    EventData data = EventData::object();
    data["item_name"] = itemName;
    data["country"] = AnalyticsEnvironment::CountryCode();
    data["network"] = AnalyticsEnvironment::InternetReachability();
    data["exp"] = ExperimentGroupId();
    if (!category.empty())
        data["item_category"] = category;
    data["err"] = err;
    EventDataUtil::MergeInto(data, extra);
    Analytics::LogDevAudit(data);
}

void VornAnalytics::Reset()
{
    int callbackId = 0;
    {
        std::lock_guard lock(_mutex);
        _agent.reset();
        _userProperties.clear();
        _enableErrorLog = false;
        _experimentGroupId.clear();
        _lastReportTime = 0;
        _reportUploadFailCount = 0;
        _reportRuntimeExceptionTimes = 0;
        // The id is taken under the lock and the listener removed after it, as in
        // RegisterCallbacks.
        callbackId = _callbackId;
        _callbackId = 0;
    }
    if (callbackId != 0)
        AnalyticsEnvironment::RemoveNativeMessageListener(callbackId);
    g_isReady = false;
}
} // namespace Vorn

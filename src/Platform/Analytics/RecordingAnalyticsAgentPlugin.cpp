/*
 * Stands in for an analytics plugin by passing calls to a recorder and answering queries with
 * values set beforehand. The plugin methods go through Record, which can be told by ThrowOn to
 * fail for chosen names. SetCounts and SetAuditSnapshot set what the getters return, and
 * SendMessage plays the plugin's side of the message channel. _mutex guards this shared state.
 */
#include "Platform/Analytics/RecordingAnalyticsAgentPlugin.h"

#include <stdexcept>

namespace Platform
{
namespace
{
using Json = nlohmann::ordered_json;
} // namespace

// Throws before recording, so a call that was made to fail leaves no entry. The lock is released
// before the recorder is called.
void RecordingAnalyticsAgentPlugin::Record(const char* method, Json args)
{
    {
        std::lock_guard lock(_mutex);
        if (_throwing.count(method))
            throw std::runtime_error(std::string("plugin failed in ") + method);
    }
    _recorder->Record("agent", method, std::move(args));
}

void RecordingAnalyticsAgentPlugin::SetMessageChannel(MessageChannel channel)
{
    std::lock_guard lock(_mutex);
    _channel = std::move(channel);
}

void RecordingAnalyticsAgentPlugin::Init(const AnalyticsPluginInit& init)
{
    // Recorded first: if ThrowOn names "Init", the exception leaves _init, and so LastInit,
    // unchanged.
    Record("Init", Json{{"appId", init.appId},
                        {"deviceInfo", init.deviceInfo},
                        {"bundleId", init.bundleId},
                        {"isDebug", init.isDebug},
                        {"baseUrl", init.baseUrl},
                        {"uploadIpAddress", init.uploadIpAddress},
                        {"useWorker", init.useWorker},
                        {"useCronet", init.useCronet},
                        {"sdkVersion", init.sdkVersion}});
    std::lock_guard lock(_mutex);
    _init = init;
}

bool RecordingAnalyticsAgentPlugin::IsDebug()
{
    // Record takes _mutex itself, so the lock here is taken only after it has returned.
    Record("IsDebug", Json::object());
    std::lock_guard lock(_mutex);
    return _init.isDebug;
}

void RecordingAnalyticsAgentPlugin::LogEvent(const std::string& eventName, const std::string& parameters,
                                             int priority)
{
    Record("LogEvent", Json{{"name", eventName}, {"parameters", parameters}, {"priority", priority}});
}

void RecordingAnalyticsAgentPlugin::InitCallback(const std::string& objectName, const std::string& method)
{
    Record("InitCallback", Json{{"object", objectName}, {"method", method}});
    std::lock_guard lock(_mutex);
    _object = objectName;
    _method = method;
}

int RecordingAnalyticsAgentPlugin::GetEventCountAll()
{
    Record("GetEventCountAll", Json::object());
    std::lock_guard lock(_mutex);
    return _total;
}

int RecordingAnalyticsAgentPlugin::GetEventCountUploaded()
{
    Record("GetEventCountUploaded", Json::object());
    std::lock_guard lock(_mutex);
    return _uploaded;
}

std::string RecordingAnalyticsAgentPlugin::GetAuditSnapshot()
{
    Record("GetAuditSnapshot", Json::object());
    std::lock_guard lock(_mutex);
    return _snapshot;
}

// LogEvent does not change these counts; the getters return exactly what was last set here.
void RecordingAnalyticsAgentPlugin::SetCounts(int total, int uploaded)
{
    std::lock_guard lock(_mutex);
    _total = total;
    _uploaded = uploaded;
}

void RecordingAnalyticsAgentPlugin::SetAuditSnapshot(std::string snapshot)
{
    std::lock_guard lock(_mutex);
    _snapshot = std::move(snapshot);
}

// The name must match the text passed to Record, including case: "LogEvent" makes LogEvent throw,
// "logEvent" does not.
void RecordingAnalyticsAgentPlugin::ThrowOn(const std::string& method)
{
    std::lock_guard lock(_mutex);
    _throwing.insert(method);
}

// Returns false without sending until a channel is set and InitCallback has given a non-empty
// object name. The channel is called on a copy without the lock, so the receiver may call the
// plugin again; an exception from it reaches the caller.
bool RecordingAnalyticsAgentPlugin::SendMessage(const std::string& message)
{
    MessageChannel channel;
    std::string object, method;
    {
        std::lock_guard lock(_mutex);
        if (!_channel || _object.empty())
            return false;
        channel = _channel;
        object = _object;
        method = _method;
    }
    channel(object, method, message);
    return true;
}

AnalyticsPluginInit RecordingAnalyticsAgentPlugin::LastInit() const
{
    std::lock_guard lock(_mutex);
    return _init;
}
} // namespace Platform

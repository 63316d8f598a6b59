#include "Platform/Analytics/RecordingCloudAnalytics.h"

#include <stdexcept>

namespace Platform
{
namespace
{
using Json = nlohmann::ordered_json;
constexpr const char* Service = "cloud";
} // namespace

void RecordingCloudAnalytics::SetAnalyticsCollectionEnabled(bool enabled)
{
    _recorder->Record(Service, "SetAnalyticsCollectionEnabled", Json{{"enabled", enabled}});
}

void RecordingCloudAnalytics::SetSessionTimeoutDuration(int64_t seconds)
{
    _recorder->Record(Service, "SetSessionTimeoutDuration", Json{{"seconds", seconds}});
}

void RecordingCloudAnalytics::LogEvent(const std::string& name,
                                       const std::vector<CloudAnalyticsParameter>* parameters)
{
    {
        std::lock_guard lock(_mutex);
        if (_failing.count(name))
            throw std::runtime_error("cloud analytics refused " + name);
    }
    Json args{{"name", name}};
    if (parameters)
    {
        Json params = Json::object();
        for (const auto& parameter : *parameters)
            std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
        args["params"] = std::move(params);
    }
    _recorder->Record(Service, "LogEvent", std::move(args));
}

void RecordingCloudAnalytics::SetUserProperty(const std::string& name, const std::string& value)
{
    _recorder->Record(Service, "SetUserProperty", Json{{"name", name}, {"value", value}});
}

void RecordingCloudAnalytics::SetUserId(const std::string& userId)
{
    _recorder->Record(Service, "SetUserId", Json{{"userId", userId}});
}

void RecordingCloudAnalytics::SetConsent(const ConsentMap& consent)
{
    Json args = Json::object();
    for (const auto& [type, status] : consent)
        args[ToString(type)] = ToString(status);
    _recorder->Record(Service, "SetConsent", std::move(args));
}

void RecordingCloudAnalytics::FailOn(const std::string& eventName)
{
    std::lock_guard lock(_mutex);
    _failing.insert(eventName);
}
} // namespace Platform

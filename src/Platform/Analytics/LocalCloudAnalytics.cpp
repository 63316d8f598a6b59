/*
 * Turns each analytics call into one JSON line: Call creates the object with the method's name,
 * the method adds its arguments, and _file appends it. No settings are held between calls, so the
 * collection switch and the session timeout are recorded but do not change what later calls write.
 */
#include "Platform/Analytics/LocalCloudAnalytics.h"

#include <nlohmann/json.hpp>

namespace Platform
{
namespace
{
using Json = nlohmann::ordered_json;

Json Call(const char* call)
{
    Json line = Json::object();
    line["call"] = call;
    return line;
}
} // namespace

LocalCloudAnalytics::LocalCloudAnalytics(const std::filesystem::path& folder)
    : _file(folder / "cloud_analytics.jsonl")
{
}

void LocalCloudAnalytics::SetAnalyticsCollectionEnabled(bool enabled)
{
    Json line = Call("setAnalyticsCollectionEnabled");
    line["enabled"] = enabled;
    _file.Append(line);
}

void LocalCloudAnalytics::SetSessionTimeoutDuration(int64_t seconds)
{
    Json line = Call("setSessionTimeoutDuration");
    line["seconds"] = seconds;
    _file.Append(line);
}

void LocalCloudAnalytics::LogEvent(const std::string& name,
                                   const std::vector<CloudAnalyticsParameter>* parameters)
{
    Json line = Call("logEvent");
    line["name"] = name;
    // A null pointer leaves "params" out, while an empty list gives "params": {}. If two
    // parameters share a name, the later value wins.
    if (parameters)
    {
        Json params = Json::object();
        for (const auto& parameter : *parameters)
            std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
        line["params"] = std::move(params);
    }
    _file.Append(line);
}

void LocalCloudAnalytics::SetUserProperty(const std::string& name, const std::string& value)
{
    Json line = Call("setUserProperty");
    line["name"] = name;
    line["value"] = value;
    _file.Append(line);
}

void LocalCloudAnalytics::SetUserId(const std::string& userId)
{
    Json line = Call("setUserId");
    line["userId"] = userId;
    _file.Append(line);
}

void LocalCloudAnalytics::SetConsent(const ConsentMap& consent)
{
    Json line = Call("setConsent");
    // Each consent type becomes a key of its own, for example "AdStorage": "Granted"; types that
    // are not in the map are left out.
    for (const auto& [type, status] : consent)
        line[ToString(type)] = ToString(status);
    _file.Append(line);
}

const char* ToString(EConsentType type)
{
    switch (type)
    {
    case EConsentType::AdStorage:
        return "AdStorage";
    case EConsentType::AnalyticsStorage:
        return "AnalyticsStorage";
    case EConsentType::AdUserData:
        return "AdUserData";
    case EConsentType::AdPersonalization:
        return "AdPersonalization";
    }
    // Reached only by a value outside the four cases above.
    return "AdStorage";
}

const char* ToString(EConsentStatus status)
{
    // Every status other than Granted is written as Denied.
    return status == EConsentStatus::Granted ? "Granted" : "Denied";
}
} // namespace Platform

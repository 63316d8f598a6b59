/*
 * Records app events and purchases as JSON lines and reports itself ready within Init, without
 * waiting for anything.
 */
#include "Platform/Analytics/LocalSocialKit.h"

#include <nlohmann/json.hpp>

namespace Platform
{
namespace
{
using Json = nlohmann::ordered_json;
} // namespace

LocalSocialKit::LocalSocialKit(const std::filesystem::path& folder) : _file(folder / "social_kit.jsonl") {}

void LocalSocialKit::Init(std::function<void()> onInitialized, std::function<void(bool)>)
{
    // Set before the callback, so that code in onInitialized already sees IsInitialized return
    // true. The callback runs on the caller's thread, before Init returns.
    _initialized = true;
    _file.Append(Json{{"call", "init"}});
    if (onInitialized)
        onInitialized();
}

void LocalSocialKit::ActivateApp()
{
    _file.Append(Json{{"call", "activateApp"}});
}

void LocalSocialKit::SetAdvertiserIDCollectionEnabled(bool enabled)
{
    _file.Append(Json{{"call", "setAdvertiserIDCollectionEnabled"}, {"enabled", enabled}});
}

void LocalSocialKit::SetAutoLogAppEventsEnabled(bool enabled)
{
    _file.Append(Json{{"call", "setAutoLogAppEventsEnabled"}, {"enabled", enabled}});
}

void LocalSocialKit::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                 const Json* parameters)
{
    Json line{{"call", "logAppEvent"}, {"name", name}};
    // Tests whether a value was given, so 0 is still written.
    if (valueToSum)
        line["valueToSum"] = *valueToSum;
    // The parameters are copied into the line, so the caller's object is needed only during this
    // call.
    if (parameters)
        line["params"] = *parameters;
    _file.Append(line);
}

void LocalSocialKit::LogPurchase(float value, const std::string& currency, const Json* parameters)
{
    Json line{{"call", "logPurchase"}, {"value", value}, {"currency", currency}};
    if (parameters)
        line["params"] = *parameters;
    _file.Append(line);
}
} // namespace Platform

/*
 * Reads the remote values, parses those that mention an A/B key and keeps the results in one list
 * behind a mutex. Init replaces that list as a whole and then sends each entry to analytics.
 * Params hands out a copy, so callers can use it without the lock.
 */
#include "Vorn.Runtime/RemoteConfig/ABTestManager.h"

#include "Engine/Debug.h"
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Analytics/VornAnalytics.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigPlatform.h"

#include <exception>
#include <mutex>
#include <string>

namespace Vorn
{
namespace
{
std::mutex gMutex;
std::vector<ABParamData> gParams;

void Collect()
{
    Log::I("[AB] --- <color=#88ff00>ABTest Init</color>");
    std::vector<ABParamData> params;
    auto service = RemoteConfigPlatform::Service();
    std::vector<std::string> keys = service->Keys();
    Log::I("", "[AB] --- remoteConfig Counts: {0}", keys.size());
    for (const std::string& key : keys)
    {
        std::string text = service->GetValue(key).text;
        // Keeps ordinary values away from Parse, which sends text that is not JSON to crash
        // reporting.
        if (text.empty() || text.find("vorn_ab_") == std::string::npos)
            continue;
        if (auto param = ABParamData::Parse(text))
            params.push_back(std::move(*param));
    }
    {
        // Locked only for the swap: analytics and logging run afterwards from the local list. A
        // failure before this point leaves the previous list in place.
        std::lock_guard lock(gMutex);
        gParams = params;
    }
    for (const ABParamData& param : params)
    {
        VornAnalytics::Instance().SetUserProperty(param.id, param.group);
        Log::I("[AB] --- Add AB Param " + param.ToString());
    }
}
} // namespace

void ABTestManager::Init()
{
    try
    {
        Collect();
    }
    catch (const std::exception& e)
    {
        Analytics::LogCrashlytics(e);
        Engine::Debug::LogError(std::string("[AB] ") + e.what());
    }
}

void ABTestManager::TestConfig(std::string_view json)
{
    // Skips the text check made in Collect and leaves gParams alone.
    std::optional<ABParamData> param = ABParamData::Parse(json);
    if (!param)
    {
        Log::E("Could not parse config: " + std::string(json));
        return;
    }
    if (param->group.empty())
        return;
    Log::I("ID: <color=#88ff00>" + param->id + "</color>");
    Log::I("Group: <color=#88ff00>" + param->group + "</color>");
    Log::I("Value: <color=#88ff00>" + param->value + "</color>");
}
std::vector<ABParamData> ABTestManager::Params()
{
    std::lock_guard lock(gMutex);
    return gParams;
}
} // namespace Vorn

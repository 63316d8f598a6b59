/*
 * Decides which analytics experiment this device runs with. A usable, enabled remote config wins;
 * otherwise the packaged defaults are used, with a built-in group behind them. The chosen group id
 * is saved to preferences, so that a device which drew a random group can find it again at the
 * next start.
 */
#include "Vorn.Runtime/Analytics/VornAnalyticsConfigManager.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/JsonInput.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Vorn.Runtime/Analytics/AnalyticsEnvironment.h"
#include "Vorn.Runtime/Analytics/CloudPlatformState.h"
#include "Vorn.Runtime/Log/Log.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Vorn
{
namespace
{
// Used when the packaged default is missing or broken: group "B" keeping events on the device.
constexpr const char* FallbackDefaultJson =
    R"({"enable":true,"experiments":[{"groupId":"B","baseUrl":"","uploadIpAddress":[],"enableErrorLog":false}]})";

// Guards the two caches below. It isn't recursive, so it must not be held when calling
// DefaultData() or the group id methods.
std::mutex g_mutex;
std::optional<VornAnalyticsExperimentData> g_defaultData;
std::string g_localGroupId;

std::string ReadPackagedDefault()
{
    const std::filesystem::path file =
        std::filesystem::path(Engine::Application::AssetsPath()) / "Vorn" / "vorn_analytics_exp.json";
    std::ifstream in(file);
    if (!in)
        return "";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

std::optional<VornAnalyticsExperimentData> VornAnalyticsConfigManager::Parse(const std::string& json)
{
    if (json.empty())
        return std::nullopt;
    const nlohmann::json parsed = Engine::ParseJsonInput(json, "the analytics experiment");
    if (parsed.is_discarded() || !parsed.is_object())
        return std::nullopt;
    return parsed.get<VornAnalyticsExperimentData>();
}

// Loads the defaults once and returns a reference into the cache, which is valid until ResetCache.
const VornAnalyticsExperimentData& VornAnalyticsConfigManager::DefaultData()
{
    std::lock_guard lock(g_mutex);
    if (!g_defaultData)
    {
        g_defaultData = Parse(ReadPackagedDefault());
        // A file that parses but lists no experiments counts as missing too.
        if (!g_defaultData || g_defaultData->experiments.empty())
        {
            Log::W("", "{0} --- packaged default experiments missing, using the built-in group", Tag);
            g_defaultData = Parse(FallbackDefaultJson);
        }
    }
    return *g_defaultData;
}

std::optional<VornAnalyticsExperimentConfig> VornAnalyticsConfigManager::GetDefaultVornAnalyticsExpConfig()
{
    const std::string stored = GetLocalExperimentGroupId();
    // A random group is drawn only while no id is stored; afterwards the lookup goes by the stored
    // id.
    if (stored.empty())
        return DefaultData().GetRandomConfig();
    return DefaultData().GetConfig(stored);
}

VornAnalyticsExperimentConfig VornAnalyticsConfigManager::GetInitParams()
{
    std::string json;
    // Until Firebase is initialised json stays empty, Parse returns nothing, and the defaults are
    // used.
    if (CloudPlatformState::IsFirebaseInitialized())
        json = AnalyticsEnvironment::RemoteString(KEY_VORN_ANALYTICS_EXP).value_or("");

    std::optional<VornAnalyticsExperimentConfig> config;
    const auto remote = Parse(json);
    if (!remote)
    {
        config = GetDefaultVornAnalyticsExpConfig();
    }
    else if (!remote->enable)
    {
        Log::W("", "{0} --- #2.2 Analytics EXP Disabled -> using DefaultData", Tag);
        config = DefaultData().GetFirstConfig();
    }
    else
    {
        config = remote->GetFirstConfig();
    }
    // Catches a choice that gave no config. If an earlier remote config stored group "C" and the
    // defaults yield nothing for "C", the first default is taken.
    if (!config)
        config = DefaultData().GetFirstConfig();
    if (!config)
        config = VornAnalyticsExperimentConfig{"B", "", {}, false};

    // Saves remote groups as well as drawn ones, so a later start without remote config looks for
    // the same group.
    SetLocalExperimentGroupId(config->groupId);
    return *config;
}

std::string VornAnalyticsConfigManager::GetLocalExperimentGroupId()
{
    std::lock_guard lock(g_mutex);
    // An empty cache means not loaded, so the store is read again on each call until an id exists.
    if (g_localGroupId.empty())
        g_localGroupId = Engine::PreferenceStore::Default().GetString(LocalExperimentGroupIdKey, "");
    return g_localGroupId;
}

void VornAnalyticsConfigManager::SetLocalExperimentGroupId(const std::string& groupId)
{
    {
        std::lock_guard lock(g_mutex);
        g_localGroupId = groupId;
    }
    auto& preferences = Engine::PreferenceStore::Default();
    preferences.SetString(LocalExperimentGroupIdKey, groupId);
    preferences.Flush();
}

void VornAnalyticsConfigManager::ResetCache()
{
    // Clears only the memory copies; the stored group id remains and is read again on the next
    // request.
    std::lock_guard lock(g_mutex);
    g_defaultData.reset();
    g_localGroupId.clear();
}
} // namespace Vorn

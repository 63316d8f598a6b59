/*
 * Answers the analytics pipeline's questions about identifiers, settings, connectivity and remote
 * values, and forwards native messages and delayed calls to their hosts. Most getters go straight
 * to ZEBConfig or VornSettings on each call and keep nothing here. The reachability override and
 * the remote configuration pointer are the shared state, guarded by one mutex that is held just
 * long enough to read or replace them. Listener and delayed-call ids use 0 for "nothing
 * registered", so callers can hand back whatever id they received.
 */
#include "Vorn.Runtime/Analytics/AnalyticsEnvironment.h"

#include "Vorn.Runtime/Analytics/AbstractEventDriver.h"
#include "Vorn.Runtime/Identity/DeviceInfoData.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigManager.h"
#include "Vorn.Runtime/Settings/VornSettings.h"
#include "Vorn.Runtime/Utils/CoroutineHelper.h"
#include "Vorn.Runtime/Utils/NetworkUtil.h"
#include "Vorn.Runtime/Utils/VornSDKCallback.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Vorn
{
namespace
{
struct EnvironmentState
{
    // Guards both fields below. It is not recursive, so code that holds it must not call back into
    // a method that locks it.
    std::mutex mutex;
    std::optional<std::string> reachability;
    // Borrowed, not owned: this class never deletes it, and null means no remote configuration is
    // in place.
    const RemoteConfigManager* remoteConfig = nullptr;
};

EnvironmentState& State()
{
    // Built on first call, and C++ makes that initialisation thread-safe, so callers do not depend
    // on the start order of other globals.
    static EnvironmentState state;
    return state;
}

} // namespace

std::string AnalyticsEnvironment::Uid()
{
    return ZEBConfig::ZEB_UID();
}

std::string AnalyticsEnvironment::DeviceId()
{
    return ZEBConfig::ZEB_DEVICE_ID();
}

std::string AnalyticsEnvironment::AppId()
{
    return ZEBConfig::ZEB_X_APP_ID();
}

std::string AnalyticsEnvironment::CountryCode()
{
    return ZEBConfig::GetCountryCode();
}

std::string AnalyticsEnvironment::FirstOpenTimeMs()
{
    return ZEBConfig::FIRST_OPEN_TIME();
}

std::string AnalyticsEnvironment::DeviceInfoHeader()
{
    return DeviceInfoData().ToString();
}

std::string AnalyticsEnvironment::BundleId()
{
    return ZEBConfig::ZEB_APP_PACKAGE_NAME();
}

int AnalyticsEnvironment::LevelEndSuccessNum()
{
    return VornSettings::Instance().AnalyticsSetting.levelEndSuccessNum;
}

std::vector<AnalyticsEnvironment::AdjustEventToken> AnalyticsEnvironment::AdjustEventList()
{
    std::vector<AdjustEventToken> tokens;
    for (const auto& entry : VornSettings::Instance().AnalyticsSetting.adjustEventList)
        tokens.push_back({entry.EventName, entry.AndroidToken});
    return tokens;
}

std::size_t AnalyticsEnvironment::AnalyticsBufferCapacity()
{
    const int32_t capacity = VornSettings::Instance().AnalyticsSetting.eventBufferCapacity;
    // Zero and negative settings fall back to the driver default. The test comes before the cast
    // because -1 as a size_t would become an enormous capacity; a setting of 1 is the smallest one
    // honoured.
    return capacity >= 1 ? static_cast<std::size_t>(capacity) : AbstractEventDriver::DefaultBufferCapacity;
}

std::string AnalyticsEnvironment::InternetReachability()
{
    {
        // The inner block ends the lock before the network query below, so a slow query does not
        // hold up other users of the state.
        std::lock_guard lock(State().mutex);
        if (State().reachability)
            return *State().reachability;
    }
    // The engine tells reachable from not, not the kind of network.
    return NetworkUtil::IsNetAvailable() ? "ReachableViaLocalAreaNetwork" : "NotReachable";
}

bool AnalyticsEnvironment::IsNetAvailable()
{
    // Goes through InternetReachability, so an override counts here too: any text other than
    // "NotReachable", even an unknown name, reads as available.
    return InternetReachability() != "NotReachable";
}

void AnalyticsEnvironment::SetReachabilityOverride(std::optional<std::string> reachability)
{
    std::lock_guard lock(State().mutex);
    State().reachability = std::move(reachability);
}

std::optional<std::string> AnalyticsEnvironment::RemoteString(const std::string& key)
{
    const RemoteConfigManager* manager;
    {
        // Copies just the pointer under the lock; the lookup itself runs unlocked and cannot block
        // SetRemoteConfigManager.
        std::lock_guard lock(State().mutex);
        manager = State().remoteConfig;
    }
    VornConfigValue value;
    if (!manager || !manager->TryGetRemoteData(key, value))
        return std::nullopt;
    return value.Value;
}

void AnalyticsEnvironment::SetRemoteConfigManager(const RemoteConfigManager* manager)
{
    std::lock_guard lock(State().mutex);
    State().remoteConfig = manager;
}

void AnalyticsEnvironment::DeliverNativeMessage(const std::string& objectName, const std::string&,
                                                const std::string& message)
{
    // Plugins answer on their own threads; the host hears them on the main thread.
    if (objectName == VornSDKCallback::ObjectName)
        VornSDKCallback::Post(message);
}

int AnalyticsEnvironment::AddNativeMessageListener(std::function<void(const std::string&)> listener)
{
    VornSDKCallback* host = VornSDKCallback::Instance();
    // Without a host the listener is dropped and 0 comes back, which RemoveNativeMessageListener
    // ignores.
    return host ? host->AddCallback(std::move(listener)) : 0;
}

void AnalyticsEnvironment::RemoveNativeMessageListener(int id)
{
    if (id == 0)
        return;
    if (VornSDKCallback* host = VornSDKCallback::Instance())
        host->RemoveCallback(id);
}

uint64_t AnalyticsEnvironment::StartDelayed(double seconds, bool realTime, std::function<void()> callback)
{
    CoroutineHelper* host = CoroutineHelper::Instance();
    if (!host)
    {
        Log::E("", "[YOT][VA] --- no routine host: a delayed call is lost");
        return 0;
    }
    // Negative delays become zero, so -2.5 waits 0 seconds.
    const float wait = static_cast<float>(std::max(0.0, seconds));
    const Engine::RoutineHandle handle =
        realTime ? host->StartDelayed(Engine::WaitForSecondsRealtime{wait}, std::move(callback))
                 : host->StartDelayed(Engine::WaitForSeconds{wait}, std::move(callback));
    return static_cast<uint64_t>(handle.Id());
}

void AnalyticsEnvironment::StopDelayed(uint64_t id)
{
    if (id == 0)
        return;
    // The cast reverses the one in StartDelayed, so the host gets back the same signed id it
    // issued.
    if (CoroutineHelper* host = CoroutineHelper::Instance())
        host->Stop(Engine::RoutineHandle(static_cast<int64_t>(id)));
}
} // namespace Vorn

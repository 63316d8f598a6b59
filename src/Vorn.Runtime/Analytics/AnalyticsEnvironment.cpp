#include "Vorn.Runtime/Analytics/AnalyticsEnvironment.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Vorn.Runtime/Analytics/AbstractEventDriver.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace Vorn
{
namespace
{
struct Delayed
{
    uint64_t id;
    bool realTime;
    double due;
    std::function<void()> callback;
};

struct EnvironmentState
{
    std::mutex mutex;
    std::optional<std::string> reachability;
    std::map<int, std::function<void(const std::string&)>> listeners;
    int nextListener = 1;
    std::vector<Delayed> delayed;
    uint64_t nextDelayed = 1;
    int frameHook = 0;
};

EnvironmentState& State()
{
    static EnvironmentState state;
    return state;
}

void RunDueDelayed()
{
    EnvironmentState& state = State();
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(state.mutex);
        const double scaled = Engine::Time::GetTime();
        const double real = Engine::Time::RealtimeSinceStartup();
        auto split =
            std::stable_partition(state.delayed.begin(), state.delayed.end(),
                                  [&](const Delayed& d) { return d.due > (d.realTime ? real : scaled); });
        for (auto it = split; it != state.delayed.end(); ++it)
            due.push_back(std::move(it->callback));
        state.delayed.erase(split, state.delayed.end());
    }
    for (auto& callback : due)
        if (callback)
            callback();
}
} // namespace

std::string AnalyticsEnvironment::Uid()
{
    return Engine::PreferenceStore::Default().GetString("ZEB_UID", "");
}

std::string AnalyticsEnvironment::DeviceId()
{
    return Engine::PreferenceStore::Default().GetString("SavedDeviceId", "");
}

std::string AnalyticsEnvironment::AppId()
{
    return "";
}

std::string AnalyticsEnvironment::CountryCode()
{
    return "US";
}

std::string AnalyticsEnvironment::FirstOpenTimeMs()
{
    return Engine::PreferenceStore::Default().GetString("FIRST_OPEN_TIME", "");
}

std::string AnalyticsEnvironment::DeviceInfoHeader()
{
    return "";
}

std::string AnalyticsEnvironment::BundleId()
{
    return "";
}

int AnalyticsEnvironment::LevelEndSuccessNum()
{
    return 50;
}

std::vector<AnalyticsEnvironment::AdjustEventToken> AnalyticsEnvironment::AdjustEventList()
{
    return {};
}

std::size_t AnalyticsEnvironment::AnalyticsBufferCapacity()
{
    return AbstractEventDriver::DefaultBufferCapacity;
}

std::string AnalyticsEnvironment::InternetReachability()
{
    std::lock_guard lock(State().mutex);
    return State().reachability.value_or("ReachableViaLocalAreaNetwork");
}

bool AnalyticsEnvironment::IsNetAvailable()
{
    return InternetReachability() != "NotReachable";
}

void AnalyticsEnvironment::SetReachabilityOverride(std::optional<std::string> reachability)
{
    std::lock_guard lock(State().mutex);
    State().reachability = std::move(reachability);
}

std::optional<std::string> AnalyticsEnvironment::RemoteString(const std::string&)
{
    return std::nullopt;
}

void AnalyticsEnvironment::DeliverNativeMessage(const std::string& objectName, const std::string&,
                                                const std::string& message)
{
    if (objectName != "VornCallback")
        return;
    // Plugins answer on their own threads; the game hears them on the main thread.
    Engine::MainThreadQueue::Post(
        [message]
        {
            std::vector<std::function<void(const std::string&)>> listeners;
            {
                std::lock_guard lock(State().mutex);
                for (const auto& [id, listener] : State().listeners)
                    listeners.push_back(listener);
            }
            for (const auto& listener : listeners)
                listener(message);
        });
}

int AnalyticsEnvironment::AddNativeMessageListener(std::function<void(const std::string&)> listener)
{
    std::lock_guard lock(State().mutex);
    const int id = State().nextListener++;
    State().listeners[id] = std::move(listener);
    return id;
}

void AnalyticsEnvironment::RemoveNativeMessageListener(int id)
{
    std::lock_guard lock(State().mutex);
    State().listeners.erase(id);
}

uint64_t AnalyticsEnvironment::StartDelayed(double seconds, bool realTime, std::function<void()> callback)
{
    EnvironmentState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.frameHook == 0)
        state.frameHook = Engine::Application::AddFrameHook(Engine::EFramePhase::Update, RunDueDelayed);
    const double now = realTime ? Engine::Time::RealtimeSinceStartup() : Engine::Time::GetTime();
    const uint64_t id = state.nextDelayed++;
    state.delayed.push_back({id, realTime, now + std::max(0.0, seconds), std::move(callback)});
    return id;
}

void AnalyticsEnvironment::StopDelayed(uint64_t id)
{
    std::lock_guard lock(State().mutex);
    std::erase_if(State().delayed, [id](const Delayed& d) { return d.id == id; });
}
} // namespace Vorn

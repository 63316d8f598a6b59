/*
 * Holds one shared instance of each platform service and hands it out, creating the local
 * implementation when a slot is empty. Getters go through GetOrCreate and setters through Put,
 * both working on a single Services object under its mutex. Callers receive a shared_ptr, so a
 * service they already hold stays alive after it has been replaced or reset.
 */
#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"

#include "Engine/Storage/PersistentData.h"
#include "Platform/Analytics/LocalAnalyticsAgentPlugin.h"
#include "Platform/Analytics/LocalAttribution.h"
#include "Platform/Analytics/LocalCloudAnalytics.h"
#include "Platform/Analytics/LocalCrashReporting.h"
#include "Platform/Analytics/LocalSocialKit.h"

#include <mutex>

namespace Vorn
{
namespace
{
// One slot per service; an empty slot means the next getter creates the local implementation.
struct Services
{
    std::mutex mutex;
    std::shared_ptr<Platform::ICloudAnalytics> cloudAnalytics;
    std::shared_ptr<Platform::ICrashReporting> crashReporting;
    std::shared_ptr<Platform::IAttribution> attribution;
    std::shared_ptr<Platform::ISocialKit> socialKit;
    std::shared_ptr<Platform::IAnalyticsAgentPlugin> agentPlugin;
};

Services& State()
{
    static Services services;
    return services;
}

// The slot is a pointer to member, which lets one function serve every service. Local appears in
// no parameter, so callers must name both types.
template <class I, class Local> std::shared_ptr<I> GetOrCreate(std::shared_ptr<I> Services::*slot)
{
    Services& services = State();
    // Held through construction, so two threads racing on first use get the same instance. A local
    // service's constructor must therefore not call back into these getters or setters, as the
    // mutex is not recursive.
    std::lock_guard lock(services.mutex);
    auto& service = services.*slot;
    if (!service)
        service = std::make_shared<Local>(AnalyticsPlatform::ReportFolder());
    return service;
}

// The replaced service is released outside the lock: a plugin's destructor joins its threads.
template <class I> void Put(std::shared_ptr<I> Services::*slot, std::shared_ptr<I> service)
{
    // After the swap the old service sits in the by-value parameter, which outlives the lock
    // guard. Assigning to the slot instead would run the old destructor under the lock.
    Services& services = State();
    std::lock_guard lock(services.mutex);
    (services.*slot).swap(service);
}
} // namespace

std::filesystem::path AnalyticsPlatform::ReportFolder()
{
    return Engine::PersistentData::Combine("analytics");
}

std::shared_ptr<Platform::ICloudAnalytics> AnalyticsPlatform::CloudAnalytics()
{
    return GetOrCreate<Platform::ICloudAnalytics, Platform::LocalCloudAnalytics>(&Services::cloudAnalytics);
}

std::shared_ptr<Platform::ICrashReporting> AnalyticsPlatform::CrashReporting()
{
    return GetOrCreate<Platform::ICrashReporting, Platform::LocalCrashReporting>(&Services::crashReporting);
}

std::shared_ptr<Platform::IAttribution> AnalyticsPlatform::Attribution()
{
    return GetOrCreate<Platform::IAttribution, Platform::LocalAttribution>(&Services::attribution);
}

std::shared_ptr<Platform::ISocialKit> AnalyticsPlatform::SocialKit()
{
    return GetOrCreate<Platform::ISocialKit, Platform::LocalSocialKit>(&Services::socialKit);
}

std::shared_ptr<Platform::IAnalyticsAgentPlugin> AnalyticsPlatform::AgentPlugin()
{
    return GetOrCreate<Platform::IAnalyticsAgentPlugin, Platform::LocalAnalyticsAgentPlugin>(
        &Services::agentPlugin);
}

void AnalyticsPlatform::SetCloudAnalytics(std::shared_ptr<Platform::ICloudAnalytics> service)
{
    // Passing null empties the slot, so the next getter creates the local service again; the other
    // setters work alike.
    Put(&Services::cloudAnalytics, std::move(service));
}

void AnalyticsPlatform::SetCrashReporting(std::shared_ptr<Platform::ICrashReporting> service)
{
    Put(&Services::crashReporting, std::move(service));
}

void AnalyticsPlatform::SetAttribution(std::shared_ptr<Platform::IAttribution> service)
{
    Put(&Services::attribution, std::move(service));
}

void AnalyticsPlatform::SetSocialKit(std::shared_ptr<Platform::ISocialKit> service)
{
    Put(&Services::socialKit, std::move(service));
}

void AnalyticsPlatform::SetAgentPlugin(std::shared_ptr<Platform::IAnalyticsAgentPlugin> service)
{
    Put(&Services::agentPlugin, std::move(service));
}

void AnalyticsPlatform::Reset()
{
    // The interface type is spelled out because it cannot be deduced from nullptr. Each slot is
    // cleared under its own lock, so another thread may see some services dropped and others still
    // in place.
    Put<Platform::ICloudAnalytics>(&Services::cloudAnalytics, nullptr);
    Put<Platform::ICrashReporting>(&Services::crashReporting, nullptr);
    Put<Platform::IAttribution>(&Services::attribution, nullptr);
    Put<Platform::ISocialKit>(&Services::socialKit, nullptr);
    Put<Platform::IAnalyticsAgentPlugin>(&Services::agentPlugin, nullptr);
}
} // namespace Vorn

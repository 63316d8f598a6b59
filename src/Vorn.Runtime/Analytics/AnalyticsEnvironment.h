#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vorn
{
class RemoteConfigManager;

// What the analytics pipeline reads from the rest of the SDK and the engine, gathered in one
// place: identifiers, device facts, connectivity, remote values, the native message host and
// the delayed-call host.
class AnalyticsEnvironment
{
public:
    // Identifier store.
    static std::string Uid();
    static std::string DeviceId();
    static std::string AppId();
    static std::string CountryCode();
    static std::string FirstOpenTimeMs();
    static std::string DeviceInfoHeader();
    static std::string BundleId();

    // Analytics section of the SDK settings.
    struct AdjustEventToken
    {
        std::string eventName;
        std::string androidToken;
    };
    static int LevelEndSuccessNum();
    static std::vector<AdjustEventToken> AdjustEventList();
    // Cap of each driver's waiting events (and free properties).
    static std::size_t AnalyticsBufferCapacity();

    // Connectivity: "NotReachable", "ReachableViaCarrierDataNetwork" or
    // "ReachableViaLocalAreaNetwork".
    static std::string InternetReachability();
    static bool IsNetAvailable();
    // Tests and tools: force a reachability name; nullopt returns to the device's own answer.
    static void SetReachabilityOverride(std::optional<std::string> reachability);

    // The remote configuration's text for a key, when some layer has one.
    static std::optional<std::string> RemoteString(const std::string& key);
    // The SDK hands in its remote configuration when it starts one (null when it goes).
    static void SetRemoteConfigManager(const RemoteConfigManager* manager);

    // The messages the maker's plugins send back to the engine object "VornCallback".
    static void DeliverNativeMessage(const std::string& objectName, const std::string& method,
                                     const std::string& message);
    // Subscribes to the messages that reach "VornCallback"; the id unsubscribes.
    static int AddNativeMessageListener(std::function<void(const std::string&)> listener);
    static void RemoveNativeMessageListener(int id);

    // Delayed calls on the SDK's shared routine host, in scaled or real seconds; the id cancels.
    static uint64_t StartDelayed(double seconds, bool realTime, std::function<void()> callback);
    static void StopDelayed(uint64_t id);
};
} // namespace Vorn

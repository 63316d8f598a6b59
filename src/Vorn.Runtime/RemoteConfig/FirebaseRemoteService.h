#pragma once

#include "Platform/RemoteConfig/IRemoteConfigService.h"
#include "Vorn.Runtime/RemoteConfig/VornConfigValue.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn
{
// The SDK's client of the remote configuration service. Whatever thread the service answers
// on, every completion and every pushed change is handed to the main thread before it reaches
// SDK or game code.
class FirebaseRemoteService
{
public:
    using Poster = std::function<void(std::function<void()>)>;
    // values is null on failure.
    using FetchCallback = std::function<void(bool success, const std::map<std::string, std::string>* values)>;
    using UpdateCallback = std::function<void(const std::vector<std::string>& keys)>;

    // A null service means RemoteConfigPlatform::Service(); an empty poster means
    // Engine::MainThreadQueue::Post.
    FirebaseRemoteService(double fetchTimeoutInSeconds, UpdateCallback onConfigUpdate,
                          std::shared_ptr<Platform::IRemoteConfigService> service = nullptr,
                          Poster poster = {});
    ~FirebaseRemoteService();
    FirebaseRemoteService(const FirebaseRemoteService&) = delete;
    FirebaseRemoteService& operator=(const FirebaseRemoteService&) = delete;

    bool IsInitialized() const { return _initialized; }

    // Fetches (no cache age) and activates; the callback gets every key the service knows.
    void FetchAllConfigsAsync(FetchCallback callback);
    // Every key with its text.
    std::map<std::string, std::string> GetAllConfigValues() const;
    // One key straight from the service; the default when the service has no such key.
    std::string GetStringValue(const std::string& key, const std::string& defaultValue) const;
    int64_t GetLongValue(const std::string& key, int64_t defaultValue) const;
    bool GetBoolValue(const std::string& key, bool defaultValue) const;
    double GetDoubleValue(const std::string& key, double defaultValue) const;

    static VornConfigValue BuildConfigValue(const Platform::RemoteValue& value, std::optional<DateTime> time);

    // Stops listening for pushed updates.
    void Dispose();

private:
    // Runs work on the main thread unless this object is gone by then. Platform callbacks hold
    // copies of the poster and the token, never this: they may run after it is destroyed.
    static void HandOver(const Poster& poster, const std::weak_ptr<bool>& alive, std::function<void()> work);
    std::optional<Platform::RemoteValue> Find(const std::string& key) const;
    void OnUpdate(const Platform::RemoteConfigUpdate& update);

    std::shared_ptr<Platform::IRemoteConfigService> _service;
    UpdateCallback _onConfigUpdate;
    Poster _poster;
    int _listenerId = 0;
    bool _initialized = false;
    // Work posted to the main thread checks it: this object may be gone by then.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
} // namespace Vorn

#pragma once

#include "Platform/RemoteConfig/IRemoteConfigService.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
// What every remote configuration service here shares: in-app defaults, the fetched and the
// active values, activation, the value queries and the update listeners. Subclasses decide how
// values are fetched and how completions are delivered.
class RemoteConfigServiceBase : public IRemoteConfigService
{
public:
    void SetConfigSettings(const RemoteConfigSettings& settings) override;
    void SetDefaults(std::map<std::string, std::string> defaults) override;
    void Activate(ActivateCallback onComplete) override;
    ERemoteFetchStatus LastFetchStatus() const override;
    std::vector<std::string> Keys() const override;
    std::map<std::string, RemoteValue> AllValues() const override;
    RemoteValue GetValue(const std::string& key) const override;
    int AddUpdateListener(UpdateListener listener) override;
    void RemoveUpdateListener(int id) override;

    RemoteConfigSettings Settings() const;
    std::map<std::string, std::string> Defaults() const;
    size_t ListenerCount() const;

protected:
    // Runs a completion the way this service answers (at once here).
    virtual void Deliver(std::function<void()> completion) { completion(); }

    // A completed fetch: its values wait for activation.
    void StoreFetched(std::map<std::string, std::string> values);
    void SetLastFetchStatus(ERemoteFetchStatus status);
    // Makes the fetched values the active ones; true when that changed what is active.
    bool ActivateFetched();
    // Calls every listener on the calling thread, outside the lock.
    void NotifyListeners(const RemoteConfigUpdate& update);

    mutable std::mutex _mutex;

private:
    RemoteConfigSettings _settings;
    std::map<std::string, std::string> _defaults;
    std::map<std::string, std::string> _active;
    std::optional<std::map<std::string, std::string>> _fetched;
    ERemoteFetchStatus _lastFetchStatus = ERemoteFetchStatus::NoFetchYet;
    std::map<int, UpdateListener> _listeners;
    int _nextListenerId = 1;
};
} // namespace Platform

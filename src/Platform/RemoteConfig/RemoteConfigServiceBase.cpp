/*
 * Keeps configuration text in three layers: in-app defaults, fetched values that wait, and active
 * values. A fetch lands through StoreFetched, ActivateFetched moves it over the active layer, and
 * the queries read active before defaults, so fetched values stay invisible until activation. One
 * non-recursive mutex guards this state, and completions and listeners run after it is released,
 * because they may call back into the service.
 */
#include "Platform/RemoteConfig/RemoteConfigServiceBase.h"

#include "Engine/Debug.h"

#include <exception>
#include <set>
#include <utility>

namespace Platform
{
const char* ToString(ERemoteTaskStatus status)
{
    switch (status)
    {
    case ERemoteTaskStatus::RanToCompletion:
        return "RanToCompletion";
    case ERemoteTaskStatus::Faulted:
        return "Faulted";
    case ERemoteTaskStatus::Canceled:
        return "Canceled";
    }
    return "Unknown";
}

void RemoteConfigServiceBase::SetConfigSettings(const RemoteConfigSettings& settings)
{
    std::lock_guard lock(_mutex);
    _settings = settings;
}

RemoteConfigSettings RemoteConfigServiceBase::Settings() const
{
    std::lock_guard lock(_mutex);
    return _settings;
}

void RemoteConfigServiceBase::SetDefaults(std::map<std::string, std::string> defaults)
{
    std::lock_guard lock(_mutex);
    _defaults = std::move(defaults);
}

std::map<std::string, std::string> RemoteConfigServiceBase::Defaults() const
{
    std::lock_guard lock(_mutex);
    return _defaults;
}

// Activation happens here on the calling thread; only the answer goes through Deliver, which a
// subclass may route elsewhere. An answer of false means nothing changed and still comes with
// RanToCompletion.
void RemoteConfigServiceBase::Activate(ActivateCallback onComplete)
{
    bool activated = ActivateFetched();
    if (onComplete)
        Deliver([onComplete = std::move(onComplete), activated]
                { onComplete(ERemoteTaskStatus::RanToCompletion, activated); });
}

ERemoteFetchStatus RemoteConfigServiceBase::LastFetchStatus() const
{
    std::lock_guard lock(_mutex);
    return _lastFetchStatus;
}

std::vector<std::string> RemoteConfigServiceBase::Keys() const
{
    std::lock_guard lock(_mutex);
    std::set<std::string> keys;
    for (const auto& [key, value] : _active)
        keys.insert(key);
    for (const auto& [key, value] : _defaults)
        keys.insert(key);
    return {keys.begin(), keys.end()};
}

std::map<std::string, RemoteValue> RemoteConfigServiceBase::AllValues() const
{
    std::lock_guard lock(_mutex);
    std::map<std::string, RemoteValue> values;
    // Defaults go in first so that active values overwrite them: defaults {a=1, b=2} with active
    // {b=3} give a=1 as Default and b=3 as Remote.
    for (const auto& [key, text] : _defaults)
        values[key] = RemoteValue{text, ERemoteValueSource::Default};
    for (const auto& [key, text] : _active)
        values[key] = RemoteValue{text, ERemoteValueSource::Remote};
    return values;
}

RemoteValue RemoteConfigServiceBase::GetValue(const std::string& key) const
{
    std::lock_guard lock(_mutex);
    if (auto it = _active.find(key); it != _active.end())
        return {it->second, ERemoteValueSource::Remote};
    if (auto it = _defaults.find(key); it != _defaults.end())
        return {it->second, ERemoteValueSource::Default};
    return {};
}

int RemoteConfigServiceBase::AddUpdateListener(UpdateListener listener)
{
    std::lock_guard lock(_mutex);
    // An empty listener still uses up an id but is not stored, so NotifyListeners never calls an
    // empty function and removing that id does nothing.
    int id = _nextListenerId++;
    if (listener)
        _listeners.emplace(id, std::move(listener));
    return id;
}

void RemoteConfigServiceBase::RemoveUpdateListener(int id)
{
    std::lock_guard lock(_mutex);
    _listeners.erase(id);
}

size_t RemoteConfigServiceBase::ListenerCount() const
{
    std::lock_guard lock(_mutex);
    return _listeners.size();
}

// Replaces the whole waiting map; an earlier fetch that was not activated is dropped, not merged.
void RemoteConfigServiceBase::StoreFetched(std::map<std::string, std::string> values)
{
    std::lock_guard lock(_mutex);
    _fetched = std::move(values);
    _lastFetchStatus = ERemoteFetchStatus::Success;
}

void RemoteConfigServiceBase::SetLastFetchStatus(ERemoteFetchStatus status)
{
    std::lock_guard lock(_mutex);
    _lastFetchStatus = status;
}

bool RemoteConfigServiceBase::ActivateFetched()
{
    std::lock_guard lock(_mutex);
    if (!_fetched)
        return false;
    // Compared before the move empties the fetched map. Fetching {a=1} while {a=1} is active gives
    // false, as does a second activation with no fetch between. The swap is total, so a key
    // missing from the fetch falls back to its default.
    bool changed = *_fetched != _active;
    _active = std::move(*_fetched);
    _fetched.reset();
    return changed;
}

void RemoteConfigServiceBase::NotifyListeners(const RemoteConfigUpdate& update)
{
    // Working on a copy lets a listener add or remove listeners without deadlock or a broken
    // iteration. One removed during the round is still called in it.
    std::vector<UpdateListener> listeners;
    {
        std::lock_guard lock(_mutex);
        for (const auto& [id, listener] : _listeners)
            listeners.push_back(listener);
    }
    for (const auto& listener : listeners)
    {
        // Caught per listener, so one that throws does not keep the update from the rest.
        try
        {
            listener(update);
        }
        catch (const std::exception& e)
        {
            Engine::Debug::LogException(std::string("[RemoteConfig] update listener failed: ") + e.what());
        }
        catch (...)
        {
            Engine::Debug::LogException("[RemoteConfig] update listener failed");
        }
    }
}
} // namespace Platform

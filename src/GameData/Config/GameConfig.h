#pragma once

#include "VornFramework/Singleton/Singleton.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine
{
class Asset;
}

namespace VornFramework
{
// The registry of configuration objects, looked up by their type: remote-fed configs (built-in
// values replaced after each successful remote fetch), updatable file configs and the packaged
// configs carrying the asset label "game_config". Main thread only.
class GameConfig : public Singleton<GameConfig>
{
public:
    static constexpr const char* ConfigLabel = "game_config";

    // Builds and registers the remote and file configs, then loads the packaged ones; callBack
    // runs once those are registered (on a later frame), then configLoadComplete is raised.
    void InitGameConfig(std::function<void()> callBack);

    // Stores the object under T, replacing what was there.
    template <class T> void RegisterConfig(std::shared_ptr<T> instance)
    {
        _configMap[std::type_index(typeid(T))] = std::move(instance);
    }
    // The object registered under exactly T; null when there is none. Holders keep an object
    // alive after a fetch has replaced it.
    template <class T> std::shared_ptr<T> GetConfig() const
    {
        auto found = _configMap.find(std::type_index(typeid(T)));
        return found == _configMap.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }

    // Registers a T with its built-in values and binds T's type, once, to the remote hooks:
    // the defaults hook writes the registered object's JSON under T::remoteKey, and each
    // successful fetch replaces the registered object (on the main thread) when the key's value
    // parses and passes T's Validate. Defined in GameData/Config/Internal/RemoteConfigBinding.h.
    template <class T> void RegisterRemoteConfig();
    // For a config whose owner starts after the registry (a feature module): registers T unless
    // it is registered, then takes the key's current remote value when there is one.
    template <class T> void RegisterLateRemoteConfig();

    // configLoadComplete: raised once the packaged configs are registered.
    int AddConfigLoadComplete(std::function<void()> handler);
    void RemoveConfigLoadComplete(int id);

    // Drops every config and remote binding (tests).
    void Clear();

protected:
    void Init() override;

private:
    friend class Singleton<GameConfig>;
    GameConfig() = default;

    // Runs now on the main thread, else posts it there.
    void OnMainThread(std::function<void()> action);
    void RegisterPackagedConfigs(const std::vector<std::shared_ptr<const Engine::Asset>>& assets);
    void RaiseConfigLoadComplete();

    std::unordered_map<std::type_index, std::shared_ptr<void>> _configMap;
    // Per bound type: its defaults-hook id and fetch-hook id.
    std::unordered_map<std::type_index, std::pair<int, int>> _remoteBindings;
    std::map<int, std::function<void()>> _configLoadComplete;
    int _nextHandlerId = 1;
    std::thread::id _mainThread;
};
} // namespace VornFramework

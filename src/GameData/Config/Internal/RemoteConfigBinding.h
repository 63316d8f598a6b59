/*
 * Connects a config type to the remote service through two hooks. Before a fetch, the registered
 * object is written out as the key's default; after one, the key's text is parsed, checked and put
 * in the registry as a new object. The hooks look the object up by type when they run instead of
 * holding it, so they keep working after a replacement. Registration binds a type once, and a late
 * registration also takes a value that has already arrived.
 */
#pragma once

#include "GameData/Cloud/FirebaseUtil.h"
#include "GameData/Config/GameConfig.h"
#include "GameData/Config/RemoteConfig.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/TypeName.h"

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

// The definition of GameConfig::RegisterRemoteConfig, kept out of GameConfig.h so that only the
// files that register remote configs pay for the JSON library.
namespace VornFramework
{
namespace Internal
{
constexpr const char* RemoteConfigTag = "RemoteConfig";

template <class T> std::string ConfigJson(const T& config)
{
    // A type with its own to_json for ordered_json keeps the field order it writes; others go
    // through nlohmann::json, which sorts keys by name.
    if constexpr (requires(nlohmann::ordered_json & j, const T& t) { to_json(j, t); })
    {
        nlohmann::ordered_json json;
        to_json(json, config);
        return json.dump();
    }
    else
    {
        return nlohmann::json(config).dump();
    }
}

// "LevelConfig" for VornFramework::LevelConfig.
template <class T> std::string ConfigClassName()
{
    std::string name = Vorn::TypeName::Of(typeid(T));
    // For "VornFramework::LevelConfig" the last "::" is at 13, so the name starts at 15; a name
    // without a namespace is returned whole.
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

template <class T> void WriteRemoteDefault(GameConfig& registry, Vorn::RemoteDefaults& defaultParams)
{
    auto config = registry.GetConfig<T>();
    // Nothing is registered under T after Clear, for instance; the key then gets no default from
    // here.
    if (!config)
        return;
    std::string json = ConfigJson(*config);
    Vorn::Log::I(RemoteConfigTag, "OnSetDefaultParams : " + json);
    defaultParams.Set(std::string(T::remoteKey), json);
}

// Each check returns before the registry is touched, so an empty, unparsable or refused value
// leaves the current object registered.
template <class T> void TakeRemoteValue(GameConfig& registry)
{
    std::string key(T::remoteKey);
    std::string text = FirebaseUtil::GetRemoteStringValue(key);
    if (text.empty())
    {
        Vorn::Log::E(RemoteConfigTag, key + " get config is null");
        return;
    }
    std::string error;
    auto fetched = FirebaseUtil::ParseJson<T>(text, error);
    if (!fetched)
    {
        Vorn::Log::E(RemoteConfigTag, "{0} remote value is not a valid config, the current one stays: {1}",
                     key, error);
        return;
    }
    // Validate is optional: for a type without it this block is not compiled, and a value that
    // parses is accepted.
    if constexpr (requires(const T& t, std::string& reason) { t.Validate(reason); })
    {
        if (!fetched->Validate(error))
        {
            Vorn::Log::E(RemoteConfigTag, "{0} remote value refused, the current one stays: {1}", key, error);
            return;
        }
    }
    auto replacement = std::make_shared<T>(std::move(*fetched));
    if constexpr (std::is_base_of_v<RemoteConfig<T>, T>)
    {
        // Has to come before RegisterConfig, which drops the registry's hold on the current
        // object.
        if (auto current = registry.GetConfig<T>())
            current->FetchCheatChangeConfig(*replacement);
    }
    Vorn::Log::I(RemoteConfigTag,
                 ConfigClassName<T>() + " OnFetchRemoteSuccess : " + ConfigJson(*replacement));
    registry.RegisterConfig<T>(std::move(replacement));
}
} // namespace Internal

template <class T> void GameConfig::RegisterRemoteConfig()
{
    // Runs even when the type is already bound, so a second call restores the built-in values
    // without adding hooks.
    RegisterConfig<T>(std::make_shared<T>());
    auto type = std::type_index(typeid(T));
    if (_remoteBindings.count(type) != 0)
        return;
    // One handler per config type, whatever number of objects the type has had: a replaced
    // object is dropped, not left subscribed.
    int defaultsId =
        FirebaseUtil::AddOnSetDefaultParams([this](Vorn::RemoteDefaults& defaultParams)
                                            { Internal::WriteRemoteDefault<T>(*this, defaultParams); });
    // The whole take-over, reading and parsing included, is moved to the main thread, because the
    // registry map has no lock.
    int fetchId = FirebaseUtil::AddOnFetchRemoteSuccess(
        [this] { OnMainThread([this] { Internal::TakeRemoteValue<T>(*this); }); });
    _remoteBindings.emplace(type, std::make_pair(defaultsId, fetchId));
}

template <class T> void GameConfig::RegisterLateRemoteConfig()
{
    // An object that is already registered is kept, with whatever values it has, until the remote
    // value below replaces it.
    if (!GetConfig<T>())
        RegisterRemoteConfig<T>();
    // A fetch that finished before this registration is not raised again.
    if (!FirebaseUtil::GetRemoteStringValue(std::string(T::remoteKey)).empty())
        Internal::TakeRemoteValue<T>(*this);
}
} // namespace VornFramework

#pragma once

#include "GameData/Config/GameConfig.h"

#include <memory>
#include <string_view>

namespace VornFramework
{
// Base of the configs fed by one JSON-valued remote key (T is the config itself, which names its
// key as `static constexpr std::string_view remoteKey`). The public fields of T are the JSON
// fields of the remote value; the constructor of T sets the built-in values. GameConfig owns the
// objects: after each successful fetch it parses the key's value into a fresh T (fields the value
// leaves out keep their built-in values), asks T's `Validate` when it has one, and replaces the
// registered object on the main thread; a missing, broken or refused value keeps the current one.
template <class T> class RemoteConfig
{
public:
    virtual ~RemoteConfig() = default;

    // Sets the built-in values.
    virtual void InitDefaultValue() = 0;
    // Runs on the current object with a newly fetched one, before the new one is registered.
    virtual void FetchCheatChangeConfig(const T&) {}

    std::string_view RemoteKey() const { return T::remoteKey; }
    // The registered object; null before the registry has been built.
    static std::shared_ptr<T> Instance() { return GameConfig::Instance().GetConfig<T>(); }

protected:
    static constexpr const char* TAG = "RemoteConfig";
};
} // namespace VornFramework

#pragma once

#include "Engine/Core/Routine.h"
#include "GameData/StorageConfig/StorageConfigBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace VornFramework
{
// An updatable config store: a config of type T kept as a JSON file that ships with the game
// (the packaged asset), may be replaced by a newer file from the content server and is cached in
// the persistent data folder, so the newest copy is used at the next start. A file is taken only
// when it parses as a T and passes IsValidConfig; a refused one leaves the config in use.
//
// The member definitions are in StorageConfigImpl.h; each config type instantiates them once in
// its own source file, so the JSON library stays out of the headers that name a store.
template <class T> class StorageConfig : public StorageConfigBase
{
public:
    // The config in use, loaded on first read; null when no source gives a valid one. Holders of
    // an older config keep it after a replacement.
    std::shared_ptr<const T> config();
    // Replaces the config and writes the cache file; false (logged) when the file could not be
    // written, the config in memory is replaced all the same.
    bool config(T value);

    void InitLoadLevelArrange() override;
    std::optional<T> LoadPackageConfig() const;
    std::optional<T> LoadPersistentConfig() const;
    bool SavePersistentConfig();

    void FetchConfigFromStorage(const std::string& url, std::function<void()> callback) override;
    // Queues the file's download; successCallBack gets the file when it is accepted.
    void RequestStorageConfig(const std::string& url, std::function<void(T)> successCallBack);
    // One direct GET, outside the queue; the config itself is not replaced.
    Engine::Routine CRRequestStorageConfig(std::string url, std::function<void(T)> successCallBack,
                                           std::function<void(std::string)> failCallBack);

    // The text as a T; nothing with the reason when it does not parse or is refused.
    std::optional<T> ParseConfig(std::string_view text, std::string& reason) const;

protected:
    StorageConfig() = default;
    // The store's own checks of a parsed file.
    virtual bool IsValidConfig(const T&, std::string&) const { return true; }

private:
    std::optional<T> LoadText(const std::optional<std::string>& text, std::string_view source) const;

    std::shared_ptr<const T> _config;
};
} // namespace VornFramework

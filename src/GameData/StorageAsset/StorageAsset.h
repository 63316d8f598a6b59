#pragma once

#include "GameData/Download/TaskPriority.h"
#include "GameData/Internal/Multicast.h"

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace GameModules
{
// One file the game downloads once from the content host into its persistent data folder and
// loads from there (a bundle, a picture). Download goes through the download queue; a failure
// deletes what was there, so a half-written or failed file is never taken as present. Main thread
// only.
class StorageAsset
{
public:
    using TaskPriority = VornFramework::TaskPriority;

    // relativePath: a path under the data folder built by the game from validated ids, such as
    // "theme/70003_asset". Anything else (absolute, "..", unusual characters) leaves path empty,
    // and the asset then fails its downloads and loads.
    StorageAsset(std::string id, std::string url, std::string relativePath, TaskPriority priority);
    virtual ~StorageAsset();
    StorageAsset(const StorageAsset&) = delete;
    StorageAsset& operator=(const StorageAsset&) = delete;

    std::string id;
    std::string url;
    std::filesystem::path path;
    TaskPriority priority;
    // Lower-case hex SHA-256 a downloaded file must have; empty takes any file.
    std::string sha256;
    // A bundle, a sprite, or what SetPackageAsset gave; empty while not loaded.
    std::any asset;

    VornFramework::Internal::Multicast<> onDownloadComplete;
    VornFramework::Internal::Multicast<float> onDownloadProgress;
    VornFramework::Internal::Multicast<> onDownloadFail;
    VornFramework::Internal::Multicast<const std::any&> onLoadComplete;
    VornFramework::Internal::Multicast<> onLoadFail;

    bool IsExists() const;
    bool IsLoaded() const { return asset.has_value(); }
    bool IsNeedDownload() const { return !IsExists() && !IsLoaded(); }

    // The given callbacks join the events for good, so every later completion or failure runs
    // them all. Present already: completes at once. Queued already under this id: waits for it.
    void Download(std::function<void()> success = {}, std::function<void()> failure = {},
                  std::function<void(float)> progress = {}, bool addFirst = false);
    void Load();
    // An object that ships with the game stands for the download.
    void SetPackageAsset(std::any object);

    // Relative, "/"-separated, no empty, "." or ".." parts, and only letters, digits, "_", "-"
    // and ".".
    static bool IsSafeRelativePath(std::string_view relativePath);

    // The loaded object, or empty when the file does not load.
    virtual std::any OnLoad() = 0;
    virtual void OnUnLoad() = 0;

private:
    void WriteDownload(const std::string& body);
    void Fail();

    // Download handlers outlive nothing: they check this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
} // namespace GameModules

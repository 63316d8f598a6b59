#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace Vorn
{
class RemoteDefaults;
}

namespace VornFramework
{
// What every updatable config store shares, whatever its config type: the file and preference
// names, the two update checks (a changed remote address, a newer cloud stamp) and the queued
// download of the file. A store's config is replaced only by a downloaded file that parses and
// passes the store's checks; until then the cached file, else the packaged one, stays in use.
// Main thread only; the remote hooks may be raised on another thread and come over to it.
class StorageConfigBase
{
public:
    static constexpr const char* UrlEnding = "_url";
    static constexpr const char* TimeStampEnding = "_timestamp";
    static constexpr int32_t DefaultTimeStamp = std::numeric_limits<int32_t>::min();
    // Seconds between two stamp checks while the internet is unreachable.
    static constexpr int OfflineCheckSeconds = 8;

    virtual ~StorageConfigBase();
    StorageConfigBase(const StorageConfigBase&) = delete;
    StorageConfigBase& operator=(const StorageConfigBase&) = delete;

    // Builds a store and loads its config (stores are built through this: a base constructor
    // cannot reach the store's own names).
    template <class U> static std::shared_ptr<U> Create()
    {
        auto store = std::make_shared<U>();
        store->InitLoadLevelArrange();
        return store;
    }

    virtual bool _hotUpdate() const { return true; }
    virtual std::string _name() const = 0;
    virtual std::string _path() const = 0;
    virtual std::string _resKey() const = 0;
    virtual std::string _remoteUrlKey() const = 0;
    virtual std::string _defaultUrlValue() const = 0;
    virtual std::string _firstoreCollection() const { return "game_config"; }
    virtual std::string _firstoreDocument() const = 0;
    virtual std::string _firstoreField() const { return "update_at"; }

    // The cache file under the persistent data folder.
    std::filesystem::path PersistentPath() const;
    // The address of the last file taken from a changed remote address (the default address
    // until then).
    std::string LastFetchRemoteValue() const;
    void SetLastFetchRemoteValue(const std::string& url);
    // The update stamp of the cached file, whole-second Unix time.
    int64_t ConfigFireStoreTimeStamp() const;
    void SetConfigFireStoreTimeStamp(int64_t stamp);
    // Back to the default, so the next stamp check downloads the file again (the cached one was
    // refused).
    void ForgetConfigFireStoreTimeStamp() const;

    // Loads the cache file, else the packaged asset, when nothing is loaded.
    virtual void InitLoadLevelArrange() = 0;

    void OnSetDefaultParams(Vorn::RemoteDefaults& defaultParams);
    void OnFetchRemoteSuccess();
    void CheckFireStoreUpdate();
    // Downloads the file, replaces the config and then calls back; nothing changes (and no call)
    // when the download fails or its file is refused.
    virtual void FetchConfigFromStorage(const std::string& url, std::function<void()> callback) = 0;

protected:
    StorageConfigBase();

    // The cache file's text; nothing when it is missing or unreadable.
    std::optional<std::string> ReadPersistentText() const;
    // The packaged asset's text; nothing (logged) without a key or an asset.
    std::optional<std::string> ReadPackageText() const;
    // Writes the cache file whole, or logs and returns false.
    bool WritePersistentText(const std::string& text) const;
    // Queues the store's file at the top priority; onBody gets the body of a success.
    void QueueDownload(const std::string& url, std::function<void(const std::string& body)> onBody);
    // Watches this store's lifetime in callbacks that may arrive after it is gone.
    std::weak_ptr<bool> AliveToken() const { return _alive; }

    void LogInfo(std::string_view message) const;
    void LogError(std::string_view message) const;

private:
    void OnMainThread(std::function<void()> action);
    static void FlushPreferences();

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    int _defaultsHookId = 0;
    int _fetchHookId = 0;
    std::thread::id _mainThread;
};
} // namespace VornFramework

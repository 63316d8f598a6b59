/*
 * Keeps a config file current: it decides when a newer copy must be fetched and stores the text,
 * its address and its stamp. A remote config fetch leads to OnFetchRemoteSuccess, which compares
 * the file's address first and, if that gives no reason to fetch, goes on to the cloud stamp in
 * CheckFireStoreUpdate. Both ways end in FetchConfigFromStorage, and the new address or stamp is
 * recorded in its callback, not when the fetch starts. Address and stamp live in the preference
 * store, the text in the data folder.
 */
#include "GameData/StorageConfig/StorageConfigBase.h"

#include "Engine/Assets/Asset.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Storage/PersistentData.h"
#include "Engine/Storage/PreferenceStore.h"
#include "GameData/Cloud/FirebaseUtil.h"
#include "GameData/Download/AssetDownloader.h"
#include "GameData/Download/DownloadBufferTask.h"
#include "GameData/StorageAsset/GameAssetManager.h"
#include "Vorn.Runtime/Log/LogExtension.h"
#include "VornFramework/Coroutine/CoroutineUtil.h"
#include "VornFramework/Platform/NetworkUtil.h"
#include "VornFramework/Utils/FileUtil.h"
#include "VornFramework/Utils/TimeUtil.h"

#include <algorithm>

namespace VornFramework
{
// The constructing thread is taken as the main thread: OnMainThread compares against this id, so a
// store must be built there.
StorageConfigBase::StorageConfigBase() : _mainThread(std::this_thread::get_id())
{
    std::weak_ptr<bool> alive = _alive;
    // This hook runs on the caller's thread, because it fills an object passed by reference that
    // may be gone once the call returns.
    _defaultsHookId = FirebaseUtil::AddOnSetDefaultParams(
        [this, alive](Vorn::RemoteDefaults& defaultParams)
        {
            if (!alive.expired())
                OnSetDefaultParams(defaultParams);
        });
    _fetchHookId = FirebaseUtil::AddOnFetchRemoteSuccess(
        [this, alive]
        {
            if (!alive.expired())
                OnMainThread([this] { OnFetchRemoteSuccess(); });
        });
}

StorageConfigBase::~StorageConfigBase()
{
    FirebaseUtil::RemoveOnSetDefaultParams(_defaultsHookId);
    FirebaseUtil::RemoveOnFetchRemoteSuccess(_fetchHookId);
}

// On the main thread the action has finished when this returns. From another thread it is only
// posted, and it is dropped if the store is destroyed before its turn.
void StorageConfigBase::OnMainThread(std::function<void()> action)
{
    if (std::this_thread::get_id() == _mainThread)
    {
        action();
        return;
    }
    Engine::MainThreadQueue::Post(
        [alive = AliveToken(), action = std::move(action)]
        {
            if (!alive.expired())
                action();
        });
}

std::filesystem::path StorageConfigBase::PersistentPath() const
{
    std::filesystem::path root = Engine::PersistentData::Path();
    // An empty root stays empty instead of becoming a relative path. The read and write methods
    // below take an empty path as having no cache file.
    return root.empty() ? root : root / _path();
}

std::string StorageConfigBase::LastFetchRemoteValue() const
{
    return Engine::PreferenceStore::Default().GetString(_name() + UrlEnding, _defaultUrlValue());
}

void StorageConfigBase::SetLastFetchRemoteValue(const std::string& url)
{
    Engine::PreferenceStore::Default().SetString(_name() + UrlEnding, url);
}

int64_t StorageConfigBase::ConfigFireStoreTimeStamp() const
{
    // Read as a long because the setter may have written either width.
    return Engine::PreferenceStore::Default().GetLong(_name() + TimeStampEnding, DefaultTimeStamp);
}

void StorageConfigBase::SetConfigFireStoreTimeStamp(int64_t stamp)
{
    // A 32-bit int as ever; a stamp past 2038 is kept whole, since a clamped one would count
    // every later check as newer and download the file at every start.
    const std::string key = _name() + TimeStampEnding;
    // The largest stamp kept as an int is 2147483647; 2147483648 is already written as a long.
    if (stamp >= std::numeric_limits<int32_t>::min() && stamp <= std::numeric_limits<int32_t>::max())
        Engine::PreferenceStore::Default().SetInt(key, static_cast<int32_t>(stamp));
    else
        Engine::PreferenceStore::Default().SetLong(key, stamp);
}

void StorageConfigBase::ForgetConfigFireStoreTimeStamp() const
{
    // Without the key the stamp reads as DefaultTimeStamp again, so a cloud stamp above that
    // counts as newer at the next check.
    Engine::PreferenceStore::Default().DeleteKey(_name() + TimeStampEnding);
    FlushPreferences();
}

void StorageConfigBase::FlushPreferences()
{
    // The cache file is in place already: its address and stamp must survive a crash with it.
    Engine::PreferenceStore::Default().Flush();
}

void StorageConfigBase::OnSetDefaultParams(Vorn::RemoteDefaults& defaultParams)
{
    // The default set here is also what LastFetchRemoteValue falls back to. Until another address
    // is published or recorded the two compare equal, and the address check starts no download.
    if (!_remoteUrlKey().empty())
        defaultParams.Set(_remoteUrlKey(), _defaultUrlValue());
}

void StorageConfigBase::OnFetchRemoteSuccess()
{
    if (!_hotUpdate())
        return;
    if (_remoteUrlKey().empty())
    {
        LogError("没有配置RemoteConfig Key不检测RemoteConfig链接更新");
    }
    else
    {
        std::string remote = FirebaseUtil::GetRemoteStringValue(_remoteUrlKey());
        if (!remote.empty() && remote != LastFetchRemoteValue())
        {
            LogInfo("RemoteConfig配置URL改变，则重新从新URL获取配置");
            FetchConfigFromStorage(remote,
                                   [this, remote]
                                   {
                                       SetLastFetchRemoteValue(remote);
                                       // The file has just been fetched, so it gets the current
                                       // time as its stamp: a cloud stamp that is not later than
                                       // this moment brings no second download.
                                       SetConfigFireStoreTimeStamp(TimeUtil::GetCurrentTimeStamp());
                                       FlushPreferences();
                                   });
            // The stamp check is left out while this fetch is under way, or it could request the
            // same config a second time.
            return;
        }
    }
    CheckFireStoreUpdate();
}

void StorageConfigBase::CheckFireStoreUpdate()
{
    // Tested here as well, because the offline retry below enters this method directly.
    if (!_hotUpdate())
        return;
    if (_firstoreDocument().empty())
    {
        LogError("没有配置FireStore文档节点不检测FireStore更新");
        return;
    }
    if (!NetworkUtil::IsNetAvaliable())
    {
        // Each offline check schedules the next one, so they repeat every OfflineCheckSeconds
        // until the network is back. Without a coroutine host there is no retry.
        if (CoroutineUtil* host = CoroutineUtil::Instance())
            host->StartDelayed(OfflineCheckSeconds,
                               [this, alive = AliveToken()]
                               {
                                   if (!alive.expired())
                                       CheckFireStoreUpdate();
                               });
        return;
    }
    LogInfo("FireStore获取时间戳判断配置是否更新");
    FirebaseUtil::FireStore_GetConfigUpdateTime(
        _firstoreCollection(), _firstoreDocument(), _firstoreField(),
        [this, alive = AliveToken()](int64_t stamp)
        {
            if (alive.expired())
                return;
            // Equal stamps mean the file is current: with 1700000000 stored, a cloud stamp of
            // 1700000000 stops here and 1700000001 goes on to the fetch.
            if (ConfigFireStoreTimeStamp() >= stamp)
            {
                LogInfo("时间戳检验后没有新地游戏主题配置");
                return;
            }
            // Without a remote address the file comes from the last known (or default) one: an
            // empty address would only fail.
            std::string url =
                _remoteUrlKey().empty() ? std::string() : FirebaseUtil::GetRemoteStringValue(_remoteUrlKey());
            if (url.empty())
                url = LastFetchRemoteValue();
            if (url.empty())
            {
                LogError("a newer config is stamped, but no address is known to fetch it from");
                return;
            }
            FetchConfigFromStorage(url,
                                   [this, stamp]
                                   {
                                       // The cloud's own stamp is kept rather than the local time,
                                       // so the next check finds it equal and stops.
                                       SetConfigFireStoreTimeStamp(stamp);
                                       FlushPreferences();
                                   });
        },
        nullptr);
}

std::optional<std::string> StorageConfigBase::ReadPersistentText() const
{
    std::filesystem::path file = PersistentPath();
    // No data folder, no file and an unreadable file all give the same empty result. An existing
    // but empty file gives an empty string instead.
    if (file.empty() || !FileUtil::Exists(file))
        return std::nullopt;
    auto bytes = FileUtil::ReadFile(file);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::string> StorageConfigBase::ReadPackageText() const
{
    if (_resKey().empty())
    {
        LogError("本地资源加载路径没有配置，无法从本地加载资源");
        return std::nullopt;
    }
    auto asset = GameModules::GameAssetManager::Instance().LoadAsset<const Engine::Asset>(_resKey());
    if (!asset)
        return std::nullopt;
    // The text is copied into its own string, because the asset handle is released when this
    // returns.
    return std::string(asset->Text());
}

bool StorageConfigBase::WritePersistentText(const std::string& text) const
{
    std::filesystem::path file = PersistentPath();
    // The folder may not exist before the first save, so it is created first. The chain stops at
    // the first step that fails, and nothing is written without a folder.
    if (!file.empty() && FileUtil::CreateDir(file.parent_path()) &&
        FileUtil::WriteFile(file, std::string_view(text)))
    {
        LogInfo("保存到缓存目录成功");
        return true;
    }
    LogError("保存到缓存目录失败");
    return false;
}

void StorageConfigBase::QueueDownload(const std::string& url,
                                      std::function<void(const std::string& body)> onBody)
{
    // The store's name serves as the task id in the download queue.
    auto task = std::make_shared<DownloadBufferTask>(
        _name(), TaskPriority::Top, url, DownloadTask::DefaultRetry, DownloadTask::DefaultTimeout);
    // Only success is handled: a download that fails never reaches onBody, so the config in use
    // stays as it is.
    task->AddSuccessHandler(
        [alive = AliveToken(), onBody = std::move(onBody)](DownloadTask&, const Engine::HttpResponse& request)
        {
            if (!alive.expired())
                onBody(request.body);
        });
    AssetDownloader::AddTask(task, false);
}

void StorageConfigBase::LogInfo(std::string_view message) const
{
    Vorn::LogExtension::Log(*this, message);
}

void StorageConfigBase::LogError(std::string_view message) const
{
    Vorn::LogExtension::LogError(*this, message);
}
} // namespace VornFramework

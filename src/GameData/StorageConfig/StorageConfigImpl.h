/*
 * Loads, checks, saves and refreshes one store's config of type T. Text from the cache file, the
 * package or a download goes through ParseConfig before it can be used, and the accepted value is
 * published as a shared pointer to const. FetchConfigFromStorage runs through RequestStorageConfig
 * into the config setter, which also saves; the coroutine CRRequestStorageConfig only hands its
 * result to a callback and leaves the stored config alone. T needs JSON conversions both ways,
 * since saving serialises it again.
 */
#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/UrlRules.h"
#include "GameData/Cloud/FirebaseUtil.h"
#include "GameData/Download/AssetDownloader.h"
#include "GameData/StorageConfig/StorageConfig.h"

#include <nlohmann/json.hpp>
#include <utility>

// The definitions of StorageConfig<T>; included by the one source file of each config type, which
// then instantiates the template: template class VornFramework::StorageConfig<MyConfig>;
namespace VornFramework
{
// Loads on first use. The result is null when neither the cache nor the package yields a config,
// and the next call then tries both again. A caller's pointer keeps its own snapshot alive after
// the store has moved on to a newer config.
template <class T> std::shared_ptr<const T> StorageConfig<T>::config()
{
    if (!_config)
        InitLoadLevelArrange();
    return _config;
}

// Swaps the pointer before saving, so false means the new value is in use but did not reach the
// cache file.
template <class T> bool StorageConfig<T>::config(T value)
{
    _config = std::make_shared<const T>(std::move(value));
    return SavePersistentConfig();
}

template <class T> void StorageConfig<T>::InitLoadLevelArrange()
{
    // Keeps a repeated call from putting an older file over a config that was set in the meantime.
    if (_config)
        return;
    if (auto cached = LoadPersistentConfig())
    {
        _config = std::make_shared<const T>(std::move(*cached));
        return;
    }
    if (auto packaged = LoadPackageConfig())
        _config = std::make_shared<const T>(std::move(*packaged));
}

template <class T> std::optional<T> StorageConfig<T>::LoadPersistentConfig() const
{
    auto text = ReadPersistentText();
    if (!text)
        return std::nullopt;
    LogInfo("从缓存目录加载配置");
    auto cached = LoadText(text, "cached");
    // The stamp belongs to the refused file: without it the next check fetches a sound copy
    // instead of keeping the packaged one until the next update.
    if (!cached)
        ForgetConfigFireStoreTimeStamp();
    return cached;
}

template <class T> std::optional<T> StorageConfig<T>::LoadPackageConfig() const
{
    if (_resKey().empty())
    {
        // Called for its log entry only; the result is dropped.
        ReadPackageText();
        return std::nullopt;
    }
    LogInfo("从包内资源加载配置");
    return LoadText(ReadPackageText(), "packaged");
}

template <class T>
std::optional<T> StorageConfig<T>::LoadText(const std::optional<std::string>& text,
                                            std::string_view source) const
{
    if (!text)
        return std::nullopt;
    std::string reason;
    auto parsed = ParseConfig(*text, reason);
    if (!parsed)
        LogError(std::string("the ") + std::string(source) + " config is not used: " + reason);
    return parsed;
}

template <class T> bool StorageConfig<T>::SavePersistentConfig()
{
    if (!_config)
        return false;
    nlohmann::ordered_json json = *_config;
    return WritePersistentText(json.dump());
}

// Two gates: the text must parse into T, then IsValidConfig must accept the values. Both are given
// reason to explain a refusal.
template <class T>
std::optional<T> StorageConfig<T>::ParseConfig(std::string_view text, std::string& reason) const
{
    auto parsed = FirebaseUtil::ParseJson<T>(std::string(text), reason);
    if (!parsed)
        return std::nullopt;
    if (!IsValidConfig(*parsed, reason))
        return std::nullopt;
    return parsed;
}

template <class T>
void StorageConfig<T>::FetchConfigFromStorage(const std::string& url, std::function<void()> callback)
{
    RequestStorageConfig(url,
                         [this, callback = std::move(callback)](T fetched)
                         {
                             LogInfo("配置热更成功");
                             // The new address and stamp are recorded only with the file beside them.
                             if (config(std::move(fetched)) && callback)
                                 callback();
                         });
}

// A refused body ends in a log line; successCallBack is not told, so a caller that needs to know
// of failures cannot learn of them here.
template <class T>
void StorageConfig<T>::RequestStorageConfig(const std::string& url, std::function<void(T)> successCallBack)
{
    QueueDownload(url,
                  [this, successCallBack = std::move(successCallBack)](const std::string& body)
                  {
                      std::string reason;
                      auto fetched = ParseConfig(body, reason);
                      if (!fetched)
                      {
                          LogError("the downloaded config is refused, the one in use stays: " + reason);
                          return;
                      }
                      if (successCallBack)
                          successCallBack(std::move(*fetched));
                  });
}

// The arguments are taken by value because the body runs on after the first co_await, when
// references to a caller's temporaries would dangle.
template <class T>
Engine::Routine StorageConfig<T>::CRRequestStorageConfig(std::string url,
                                                         std::function<void(T)> successCallBack,
                                                         std::function<void(std::string)> failCallBack)
{
    // Taken before the first suspension, while the store still exists; afterwards this token is
    // the only way to tell whether members may be touched.
    std::weak_ptr<bool> alive = AliveToken();
    std::string refused;
    if (!Engine::UrlRules::CheckServerUrl(url, refused))
    {
        if (failCallBack)
            failCallBack(refused);
        co_return;
    }
    struct Answer
    {
        bool done = false;
        Engine::HttpResponse response;
    };
    // Shared with the response callback, which can then write its answer even when this coroutine
    // has already given up and its frame is gone.
    auto answer = std::make_shared<Answer>();
    Engine::HttpRequest request;
    request.url = url;
    request.timeoutMs = DownloadTask::DefaultTimeout * 1000;
    const double deadline = Engine::Time::RealtimeSinceStartup() + DownloadTask::DefaultTimeout;
    uint64_t id = AssetDownloader::Http().Send(std::move(request),
                                               [answer](const Engine::HttpResponse& response)
                                               {
                                                   answer->done = true;
                                                   answer->response = response;
                                               });
    while (!answer->done && Engine::Time::RealtimeSinceStartup() < deadline)
        co_await Engine::WaitFrames{1};
    if (!answer->done)
    {
        AssetDownloader::Http().Cancel(id);
        answer->response.reason = "no answer in time";
    }
    // Has to come before LogInfo and ParseConfig, which use the store. When the store is gone,
    // neither callback runs.
    if (alive.expired())
        co_return;
    if (!answer->response.ok)
    {
        if (failCallBack)
            failCallBack(answer->response.reason);
        co_return;
    }
    LogInfo("从 url:" + Engine::UrlRules::ForLog(url) + " 获取配置资源成功");
    std::string reason;
    auto fetched = ParseConfig(answer->response.body, reason);
    if (!fetched)
    {
        if (failCallBack)
            failCallBack(reason);
        co_return;
    }
    if (successCallBack)
        successCallBack(std::move(*fetched));
}
} // namespace VornFramework

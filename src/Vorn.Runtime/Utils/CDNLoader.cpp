/*
 * Downloads queued tasks one after another and hands each result to its task's callback. AddTask
 * puts a task in the list and starts the queue if the loader is idle; StartNext moves the front
 * task to _running, works out its address and sends the request. OnAnswer builds the result and
 * either puts the task back for another try or calls Finish, which reports it and starts the next.
 * _running marks the loader as busy, so it must be cleared before StartNext can send anything.
 */
#include "Vorn.Runtime/Utils/CDNLoader.h"

#include "Engine/EscapeForLog.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Render/TextureCache.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/CdnUrl.h"

#include <exception>
#include <nlohmann/json.hpp>

namespace Vorn
{
namespace
{
template <class T> void ReadMember(const nlohmann::json& json, const char* key, T& field)
{
    auto it = json.find(key);
    if (it == json.end())
        return;
    try
    {
        it->get_to(field);
    }
    catch (const std::exception&)
    {
        // A member of the wrong type keeps its default.
    }
}

// A task's callback that throws is logged; the queue goes on.
template <class F> void RunGuarded(F&& f)
{
    try
    {
        f();
    }
    catch (...)
    {
        Log::Exception(std::current_exception());
    }
}

// The address in a log line: no query (it may carry a token), no line breaks.
std::string AddressForLog(const std::string& url)
{
    return Engine::EscapeForLog(url.substr(0, url.find_first_of("?#")));
}
} // namespace

const char* ToString(LoadType type)
{
    switch (type)
    {
    case LoadType::Text:
        return "Text";
    case LoadType::Bytes:
        return "Bytes";
    case LoadType::Texture2D:
        return "Texture2D";
    }
    return "Text";
}

void from_json(const nlohmann::json& json, CDNConfig& config)
{
    if (!json.is_object())
        return;
    ReadMember(json, "enable", config.enable);
    ReadMember(json, "replace", config.replace);
    ReadMember(json, "main", config.main);
    ReadMember(json, "fallback", config.fallback);
    ReadMember(json, "retry", config.retry);
    ReadMember(json, "timeout", config.timeout);
}

const std::vector<std::string>& CDNLoader::ProtectedParamKeys()
{
    static const std::vector<std::string> keys = {"generation"};
    return keys;
}

CDNLoader::CDNLoader(CDNConfig config, Engine::HttpClient* http) : _config(std::move(config)), _http(http) {}

CDNLoader::~CDNLoader()
{
    if (_running && _requestId != 0)
        (_http ? *_http : Engine::HttpClient::Default()).Cancel(_requestId);
}

std::string CDNLoader::FixUrl(const std::string& url, bool useFallback) const
{
    std::string fixed = url;
    if (_config.enable)
    {
        // Without a fallback host, retries go to main again.
        const std::string& root = useFallback && !_config.fallback.empty() ? _config.fallback : _config.main;
        for (const std::string& entry : _config.replace)
        {
            // An empty entry would match at position 0 and put the root in front of the address,
            // so it is treated as not found.
            const size_t at = entry.empty() ? std::string::npos : fixed.find(entry);
            if (at == std::string::npos)
                continue;
            fixed.replace(at, entry.size(), root);
            // Only the first entry found is swapped, and only at its first place, so the order of
            // replace matters.
            break;
        }
    }
    return FixCdnUrlParameter(fixed, ProtectedParamKeys());
}

void CDNLoader::AddTask(LoadTask task, bool addFirst)
{
    // Counts the tries after the first: with a config retry of 3, a task that brings 0 is sent up
    // to 4 times.
    if (task.retry <= 0)
        task.retry = _config.retry;
    if (addFirst)
        _tasks.push_front(std::move(task));
    else
        _tasks.push_back(std::move(task));
    if (!_running)
        StartNext();
}

void CDNLoader::StartNext()
{
    if (_running || _tasks.empty())
        return;
    _running = std::move(_tasks.front());
    _tasks.pop_front();
    // Worked out at each start, so a waiting task follows a later SetConfig and a retry gets the
    // fallback root.
    _running->fixedUrl = FixUrl(_running->url, _running->useFallback);
    Engine::HttpRequest request;
    request.url = _running->fixedUrl;
    if (_config.timeout > 0)
        request.timeoutMs = _config.timeout * 1000;
    Engine::HttpClient& http = _http ? *_http : Engine::HttpClient::Default();
    // The weak pointer expires with the loader, so an answer that comes after its destruction is
    // dropped before any member is touched.
    _requestId = http.Send(std::move(request),
                           [this, alive = std::weak_ptr<bool>(_alive)](const Engine::HttpResponse& response)
                           {
                               if (!alive.expired())
                                   OnAnswer(response.ok, response.status, response.reason, response.body);
                           });
}

void CDNLoader::OnAnswer(bool ok, long status, const std::string& reason, std::string body)
{
    _requestId = 0;
    LoadTask& task = *_running;
    LoadResult result;
    result.id = task.id;
    result.type = task.type;
    result.url = task.fixedUrl;
    if (ok)
    {
        result.success = true;
        if (task.type == LoadType::Texture2D)
        {
            result.texture = Engine::TextureCache::FromImageBytes(body, task.id);
            // A picture that cannot be decoded takes the failure path below, and so uses up a
            // retry like a failed request.
            if (!result.texture)
            {
                result.success = false;
                result.error = "the answer is not a picture";
            }
        }
        else if (task.type == LoadType::Bytes)
            result.data.assign(body.begin(), body.end());
        else
            result.text = std::move(body);
        if (result.success)
        {
            if (task.onProgress)
                RunGuarded([&] { task.onProgress(1.0f); });
            Finish(std::move(result));
            return;
        }
    }
    const std::string error = ok ? result.error : reason;
    Log::E("", "Load asset fail, code:{0}  error:{1}  url:{2}   type:{3}", status,
           Engine::EscapeForLog(error), AddressForLog(task.fixedUrl), ToString(task.type));
    if (task.retry > 0)
    {
        // Tried again at once, on the fallback host, ahead of the queue.
        --task.retry;
        task.useFallback = true;
        LoadTask again = std::move(task);
        _running.reset();
        // Goes straight to the list: AddTask would refill a retry count that has reached 0, and a
        // task that keeps failing would never end.
        _tasks.push_front(std::move(again));
        StartNext();
        return;
    }
    result.success = false;
    result.error = error;
    Finish(std::move(result));
}

void CDNLoader::Finish(LoadResult result)
{
    // The task is taken out and _running cleared before the callback, so a callback that calls
    // AddTask can start the new task at once.
    LoadTask task = std::move(*_running);
    _running.reset();
    if (task.onComplete)
        RunGuarded([&] { task.onComplete(result); });
    // Does nothing if the callback has already started a task.
    StartNext();
}
} // namespace Vorn

/*
 * Queues analytics events and uploads them in batches from one worker thread, or writes them
 * straight to a file when Init was given no collector address. LogEvent stamps and numbers an
 * event, then either appends it to the file or puts it in _pending and wakes the worker.
 * RunUploads copies a batch from the front of _pending, posts it with _uploader and removes it
 * only after success. _mutex guards the queue, flags, counters and user data, while the file has
 * its own lock. Before Init the address is empty, so events logged that early go to the file and
 * count as uploaded.
 */
#include "Platform/Analytics/LocalAnalyticsAgentPlugin.h"

#include "Engine/Debug.h"
#include "Engine/Net/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <future>

namespace Platform
{
namespace
{
constexpr auto FlushInterval = std::chrono::seconds(5);
constexpr auto MaxRetryPause = std::chrono::seconds(60);
constexpr int UploadFailCode = 14;

// The plugin's own client answers on the calling worker thread, so an upload is one blocking
// call there and never waits for the main thread's frame loop.
LocalAnalyticsAgentPlugin::Uploader HttpUploader()
{
    // Created at the first upload: a plugin that writes to its file never starts an HTTP thread.
    return [client = std::shared_ptr<Engine::HttpClient>()](const std::string& url,
                                                            const std::string& body) mutable
    {
        if (!client)
            client =
                std::make_shared<Engine::HttpClient>([](std::function<void()> completion) { completion(); });
        // A promise cannot be copied; sharing it lets the callback be copied and keeps the promise
        // alive until the last copy is gone.
        auto done = std::make_shared<std::promise<LocalAnalyticsAgentPlugin::UploadResult>>();
        auto result = done->get_future();
        Engine::HttpRequest request;
        request.method = Engine::EHttpMethod::Post;
        request.url = url;
        request.body = body;
        request.headers = {{"Content-Type", "application/json"}};
        request.connectTimeoutMs = 5000;
        request.timeoutMs = 15000;
        request.maxBytes = 1024 * 1024;
        client->Send(std::move(request),
                     [done](const Engine::HttpResponse& response) {
                         done->set_value({response.ok, static_cast<int>(response.status), response.reason});
                     });
        // Blocks until the callback has set the value, which turns the asynchronous Send into the
        // plain return value that RunUploads expects.
        return result.get();
    };
}
} // namespace

LocalAnalyticsAgentPlugin::LocalAnalyticsAgentPlugin(const std::filesystem::path& folder, Uploader uploader)
    : _file(folder / "own_analytics.jsonl"), _uploader(uploader ? std::move(uploader) : HttpUploader())
{
}

// Stops the worker before touching _pending: once join returns, the worker no longer uses the
// queue, so the loop below takes no lock. An upload in progress is waited for, and if it succeeds
// its events have already left _pending and are not written here.
LocalAnalyticsAgentPlugin::~LocalAnalyticsAgentPlugin()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_worker.joinable())
        _worker.join();
    for (auto& event : _pending)
    {
        event["uploaded"] = false;
        Record("logEvent", std::move(event));
    }
}

void LocalAnalyticsAgentPlugin::Record(const char* call, Json fields)
{
    Json line = Json::object();
    line["call"] = call;
    for (auto& [key, value] : fields.items())
        line[key] = std::move(value);
    _file.Append(line);
}

void LocalAnalyticsAgentPlugin::SetMessageChannel(MessageChannel channel)
{
    std::lock_guard lock(_mutex);
    _channel = std::move(channel);
}

// Only the first call counts. A later one returns before it can replace the settings or assign a
// second thread to _worker, which would end the program while the first is still joinable.
void LocalAnalyticsAgentPlugin::Init(const AnalyticsPluginInit& init)
{
    bool startWorker = false;
    {
        std::lock_guard lock(_mutex);
        if (_initialized)
            return;
        _initialized = true;
        _init = init;
        startWorker = !init.baseUrl.empty();
    }
    Record("init", Json{{"appId", init.appId},
                        {"bundleId", init.bundleId},
                        {"isDebug", init.isDebug},
                        {"collector", !init.baseUrl.empty()},
                        {"sdkVersion", init.sdkVersion}});
    if (startWorker)
        _worker = std::thread([this] { RunUploads(); });
}

// The value is kept in _user with or without a collector. RunUploads sends _user as it stands when
// the batch is built, not as it was when the event was logged.
void LocalAnalyticsAgentPlugin::SetUserField(const char* field, const std::string& value)
{
    bool toFile = false;
    {
        std::lock_guard lock(_mutex);
        _user[field] = value;
        toFile = _init.baseUrl.empty();
    }
    if (toFile)
        Record("setUser", Json{{"field", field}, {"value", value}});
}

void LocalAnalyticsAgentPlugin::SetScreen(const std::string& screenName)
{
    Record("setScreen", Json{{"screen", screenName}});
}

void LocalAnalyticsAgentPlugin::SetAdId(const std::string& id)
{
    SetUserField("ad_id", id);
}

void LocalAnalyticsAgentPlugin::SetUserProperty(const std::string& key, const std::string& value)
{
    bool toFile = false;
    {
        std::lock_guard lock(_mutex);
        if (!_user.contains("properties"))
            _user["properties"] = Json::object();
        _user["properties"][key] = value;
        toFile = _init.baseUrl.empty();
    }
    if (toFile)
        Record("setUserProperty", Json{{"key", key}, {"value", value}});
}

void LocalAnalyticsAgentPlugin::SetFirebaseId(const std::string& id)
{
    SetUserField("firebase_id", id);
}

void LocalAnalyticsAgentPlugin::SetAdjustId(const std::string& id)
{
    SetUserField("adjust_id", id);
}

void LocalAnalyticsAgentPlugin::SetDeviceId(const std::string& deviceId)
{
    SetUserField("device_id", deviceId);
}

void LocalAnalyticsAgentPlugin::SetUid(const std::string& uid)
{
    SetUserField("uid", uid);
}

bool LocalAnalyticsAgentPlugin::IsDebug()
{
    std::lock_guard lock(_mutex);
    return _init.isDebug;
}

void LocalAnalyticsAgentPlugin::LogEvent(const std::string& eventName, const std::string& parameters,
                                         int priority)
{
    Json event = Json::object();
    event["name"] = eventName;
    if (!parameters.empty())
    {
        // With exceptions off, text that is not JSON gives a discarded value and is kept as a
        // plain string: {"level":3} becomes an object, level=3 the string "level=3".
        Json parsed = Json::parse(parameters, nullptr, false);
        event["params"] = parsed.is_discarded() ? Json(parameters) : std::move(parsed);
    }
    event["priority"] = priority;
    event["ts"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();

    bool toFile = false;
    {
        std::lock_guard lock(_mutex);
        event["seq"] = ++_sequence;
        ++_total;
        toFile = _init.baseUrl.empty();
        if (toFile)
        {
            // A line in the file is final, so it counts at once. In both modes _total stays equal
            // to _uploaded plus the size of _pending: 25 queued events with one batch of 20 sent
            // give 25, 20 and 5.
            ++_uploaded;
        }
        else
        {
            _pending.push_back(event);
            if (priority == 0)
                _urgent = true;
        }
    }
    if (toFile)
        Record("logEvent", std::move(event));
    else
        _wake.notify_one();
}

void LocalAnalyticsAgentPlugin::ReportEventRate()
{
    std::lock_guard lock(_mutex);
    _file.Append(Json{{"call", "reportEventRate"}, {"total", _total}, {"uploaded", _uploaded}});
}

void LocalAnalyticsAgentPlugin::SetTch02Value(double value)
{
    Record("setTch02Value", Json{{"value", value}});
}

void LocalAnalyticsAgentPlugin::InitCallback(const std::string& objectName, const std::string& method)
{
    std::lock_guard lock(_mutex);
    _callbackObject = objectName;
    _callbackMethod = method;
}

void LocalAnalyticsAgentPlugin::SetEnableErrorLog(bool enabled)
{
    std::lock_guard lock(_mutex);
    _errorLogEnabled = enabled;
}

int LocalAnalyticsAgentPlugin::GetEventCountAll()
{
    std::lock_guard lock(_mutex);
    return _total;
}

int LocalAnalyticsAgentPlugin::GetEventCountUploaded()
{
    std::lock_guard lock(_mutex);
    return _uploaded;
}

std::string LocalAnalyticsAgentPlugin::GetAuditSnapshot()
{
    std::lock_guard lock(_mutex);
    Json snapshot{{"events_total", _total},
                  {"events_uploaded", _uploaded},
                  {"events_pending", _pending.size()},
                  {"upload_failures", _uploadFailures},
                  {"last_status", _lastStatus},
                  {"collector", !_init.baseUrl.empty()}};
    return snapshot.dump();
}

// Only sets a flag and returns; the upload itself happens later on the worker. The flag also ends
// a retry pause early, which an urgent event cannot do.
void LocalAnalyticsAgentPlugin::UploadNow()
{
    {
        std::lock_guard lock(_mutex);
        _forceNow = true;
    }
    _wake.notify_one();
}

// Does nothing unless error messages are on, InitCallback has given an object name and a channel
// is set. The channel and names are copied under the lock and the call is made without it, so a
// receiver may call back into the plugin, which would otherwise deadlock on _mutex.
void LocalAnalyticsAgentPlugin::SendError(int code, const std::string& message)
{
    MessageChannel channel;
    std::string object, method;
    {
        std::lock_guard lock(_mutex);
        if (!_errorLogEnabled || _callbackObject.empty() || !_channel)
            return;
        channel = _channel;
        object = _callbackObject;
        method = _callbackMethod;
    }
    const Json text{{"action", "logger_error"}, {"data", Json{{"code", code}, {"msg", message}}}};
    // This runs on the worker thread, where an exception that escaped would end the program.
    try
    {
        channel(object, method, text.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    catch (const std::exception& e)
    {
        Engine::Debug::LogException(std::string("[Platform] analytics plugin message failed: ") + e.what());
    }
}

void LocalAnalyticsAgentPlugin::RunUploads()
{
    auto pause = std::chrono::seconds(0);
    std::unique_lock lock(_mutex);
    for (;;)
    {
        if (pause.count() > 0)
        {
            // Backing off: a full batch or an urgent event must not turn a dead collector into a
            // busy loop; only an explicit request cuts the pause short.
            _wake.wait_for(lock, pause, [&] { return _stopping || _forceNow; });
        }
        else
        {
            _wake.wait_for(lock, FlushInterval,
                           [&] { return _stopping || _forceNow || _urgent || _pending.size() >= BatchSize; });
        }
        // Events still queued stay in _pending for the destructor to write out.
        if (_stopping)
            return;
        // Cleared before the upload, so that an urgent event or UploadNow arriving while the lock
        // is released sets its flag again and is seen by the next wait.
        _urgent = false;
        _forceNow = false;
        if (_pending.empty())
            continue;

        const std::size_t count = std::min(_pending.size(), BatchSize);
        Json events = Json::array();
        // Copied, not moved: after a failure the same events must still be in _pending for the
        // retry.
        for (std::size_t i = 0; i < count; ++i)
            events.push_back(_pending[i]);
        const Json body{{"app_id", _init.appId},
                        {"sdk_version", _init.sdkVersion},
                        {"device_info", _init.deviceInfo},
                        {"user", _user},
                        {"events", std::move(events)}};
        const std::string url = _init.baseUrl;
        const std::string text = body.dump(-1, ' ', false, Json::error_handler_t::replace);

        // LogEvent and the setters need _mutex; holding it through a blocking upload would stall
        // the threads that call them.
        lock.unlock();
        UploadResult result;
        try
        {
            result = _uploader(url, text);
        }
        catch (const std::exception& e)
        {
            result = {false, 0, e.what()};
        }
        lock.lock();

        _lastStatus = result.status;
        if (result.ok)
        {
            // Only this thread takes from the front, so the batch is still the first count items.
            _pending.erase(_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(count));
            _uploaded += static_cast<int>(count);
            pause = std::chrono::seconds(0);
            // Makes the next wait return at once, so a backlog of 45 goes out as 20, 20 and 5
            // without a five-second gap between batches.
            if (!_pending.empty())
                _urgent = true;
            continue;
        }
        ++_uploadFailures;
        // Repeated failures give pauses of 5, 10, 20, 40 and then 60 seconds, as 80 is over the
        // limit. One success sets the pause back to zero.
        pause = std::min(MaxRetryPause, pause.count() == 0 ? std::chrono::seconds(5) : pause * 2);
        const std::string message = "upload failed (" + std::to_string(result.status) + "): " + result.error;
        lock.unlock();
        SendError(UploadFailCode, message);
        lock.lock();
    }
}
} // namespace Platform

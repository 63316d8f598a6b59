#pragma once

#include "Platform/Analytics/IAnalyticsAgentPlugin.h"
#include "Platform/Analytics/JsonLinesFile.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

namespace Platform
{
// Desktop stand-in of the own analytics plugin. Without a collector endpoint every call is a line
// of "own_analytics.jsonl" and counts as uploaded. With one, events wait in memory and a worker
// thread POSTs them in batches of JSON ({"app_id", "sdk_version", "device_info", "user", "events"})
// when a batch is full, an urgent event (priority 0) arrives, or every few seconds; a failed batch
// stays queued in order, is retried with a growing pause and answered with the error message code
// 14 when error messages are on. Events still waiting when the plugin ends go to the file marked
// "uploaded": false, so that none is lost.
class LocalAnalyticsAgentPlugin : public IAnalyticsAgentPlugin
{
public:
    struct UploadResult
    {
        bool ok = false;
        int status = 0;
        std::string error;
    };
    // One POST of a JSON body, run on the plugin's worker thread; blocking is fine there.
    using Uploader = std::function<UploadResult(const std::string& url, const std::string& body)>;

    // Without an uploader the engine's HTTP client is used.
    explicit LocalAnalyticsAgentPlugin(const std::filesystem::path& folder, Uploader uploader = nullptr);
    ~LocalAnalyticsAgentPlugin() override;

    void SetMessageChannel(MessageChannel channel) override;
    void Init(const AnalyticsPluginInit& init) override;
    void SetScreen(const std::string& screenName) override;
    void SetAdId(const std::string& id) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetFirebaseId(const std::string& id) override;
    void SetAdjustId(const std::string& id) override;
    void SetDeviceId(const std::string& deviceId) override;
    void SetUid(const std::string& uid) override;
    bool IsDebug() override;
    void LogEvent(const std::string& eventName, const std::string& parameters, int priority) override;
    void ReportEventRate() override;
    void SetTch02Value(double value) override;
    void InitCallback(const std::string& objectName, const std::string& method) override;
    void SetEnableErrorLog(bool enabled) override;
    int GetEventCountAll() override;
    int GetEventCountUploaded() override;
    std::string GetAuditSnapshot() override;

    // Wakes the worker to send what is waiting now (tests, shutdown of a session).
    void UploadNow();

    static constexpr std::size_t BatchSize = 20;

private:
    using Json = nlohmann::ordered_json;

    void Record(const char* call, Json fields);
    void SetUserField(const char* field, const std::string& value);
    void RunUploads();
    void SendError(int code, const std::string& message);

    JsonLinesFile _file;
    Uploader _uploader;

    std::mutex _mutex;
    std::condition_variable _wake;
    AnalyticsPluginInit _init;
    bool _initialized = false;
    bool _errorLogEnabled = false;
    std::string _callbackObject;
    std::string _callbackMethod;
    MessageChannel _channel;
    Json _user = Json::object();
    std::deque<Json> _pending;
    bool _urgent = false;
    bool _forceNow = false;
    bool _stopping = false;
    int _total = 0;
    int _uploaded = 0;
    int _uploadFailures = 0;
    int _lastStatus = 0;
    long long _sequence = 0;
    std::thread _worker;
};
} // namespace Platform

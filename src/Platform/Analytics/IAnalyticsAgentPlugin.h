#pragma once

#include <functional>
#include <string>

namespace Platform
{
// Parameters of the own analytics plugin's start.
struct AnalyticsPluginInit
{
    std::string appId;
    std::string deviceInfo;
    std::string bundleId;
    bool isDebug = false;
    // Collector endpoint; empty keeps the events on the device.
    std::string baseUrl;
    // Fallback addresses of the collector, joined with ",".
    std::string uploadIpAddress;
    bool useWorker = true;
    bool useCronet = false;
    std::string sdkVersion;
};

// The maker's own analytics plugin: stores, batches and uploads events. It answers errors as
// messages {"action":"logger_error","data":{"code":..,"msg":".."}} to the object and method
// registered with InitCallback, through the message channel (SetMessageChannel).
class IAnalyticsAgentPlugin
{
public:
    // (object name, method name, message). Called on the plugin's own threads.
    using MessageChannel = std::function<void(const std::string&, const std::string&, const std::string&)>;

    virtual ~IAnalyticsAgentPlugin() = default;

    virtual void SetMessageChannel(MessageChannel channel) = 0;

    virtual void Init(const AnalyticsPluginInit& init) = 0;
    virtual void SetScreen(const std::string& screenName) = 0;
    virtual void SetAdId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void SetFirebaseId(const std::string& id) = 0;
    virtual void SetAdjustId(const std::string& id) = 0;
    virtual void SetDeviceId(const std::string& deviceId) = 0;
    virtual void SetUid(const std::string& uid) = 0;
    virtual bool IsDebug() = 0;
    // parameters: the event's JSON object text, or "".
    virtual void LogEvent(const std::string& eventName, const std::string& parameters, int priority) = 0;
    virtual void ReportEventRate() = 0;
    virtual void SetTch02Value(double value) = 0;
    virtual void InitCallback(const std::string& objectName, const std::string& method) = 0;
    virtual void SetEnableErrorLog(bool enabled) = 0;
    virtual int GetEventCountAll() = 0;
    virtual int GetEventCountUploaded() = 0;
    // A JSON object text, or "".
    virtual std::string GetAuditSnapshot() = 0;
};
} // namespace Platform

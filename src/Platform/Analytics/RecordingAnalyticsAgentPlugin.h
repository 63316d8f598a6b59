#pragma once

#include "Platform/Analytics/CallRecorder.h"
#include "Platform/Analytics/IAnalyticsAgentPlugin.h"

#include <set>

namespace Platform
{
// Test double of the own analytics plugin: records every call, answers scripted counts and audit
// snapshot, throws from the methods named in ThrowOn, and sends messages on request the way the
// plugin answers errors.
class RecordingAnalyticsAgentPlugin : public IAnalyticsAgentPlugin
{
public:
    explicit RecordingAnalyticsAgentPlugin(CallRecorderPtr recorder = std::make_shared<CallRecorder>())
        : _recorder(std::move(recorder))
    {
    }

    void SetMessageChannel(MessageChannel channel) override;
    void Init(const AnalyticsPluginInit& init) override;
    void SetScreen(const std::string& screenName) override { Record("SetScreen", {{"screen", screenName}}); }
    void SetAdId(const std::string& id) override { Record("SetAdId", {{"id", id}}); }
    void SetUserProperty(const std::string& key, const std::string& value) override
    {
        Record("SetUserProperty", {{"key", key}, {"value", value}});
    }
    void SetFirebaseId(const std::string& id) override { Record("SetFirebaseId", {{"id", id}}); }
    void SetAdjustId(const std::string& id) override { Record("SetAdjustId", {{"id", id}}); }
    void SetDeviceId(const std::string& deviceId) override { Record("SetDeviceId", {{"id", deviceId}}); }
    void SetUid(const std::string& uid) override { Record("SetUid", {{"uid", uid}}); }
    bool IsDebug() override;
    void LogEvent(const std::string& eventName, const std::string& parameters, int priority) override;
    void ReportEventRate() override { Record("ReportEventRate", nlohmann::ordered_json::object()); }
    void SetTch02Value(double value) override { Record("SetTch02Value", {{"value", value}}); }
    void InitCallback(const std::string& objectName, const std::string& method) override;
    void SetEnableErrorLog(bool enabled) override { Record("SetEnableErrorLog", {{"enabled", enabled}}); }
    int GetEventCountAll() override;
    int GetEventCountUploaded() override;
    std::string GetAuditSnapshot() override;

    void SetCounts(int total, int uploaded);
    void SetAuditSnapshot(std::string snapshot);
    void ThrowOn(const std::string& method);
    // Sends a message to the registered callback object, as the plugin does; false when none is
    // registered.
    bool SendMessage(const std::string& message);

    CallRecorder& Recorder() { return *_recorder; }
    AnalyticsPluginInit LastInit() const;

private:
    void Record(const char* method, nlohmann::ordered_json args);

    CallRecorderPtr _recorder;
    mutable std::mutex _mutex;
    MessageChannel _channel;
    std::string _object;
    std::string _method;
    AnalyticsPluginInit _init;
    int _total = 0;
    int _uploaded = 0;
    std::string _snapshot;
    std::set<std::string> _throwing;
};
} // namespace Platform

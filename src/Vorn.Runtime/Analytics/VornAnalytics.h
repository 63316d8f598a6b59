#pragma once

#include "Vorn.Runtime/Analytics/EventData.h"
#include "Vorn.Runtime/Analytics/EventPriority.h"
#include "Vorn.Runtime/Analytics/IAnalyticsAgent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Vorn
{
// The maker's own analytics agent: starts the plugin with the collector of its experiment group,
// forwards screens, identifiers, user properties and events to it, and turns the plugin's error
// messages into "dev_audit" events. Only the own-agent driver sends it events.
class VornAnalytics
{
public:
    static constexpr const char* Version = "1.13.0";
    static constexpr const char* LOG_TAG = "[VA]";
    static constexpr const char* ActionName = "logger_error";
    static constexpr int EventPriorityDefault = 10;

    static VornAnalytics& Instance();
    static bool IsReady();

    IAnalyticsAgent& Agent();
    // Tests and development builds put another agent in before Init.
    void SetAgent(std::unique_ptr<IAnalyticsAgent> agent);
    std::map<std::string, std::string> UserProperties() const;
    std::string ExperimentGroupId() const;
    bool EnableErrorLog() const;
    void SetEnableErrorLog(bool value);

    void Init(const std::string& appId, const std::string& deviceInfo, const std::string& firebaseId,
              const std::string& vornSDKVersion, std::function<void()> onInitComplete, bool isDebug);

    void SetScreen(const std::string& screenName);
    void SetAdId(const std::string& id);
    void SetAdjustId(const std::string& id);
    void SetDeviceId(const std::string& deviceId);
    void SetUid(const std::string& uid);
    void SetAndroidId(const std::string& androidId);
    void SetIDFV(const std::string& idfv);
    void SetIDFA(const std::string& idfa);
    void SetUserProperty(const std::string& key, const std::string& value);

    void LogEvent(const std::string& eventName, const EventData* data, EventPriority priority);
    void ReportEventSuccessRate();
    void CacheUserProperty(const std::string& key, const std::string& value);

    // Every message the plugins send back through the native message host.
    void OnSDKCallback(const std::string& raw);
    void ParseJsonAndSendEvent(const std::string& json);
    void ReportWithCodeAndInfo(int code, const std::string& info);
    void ReportDevAuditEvent(int code, const std::string& errorInfo, const std::string& category,
                             const EventData& extra = EventData());

    // Back to not started, with the default agent (tests, a new session).
    void Reset();

    static constexpr int MaxReportsPerProcess = 5;
    static constexpr int64_t AuditIntervalMs = 5 * 60 * 1000;

private:
    VornAnalytics() = default;
    // Logs the refusal and answers false before Init.
    bool CheckReady(const char* operation, const std::string& value) const;
    void ReportAudit();
    void RegisterCallbacks();

    mutable std::mutex _mutex;
    std::unique_ptr<IAnalyticsAgent> _agent;
    std::map<std::string, std::string> _userProperties;
    bool _enableErrorLog = false;
    std::string _experimentGroupId;
    int64_t _lastReportTime = 0;
    int _reportUploadFailCount = 0;
    int _reportRuntimeExceptionTimes = 0;
    int _callbackId = 0;
};
} // namespace Vorn

/*
 * Lets callers run unchanged on a platform without a plugin: setters and events do nothing, and
 * queries answer from local flags or constants.
 */
#pragma once

#include "Vorn.Runtime/Analytics/IAnalyticsAgent.h"

#include <atomic>

namespace Vorn
{
// The other platform has no plugin: the agent keeps its two flags, completes its start and
// answers zeros.
class AnalyticsAgentIOS : public IAnalyticsAgent
{
public:
    void Init(const std::string&, const std::string&, const std::string&, const std::vector<std::string>&,
              const std::string&, std::function<void()> onInitComplete, bool isDebug) override
    {
        // Stored before the callback, so code run by the callback already sees the new value
        // through IsDebug.
        _isDebug = isDebug;
        // Called directly, before Init returns, so a caller waiting for completion is not left
        // hanging. An empty function is skipped, since calling one would throw.
        if (onInitComplete)
            onInitComplete();
    }
    void SetScreen(const std::string&) override {}
    void SetAdId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetFirebaseId(const std::string&) override {}
    void SetAdjustId(const std::string&) override {}
    void SetDeviceId(const std::string&) override {}
    void SetUid(const std::string&) override {}
    bool IsDebug() override { return _isDebug; }
    bool GetEnableErrorLog() override { return _enableErrorLog; }
    void SetEnableErrorLog(bool enabled) override { _enableErrorLog = enabled; }
    void LogEvent(const std::string&, const std::string&, int) override {}
    void ReportEventSuccessRate() override {}
    void InitCallback(const std::string&, const std::string&) override {}
    // Both counts stay 0 however many events are logged, so code that divides uploaded by total
    // must handle a zero total.
    int GetEventCountTotal() override { return 0; }
    int GetEventCountUploaded() override { return 0; }
    std::string GetAuditSnapshot() override { return ""; }

private:
    std::atomic<bool> _isDebug = false;
    std::atomic<bool> _enableErrorLog = false;
};
} // namespace Vorn

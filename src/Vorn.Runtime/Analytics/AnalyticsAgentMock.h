/*
 * Declares the development agent, whose counters and flags live in the object and start afresh
 * with each instance. Getters answer straight from these fields, while the logging methods sit in
 * the .cpp file.
 */
#pragma once

#include "Vorn.Runtime/Analytics/IAnalyticsAgent.h"

#include <atomic>
#include <mutex>
#include <random>

namespace Vorn
{
// Development stand-in without any plugin: each call is a log line; every event counts as sent
// and eight in ten as uploaded.
class AnalyticsAgentMock : public IAnalyticsAgent
{
public:
    void Init(const std::string& appId, const std::string& deviceInfo, const std::string& baseUrl,
              const std::vector<std::string>& uploadIpAddress, const std::string& vornSDKVersion,
              std::function<void()> onInitComplete, bool isDebug) override;
    void SetScreen(const std::string& screenName) override;
    void SetAdId(const std::string& id) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetFirebaseId(const std::string& id) override;
    void SetAdjustId(const std::string& id) override;
    void SetDeviceId(const std::string& deviceId) override;
    void SetUid(const std::string& uid) override;
    bool IsDebug() override { return _isDebug; }
    bool GetEnableErrorLog() override { return _enableErrorLog; }
    void SetEnableErrorLog(bool enabled) override;
    void LogEvent(const std::string& eventName, const std::string& parameters, int priority) override;
    void ReportEventSuccessRate() override;
    void InitCallback(const std::string& objectName, const std::string& method) override;
    int GetEventCountTotal() override { return _total; }
    int GetEventCountUploaded() override { return _uploaded; }
    std::string GetAuditSnapshot() override { return ""; }

private:
    std::atomic<bool> _isDebug = false;
    std::atomic<bool> _enableErrorLog = false;
    // The counters only grow, and Init does not reset them. Being atomic, they can be read while
    // other threads log events.
    std::atomic<int> _total = 0;
    std::atomic<int> _uploaded = 0;
    // Guards _random alone; hold it for each draw.
    std::mutex _randomMutex;
    // Seeded from random_device, so upload counts differ between runs and a test should not expect
    // an exact number.
    std::mt19937 _random{std::random_device{}()};
};
} // namespace Vorn

/*
 * Declares the agent that hands its work to the Android plugin. The object itself stores just two
 * flags; ids, properties and events are passed on and not kept here.
 */
#pragma once

#include "Vorn.Runtime/Analytics/IAnalyticsAgent.h"

#include <atomic>
#include <string>

namespace Vorn
{
// The agent on the phone: every operation is one call into the own analytics plugin. A call
// that fails is logged and answers its default (0, false, "").
class AnalyticsAgentAndroid : public IAnalyticsAgent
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
    bool IsDebug() override;
    bool GetEnableErrorLog() override { return _enableErrorLog; }
    void SetEnableErrorLog(bool enabled) override;
    void LogEvent(const std::string& eventName, const std::string& parameters, int priority) override;
    void ReportEventSuccessRate() override;
    // Not marked override, and the other two agents declare no such method, so code that uses it
    // depends on this concrete class.
    void SetTch02Value(double value);
    void InitCallback(const std::string& objectName, const std::string& method) override;
    int GetEventCountTotal() override;
    int GetEventCountUploaded() override;
    std::string GetAuditSnapshot() override;

private:
    // Both templates are defined in the .cpp file, so they can be used only there, and their
    // definitions must stay above the methods that call them.
    template <class F> void Call(const char* method, F&& call);
    template <class R, class F> R Query(const char* method, const char* typeName, R fallback, F&& call);

    // Atomic because these flags may be read on one thread while another sets them; no lock
    // protects them.
    std::atomic<bool> _isDebug = false;
    std::atomic<bool> _enableErrorLog = false;
};
} // namespace Vorn

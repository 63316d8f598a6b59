/*
 * Abstract boundary between the analytics code and the plugin behind it. It uses only standard
 * types, so an implementation needs no event classes: parameters arrive as text and the priority
 * as a plain int.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Vorn
{
// The own analytics agent's platform side: the plugin that stores and uploads events.
class IAnalyticsAgent
{
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~IAnalyticsAgent() = default;

    // Completion is signalled through onInitComplete, not by a return value.
    virtual void Init(const std::string& appId, const std::string& deviceInfo, const std::string& baseUrl,
                      const std::vector<std::string>& uploadIpAddress, const std::string& vornSDKVersion,
                      std::function<void()> onInitComplete, bool isDebug) = 0;
    virtual void SetScreen(const std::string& screenName) = 0;
    virtual void SetAdId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void SetFirebaseId(const std::string& id) = 0;
    virtual void SetAdjustId(const std::string& id) = 0;
    virtual void SetDeviceId(const std::string& deviceId) = 0;
    virtual void SetUid(const std::string& uid) = 0;
    // The queries are not const, so callers need non-const access to the agent.
    virtual bool IsDebug() = 0;
    virtual bool GetEnableErrorLog() = 0;
    virtual void SetEnableErrorLog(bool enabled) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameters, int priority) = 0;
    virtual void ReportEventSuccessRate() = 0;
    // The callback target is named by text, an object and a method, not passed as a function.
    virtual void InitCallback(const std::string& objectName, const std::string& method) = 0;
    virtual int GetEventCountTotal() = 0;
    virtual int GetEventCountUploaded() = 0;
    virtual std::string GetAuditSnapshot() = 0;
};
} // namespace Vorn

#pragma once

#include <string>

namespace Platform
{
// The consent plugin. It answers a consent request with one JSON message to the engine object
// and method given at InitSDK (through NativeMessages):
//   {"action": "gdpr", "data": {"status": <int>, "msg": <text>}}
// where status is 1 when no consent is required, 3 when it was obtained. Calls may throw.
class IConsentPlugin
{
public:
    virtual ~IConsentPlugin() = default;

    virtual void InitSDK(const std::string& objectName, const std::string& callbackName) = 0;
    // debugGeography: 0 disabled, 1 inside the EEA, 2 outside; honoured for test devices only.
    virtual void RequestGDPR(const std::string& deviceId, int debugGeography) = 0;
    // The TCF purposes text ("0"/"1" per purpose, purpose 1 first); "" when none was given.
    virtual std::string GetDMAValue() = 0;
};
} // namespace Platform

#pragma once

#include <string>

namespace Vorn
{
// The platform side of the consent flow.
class IConsentAgent
{
public:
    virtual ~IConsentAgent() = default;

    virtual void Init(const std::string& objectName, const std::string& callbackName) = 0;
    virtual void RequestGDPR(const std::string& deviceId, int debugGeography) = 0;
    virtual std::string GetPurposesValue() = 0;
};
} // namespace Vorn

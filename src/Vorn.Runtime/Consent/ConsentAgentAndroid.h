#pragma once

#include "Platform/Consent/IConsentPlugin.h"
#include "Vorn.Runtime/Consent/IConsentAgent.h"

#include <memory>

namespace Vorn
{
// The consent agent over the consent plugin ("initSDK", "requestGDPR", "getDMAValue"). An agent
// whose plugin failed to start ignores requests and has no purposes.
class ConsentAgentAndroid : public IConsentAgent
{
public:
    void Init(const std::string& objectName, const std::string& callbackName) override;
    void RequestGDPR(const std::string& deviceId, int debugGeography) override;
    std::string GetPurposesValue() override;

    bool IsInitialised() const { return _initialised; }

private:
    std::string _objectName;
    std::string _callbackName;
    std::shared_ptr<Platform::IConsentPlugin> _plugin;
    bool _initialised = false;
};
} // namespace Vorn

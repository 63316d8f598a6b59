#pragma once

#include "Vorn.Runtime/Consent/IConsentAgent.h"

#include <functional>
#include <memory>
#include <string>

namespace Vorn
{
// The privacy-consent flow: asks the consent plugin, waits for its "gdpr" answer on the native
// message host, applies the DMA mapping and hands the status code to the caller, once.
// Main thread.
class VornConsent
{
public:
    enum StatusCode
    {
        NOT_AVAILABLE = -100,
        UNKNOWN = 0,
        NOT_REQUIRED = 1,
        REQUIRED = 2,
        OBTAINED = 3,
    };
    enum DebugGeography
    {
        DEBUG_GEOGRAPHY_DISABLED = 0,
        DEBUG_GEOGRAPHY_EEA = 1,
        DEBUG_GEOGRAPHY_NOT_EEA = 2,
    };

    static constexpr const char* Version = "1.0.9";
    static constexpr const char* Tag = "[VornConsent]";

    // A debug geography of -1 counts as DEBUG_GEOGRAPHY_EEA.
    static void StartConsent(std::function<void(int)> onComplete, const std::string& deviceId,
                             int debugGeography, const std::string& dmaMapRule, bool enableCountryCheck);

    // The message host's handler. Messages other than the "gdpr" answer (other plugins share
    // the host) leave the flow waiting.
    static void OnSDKCallback(const std::string& message);

    // Tests: another agent; Reset drops the agent and any flow.
    static void SetAgent(std::unique_ptr<IConsentAgent> agent);
    static void Reset();
};
} // namespace Vorn

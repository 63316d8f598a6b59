/*
 * Declares the event driver that plugs the own analytics agent into AbstractEventDriver, by
 * overriding its delivery steps for events, properties and identifiers.
 */
#pragma once

#include "Vorn.Runtime/Analytics/AbstractEventDriver.h"

namespace Vorn
{
// Delivers to the own analytics agent.
class VornEventDriver : public AbstractEventDriver
{
public:
    // The buffer capacity is handed straight to the base class; this class adds no state of its
    // own.
    explicit VornEventDriver(std::size_t bufferCapacity = DefaultBufferCapacity)
        : AbstractEventDriver("Vorn", bufferCapacity)
    {
    }

protected:
    // The overrides are protected, so code holding a driver cannot call them directly and bypass
    // the base class.
    void FlushTrackingEvent(const ITrackingEvent& trackingEvent) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void ReportUid(const std::string& uid) override;
    void ReportDeviceId(const std::string& deviceId) override;
    void ReportAdjustId(const std::string& adjustId) override;
    void ReportGoogleAdId(const std::string& googleAdId) override;
    void ReportAndroidId(const std::string& androidId) override;
    void ReportIDFV(const std::string& idfv) override;
    void ReportIDFA(const std::string& idfa) override;
};
} // namespace Vorn

#pragma once

#include "Vorn.Runtime/Analytics/AbstractEventDriver.h"

namespace Vorn
{
// Delivers to the attribution service: ad revenue, purchases and events that have a configured
// event token. It takes no properties and no identifiers.
class AdjustEventDriver : public AbstractEventDriver
{
public:
    explicit AdjustEventDriver(std::size_t bufferCapacity = DefaultBufferCapacity)
        : AbstractEventDriver("Adjust", bufferCapacity)
    {
    }

protected:
    void FlushTrackingEvent(const ITrackingEvent& trackingEvent) override;
    void SetUserProperty(const std::string&, const std::string&) override {}
    void ReportUid(const std::string&) override {}
    void ReportDeviceId(const std::string&) override {}
    void ReportAdjustId(const std::string&) override {}
    void ReportGoogleAdId(const std::string&) override {}
    void ReportAndroidId(const std::string&) override {}
    void ReportIDFV(const std::string&) override {}
    void ReportIDFA(const std::string&) override {}
};
} // namespace Vorn

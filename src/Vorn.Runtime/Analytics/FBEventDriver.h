#pragma once

#include "Vorn.Runtime/Analytics/AbstractEventDriver.h"

namespace Vorn
{
// Delivers to the social-network kit: spent credits, purchases and plain app events.
class FBEventDriver : public AbstractEventDriver
{
public:
    explicit FBEventDriver(std::size_t bufferCapacity = DefaultBufferCapacity)
        : AbstractEventDriver("FB", bufferCapacity)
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

#pragma once

#include "Platform/Analytics/ICloudAnalytics.h"
#include "Vorn.Runtime/Analytics/AbstractEventDriver.h"

#include <vector>

namespace Vorn
{
// Delivers to cloud analytics, converting parameters to its typed list.
class FirebaseEventDriver : public AbstractEventDriver
{
public:
    explicit FirebaseEventDriver(std::size_t bufferCapacity = DefaultBufferCapacity)
        : AbstractEventDriver("Firebase", bufferCapacity)
    {
    }

    // Text stays text, booleans become "true"/"false", integers 64-bit, decimals double; any
    // other value its JSON text.
    static std::vector<Platform::CloudAnalyticsParameter> ToParameters(const EventData& data);

protected:
    void FlushTrackingEvent(const ITrackingEvent& trackingEvent) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void ReportUid(const std::string& uid) override;
    void ReportDeviceId(const std::string&) override {}
    void ReportAdjustId(const std::string&) override {}
    void ReportGoogleAdId(const std::string&) override {}
    void ReportAndroidId(const std::string&) override {}
    void ReportIDFV(const std::string&) override {}
    void ReportIDFA(const std::string&) override {}
};
} // namespace Vorn

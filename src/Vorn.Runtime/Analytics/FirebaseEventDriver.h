#pragma once

#include "Platform/Analytics/ICloudAnalytics.h"
#include "Vorn.Runtime/Analytics/EventsOnlyDriver.h"

#include <vector>

namespace Vorn
{
// Delivers to cloud analytics, converting parameters to its typed list; of the identifiers it
// takes the user id alone.
class FirebaseEventDriver : public EventsOnlyDriver
{
public:
    explicit FirebaseEventDriver(std::size_t bufferCapacity = DefaultBufferCapacity)
        : EventsOnlyDriver("Firebase", bufferCapacity)
    {
    }

    // Text stays text, booleans become "true"/"false", integers 64-bit, decimals double; any
    // other value its JSON text.
    static std::vector<Platform::CloudAnalyticsParameter> ToParameters(const EventData& data);

protected:
    void FlushTrackingEvent(const ITrackingEvent& trackingEvent) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void ReportUid(const std::string& uid) override;
};
} // namespace Vorn

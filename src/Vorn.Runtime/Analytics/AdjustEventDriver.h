#pragma once

#include "Vorn.Runtime/Analytics/EventsOnlyDriver.h"

namespace Vorn
{
// Delivers to the attribution service: ad revenue, purchases and events that have a configured
// event token. It takes no properties and no identifiers.
class AdjustEventDriver : public EventsOnlyDriver
{
public:
    explicit AdjustEventDriver(std::size_t bufferCapacity = DefaultBufferCapacity)
        : EventsOnlyDriver("Adjust", bufferCapacity)
    {
    }

protected:
    void FlushTrackingEvent(const ITrackingEvent& trackingEvent) override;
};
} // namespace Vorn

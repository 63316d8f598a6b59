#pragma once

#include "Vorn.Runtime/Analytics/EventsOnlyDriver.h"

namespace Vorn
{
// Delivers to the social-network kit: spent credits, purchases and plain app events. It takes no
// properties and no identifiers.
class FBEventDriver : public EventsOnlyDriver
{
public:
    explicit FBEventDriver(std::size_t bufferCapacity = DefaultBufferCapacity)
        : EventsOnlyDriver("FB", bufferCapacity)
    {
    }

protected:
    void FlushTrackingEvent(const ITrackingEvent& trackingEvent) override;
};
} // namespace Vorn

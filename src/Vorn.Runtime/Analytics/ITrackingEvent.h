#pragma once

#include "Vorn.Runtime/Analytics/EventData.h"
#include "Vorn.Runtime/Analytics/EventPriority.h"
#include "Vorn.Runtime/Analytics/EventSetting.h"

#include <memory>
#include <string>

namespace Vorn
{
// The one shape of every analytics event: a name, optional parameters, optional routing (absent
// means all four services) and a priority. Events are immutable once built and shared by every
// driver that delivers them, possibly from several threads.
class ITrackingEvent
{
public:
    virtual ~ITrackingEvent() = default;

    virtual const std::string& EventName() const = 0;
    // Null when the event has no parameter map.
    virtual const EventData* Data() const = 0;
    // Null when the event carries no routing.
    virtual const EventSetting* Setting() const = 0;
    virtual EventPriority Priority() const = 0;

    virtual std::string ToString() const;
};

using TrackingEventPtr = std::shared_ptr<const ITrackingEvent>;
} // namespace Vorn

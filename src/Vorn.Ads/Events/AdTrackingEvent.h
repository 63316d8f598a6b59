#pragma once

#include "Vorn.Runtime/Analytics/ITrackingEvent.h"

#include <string>

namespace Vorn::Ads
{
// Sent for a text the ad network left out.
inline constexpr const char* kNotSet = "not_set";
// The text, or "not_set" when it is empty.
std::string NotSetIfEmpty(std::string text);

// The common frame of every ad record: name, routing and priority fixed at construction, the
// parameter map filled once by the record's constructor. Records are shared read-only with the
// analytics drivers and the ad service's subscribers once handed on.
class AdTrackingEvent : public ITrackingEvent
{
public:
    const std::string& EventName() const override { return _eventName; }
    const EventData* Data() const override { return &_data; }
    const EventSetting* Setting() const override { return &_setting; }
    EventPriority Priority() const override { return _priority; }

protected:
    // Cloud analytics and the own agent, default priority: the routing of every ad record but
    // the revenue copy.
    explicit AdTrackingEvent(std::string eventName);
    AdTrackingEvent(std::string eventName, EventSetting setting, EventPriority priority);

    std::string _eventName;
    EventData _data = EventData::object();
    EventSetting _setting;
    EventPriority _priority;
};
} // namespace Vorn::Ads

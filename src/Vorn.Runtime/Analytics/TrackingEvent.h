#pragma once

#include "Vorn.Runtime/Analytics/ITrackingEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace Vorn
{
// The plain event: the four values as given, set once.
class TrackingEvent : public ITrackingEvent
{
public:
    TrackingEvent(std::string eventName, std::optional<EventData> data, std::optional<EventSetting> setting,
                  EventPriority priority);

    static std::shared_ptr<TrackingEvent> Create(std::string eventName, std::optional<EventData> data,
                                                 std::optional<EventSetting> setting, EventPriority priority);

    const std::string& EventName() const override { return _eventName; }
    const EventData* Data() const override { return _data ? &*_data : nullptr; }
    const EventSetting* Setting() const override { return _setting ? &*_setting : nullptr; }
    EventPriority Priority() const override { return _priority; }

    // "eventName: {0}, setting: {1}, priority: {2} data: \n{3}", {3} being "key: value\n" per entry
    // or "NULL" without a map.
    std::string ToString() const override;

private:
    std::string _eventName;
    EventPriority _priority;
    std::optional<EventData> _data;
    std::optional<EventSetting> _setting;
};
} // namespace Vorn

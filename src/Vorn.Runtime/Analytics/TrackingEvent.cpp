/*
 * Stores an event's name, data, routing and priority by moving them into members, and renders them
 * as text for display.
 */
#include "Vorn.Runtime/Analytics/TrackingEvent.h"

#include <utility>

namespace Vorn
{
std::string ITrackingEvent::ToString() const
{
    return EventName();
}

TrackingEvent::TrackingEvent(std::string eventName, std::optional<EventData> data,
                             std::optional<EventSetting> setting, EventPriority priority)
    : _eventName(std::move(eventName)), _priority(priority), _data(std::move(data)),
      _setting(std::move(setting))
{
}

std::shared_ptr<TrackingEvent> TrackingEvent::Create(std::string eventName, std::optional<EventData> data,
                                                     std::optional<EventSetting> setting,
                                                     EventPriority priority)
{
    return std::make_shared<TrackingEvent>(std::move(eventName), std::move(data), std::move(setting),
                                           priority);
}

std::string TrackingEvent::ToString() const
{
    // The Vorn:: qualifier is needed because the member ToString hides the free function that
    // turns a priority into text.
    std::string text = "eventName: " + _eventName + ", setting: " + (_setting ? _setting->ToString() : "") +
                       ", priority: " + Vorn::ToString(_priority) + " data: \n";
    // Data that is present but not an object prints "NULL" just as absent data does. An empty
    // object passes this test and adds no lines after the header.
    if (!_data || !_data->is_object())
        return text + "NULL";
    for (const auto& [key, value] : _data->items())
        text += key + ": " + EventDataUtil::ValueText(value) + "\n";
    return text;
}
} // namespace Vorn

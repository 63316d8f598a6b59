/*
 * Replaces empty texts and constructs the common record frame; the short constructor delegates to
 * the long one, so the members are set in one place.
 */
#include "Vorn.Ads/Events/AdTrackingEvent.h"

#include <utility>

namespace Vorn::Ads
{
std::string NotSetIfEmpty(std::string text)
{
    return text.empty() ? std::string(kNotSet) : std::move(text);
}

AdTrackingEvent::AdTrackingEvent(std::string eventName)
    : AdTrackingEvent(std::move(eventName), EventSetting::FirebaseAndVorn(), EventPriority::Default)
{
}

AdTrackingEvent::AdTrackingEvent(std::string eventName, EventSetting setting, EventPriority priority)
    : _eventName(std::move(eventName)), _setting(setting), _priority(priority)
{
}

} // namespace Vorn::Ads

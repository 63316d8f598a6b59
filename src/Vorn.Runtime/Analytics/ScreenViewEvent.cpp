/*
 * Builds the screen view event for cloud analytics, with default priority and a parameter map
 * holding the screen name and, when given, its class.
 */
#include "Vorn.Runtime/Analytics/ScreenViewEvent.h"

#include "Vorn.Runtime/Analytics/AnalyticsNames.h"

namespace Vorn
{
namespace
{
EventData ScreenData(const std::string& screenName, const std::string& className)
{
    EventData data = EventData::object();
    data[AnalyticsNames::Recommended::ParameterScreenName] = screenName;
    // An empty class name leaves the key out, while an empty screen name is still written.
    if (!className.empty())
        data[AnalyticsNames::Recommended::ParameterScreenClass] = className;
    return data;
}

EventSetting CloudOnly()
{
    EventSetting setting;
    setting.EnableFirebaseAnalytics = true;
    // Needed because a new EventSetting has the own agent enabled.
    setting.EnableVornAnalytics = false;
    return setting;
}
} // namespace

ScreenViewEvent::ScreenViewEvent(const std::string& screenName, const std::string& className)
    : TrackingEvent(AnalyticsNames::Recommended::EventScreenView, ScreenData(screenName, className),
                    CloudOnly(), EventPriority::Default)
{
}
} // namespace Vorn

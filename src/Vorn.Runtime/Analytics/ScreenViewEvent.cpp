#include "Vorn.Runtime/Analytics/ScreenViewEvent.h"

namespace Vorn
{
namespace
{
EventData ScreenData(const std::string& screenName, const std::string& className)
{
    EventData data = EventData::object();
    data["screen_name"] = screenName;
    if (!className.empty())
        data["screen_class"] = className;
    return data;
}

EventSetting CloudOnly()
{
    EventSetting setting;
    setting.EnableFirebaseAnalytics = true;
    setting.EnableVornAnalytics = false;
    return setting;
}
} // namespace

ScreenViewEvent::ScreenViewEvent(const std::string& screenName, const std::string& className)
    : TrackingEvent("screen_view", ScreenData(screenName, className), CloudOnly(), EventPriority::Default)
{
}
} // namespace Vorn

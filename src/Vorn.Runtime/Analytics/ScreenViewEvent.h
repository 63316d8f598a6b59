#pragma once

#include "Vorn.Runtime/Analytics/TrackingEvent.h"

#include <string>

namespace Vorn
{
// "screen_view" for cloud analytics only.
class ScreenViewEvent : public TrackingEvent
{
public:
    ScreenViewEvent(const std::string& screenName, const std::string& className);
};
} // namespace Vorn

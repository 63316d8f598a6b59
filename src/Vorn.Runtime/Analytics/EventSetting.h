#pragma once

#include <string>

namespace Vorn
{
// Which of the four analytics services receive an event. A plain value: every event owns its
// own copy, so changing one event's routing never changes another's.
class EventSetting
{
public:
    bool EnableFirebaseAnalytics = false;
    bool EnableAdjustAnalytics = false;
    bool EnableFacebookAnalytics = false;
    bool EnableVornAnalytics = true;

    static EventSetting GetFullSetting();
    static EventSetting FirebaseAndVorn();

    // "EvenSetting: firebase:True, adjust:False, facebook:False, vorn:True"
    std::string ToString() const;

    bool operator==(const EventSetting&) const = default;
};
} // namespace Vorn

/*
 * Builds the two ready-made routings from a default EventSetting and prints a routing as one line
 * of text. Each factory returns a fresh value, so a caller may alter its result freely.
 */
#include "Vorn.Runtime/Analytics/EventSetting.h"

namespace Vorn
{
namespace
{
const char* Flag(bool value)
{
    return value ? "True" : "False";
}
} // namespace

EventSetting EventSetting::GetFullSetting()
{
    EventSetting setting;
    setting.EnableFirebaseAnalytics = true;
    setting.EnableAdjustAnalytics = true;
    setting.EnableFacebookAnalytics = true;
    setting.EnableVornAnalytics = true;
    return setting;
}

EventSetting EventSetting::FirebaseAndVorn()
{
    // Adjust and Facebook keep their default of false here.
    EventSetting setting;
    setting.EnableFirebaseAnalytics = true;
    setting.EnableVornAnalytics = true;
    return setting;
}

std::string EventSetting::ToString() const
{
    return std::string("EvenSetting: firebase:") + Flag(EnableFirebaseAnalytics) +
           ", adjust:" + Flag(EnableAdjustAnalytics) + ", facebook:" + Flag(EnableFacebookAnalytics) +
           ", vorn:" + Flag(EnableVornAnalytics);
}
} // namespace Vorn

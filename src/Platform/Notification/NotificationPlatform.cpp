/*
 * Keeps one notifications package for the whole process in a ServiceSlot, through which every call
 * here goes.
 */
#include "Platform/Notification/NotificationPlatform.h"

#include "Platform/Notification/LocalNotificationPlatform.h"
#include "Platform/Settings/ServiceSlot.h"

namespace Platform
{
namespace
{
ServiceSlot<INotificationPlatform, LocalNotificationPlatform>& Slot()
{
    // Built on first use, which C++ makes thread-safe, so callers don't depend on the order of
    // static initialisation.
    static ServiceSlot<INotificationPlatform, LocalNotificationPlatform> slot;
    return slot;
}
} // namespace

std::shared_ptr<INotificationPlatform> NotificationPlatform::Package()
{
    return Slot().Get();
}

void NotificationPlatform::SetPackage(std::shared_ptr<INotificationPlatform> package)
{
    Slot().Set(std::move(package));
}

void NotificationPlatform::Reset()
{
    Slot().Set(nullptr);
}
} // namespace Platform

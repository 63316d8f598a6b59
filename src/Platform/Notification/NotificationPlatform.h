#pragma once

#include "Platform/Notification/INotificationPlatform.h"

#include <memory>

namespace Platform
{
// The process's notifications package: the local one unless a test or a platform build sets
// another. Safe from any thread.
class NotificationPlatform
{
public:
    static std::shared_ptr<INotificationPlatform> Package();
    static void SetPackage(std::shared_ptr<INotificationPlatform> package);
    // Drops the package; the next use makes the local one again.
    static void Reset();
};
} // namespace Platform

#pragma once

#include "Vorn.Runtime/Notification/INotificationAgent.h"

#include <memory>
#include <string>

namespace Vorn::Notification
{
// Whether the app may post notifications ("granted" / "denied"), and the request for that
// permission. Main thread.
class NotificationService
{
public:
    static constexpr const char* Version = "0.0.1";

    // Once per run: makes the agent and initialises it.
    static void Initialize();
    static void RequestPermission(INotificationAgent::StatusCallback callback);
    static bool IsPermissionGranted();
    // Initialises first when needed.
    static std::string GetStatus();

    // Tests: another agent (null: none), or back to a fresh start.
    static void SetAgent(std::unique_ptr<INotificationAgent> agent);
    static void Reset();
};
} // namespace Vorn::Notification

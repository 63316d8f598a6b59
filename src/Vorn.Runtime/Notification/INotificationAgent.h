#pragma once

#include <functional>
#include <string>

namespace Vorn::Notification
{
// The platform side of the notification permission.
class INotificationAgent
{
public:
    using StatusCallback = std::function<void(const std::string&)>;

    virtual ~INotificationAgent() = default;

    virtual void Init() = 0;
    virtual std::string GetStatus() = 0;
    virtual bool IsAllowed() = 0;
    virtual void RequestPermission(StatusCallback callback) = 0;
};
} // namespace Vorn::Notification

#pragma once

#include <functional>
#include <string>

namespace Platform
{
struct NotificationChannel
{
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

enum class EPermissionAnswer
{
    Granted,
    Denied,
    DeniedAndDontAskAgain,
};

// The local-notifications package and the OS runtime permission it needs. Calls may throw (a
// platform call that failed). The permission answer arrives on the main thread, on a later frame.
class INotificationPlatform
{
public:
    using PermissionCallback = std::function<void(const std::string& permission, EPermissionAnswer answer)>;

    virtual ~INotificationPlatform() = default;

    virtual void Initialize() = 0;
    // The package's view of the user's permission to post: "allowed", "denied" or "not_determined".
    virtual std::string UserPermissionToPost() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The OS API level.
    virtual int ApiLevel() = 0;
    virtual bool HasUserAuthorizedPermission(const std::string& permission) = 0;
    // Shows the OS permission dialog.
    virtual void RequestUserPermission(const std::string& permission, PermissionCallback callback) = 0;
};
} // namespace Platform

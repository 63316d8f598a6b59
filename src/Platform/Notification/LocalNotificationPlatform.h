#pragma once

#include "Platform/Notification/INotificationPlatform.h"

#include <mutex>
#include <optional>
#include <vector>

namespace Platform
{
// Desktop notifications: the OS API level and the user's answer to the permission dialog come
// from the platform settings "notification_api_level" (33) and "notification_answer"
// ("granted"); the answer reaches the caller on the next frame.
class LocalNotificationPlatform : public INotificationPlatform
{
public:
    LocalNotificationPlatform();

    void Initialize() override;
    std::string UserPermissionToPost() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int ApiLevel() override;
    bool HasUserAuthorizedPermission(const std::string& permission) override;
    void RequestUserPermission(const std::string& permission, PermissionCallback callback) override;

protected:
    std::mutex _mutex;
    int _apiLevel = 33;
    EPermissionAnswer _answer = EPermissionAnswer::Granted;
    // What the user last answered; nothing before the first dialog.
    std::optional<EPermissionAnswer> _given;
    std::vector<NotificationChannel> _channels;
    int _dialogs = 0;
};

// Test double: a chosen API level (or a failing read), answer and failing package, and a record
// of dialogs and channels.
class ScriptedNotificationPlatform : public LocalNotificationPlatform
{
public:
    void SetApiLevel(int level);
    void SetApiLevelFails(bool fails) { _apiLevelFails = fails; }
    void SetAnswer(EPermissionAnswer answer);
    // The permission as already given (or not) before any dialog.
    void SetGiven(std::optional<EPermissionAnswer> given);
    void SetPackageFails(bool fails) { _packageFails = fails; }

    int ApiLevel() override;
    std::string UserPermissionToPost() override;

    int Dialogs();
    std::vector<NotificationChannel> Channels();

private:
    bool _apiLevelFails = false;
    bool _packageFails = false;
};
} // namespace Platform

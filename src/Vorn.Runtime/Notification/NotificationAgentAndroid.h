#pragma once

#include "Platform/Notification/INotificationPlatform.h"
#include "Vorn.Runtime/Notification/INotificationAgent.h"

#include <memory>
#include <vector>

namespace Vorn::Notification
{
// The permission to post notifications over the local-notifications package: below OS API
// level 33 there is no runtime permission (a default channel is opened instead); from 33 the
// OS asks the user. The status is kept under "SavedNotiPermStatus". Main thread.
class NotificationAgentAndroid : public INotificationAgent
{
public:
    static constexpr const char* SavedStatusKey = "SavedNotiPermStatus";
    static constexpr const char* Permission = "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* ChannelId = "default_notification_channel_id";
    static constexpr const char* ChannelName = "fcm_default_channel";
    static constexpr const char* ChannelDescription = "Default channel for firebase cloud messaging";
    static constexpr int ChannelImportance = 4;
    static constexpr int RuntimePermissionApiLevel = 33;

    NotificationAgentAndroid();

    void Init() override;
    std::string GetStatus() override;
    bool IsAllowed() override { return _status == "granted"; }
    // A request made while the OS dialog is open waits for the same answer.
    void RequestPermission(StatusCallback callback) override;

private:
    void Refresh();
    void SetStatus(const std::string& status);
    int ReadApiLevel();
    void OnPermissionAnswer(const std::string& permission, Platform::EPermissionAnswer answer);
    // Every waiting caller hears the current status.
    void Answer();

    std::shared_ptr<Platform::INotificationPlatform> _package;
    bool _initialised = false;
    std::string _status = "denied";
    std::vector<StatusCallback> _pending;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
} // namespace Vorn::Notification

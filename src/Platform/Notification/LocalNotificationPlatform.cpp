/*
 * Plays the part of the OS permission dialog and the notifications package with values held in
 * memory. RequestUserPermission turns the prepared _answer into the given one, which the two
 * permission queries then read, and posts the callback to the main-thread queue. The scripted
 * subclass lets a test set these values, make two of the queries throw and read the records. The
 * base state is guarded by one mutex.
 */
#include "Platform/Notification/LocalNotificationPlatform.h"

#include "Engine/Core/MainThreadQueue.h"
#include "Platform/Settings/PlatformSettings.h"

#include <stdexcept>

namespace Platform
{
namespace
{
constexpr const char* kPostPermission = "android.permission.POST_NOTIFICATIONS";
} // namespace

// Only the exact text "denied" makes the dialog refuse; other texts count as granted.
LocalNotificationPlatform::LocalNotificationPlatform()
    : _apiLevel(PlatformSettings::Int("notification_api_level", 33)),
      _answer(PlatformSettings::Text("notification_answer", "granted") == "denied"
                  ? EPermissionAnswer::Denied
                  : EPermissionAnswer::Granted)
{
}

void LocalNotificationPlatform::Initialize() {}

std::string LocalNotificationPlatform::UserPermissionToPost()
{
    std::lock_guard lock(_mutex);
    // Below the runtime permission's API level posting needs no permission, only a channel.
    if (_apiLevel < 33)
        return _channels.empty() ? "not_determined" : "allowed";
    // From level 33 on, channels play no part: without an answer the result is "not_determined",
    // and both kinds of denial give "denied".
    if (!_given)
        return "not_determined";
    return *_given == EPermissionAnswer::Granted ? "allowed" : "denied";
}

void LocalNotificationPlatform::RegisterChannel(const NotificationChannel& channel)
{
    std::lock_guard lock(_mutex);
    _channels.push_back(channel);
}

int LocalNotificationPlatform::ApiLevel()
{
    std::lock_guard lock(_mutex);
    return _apiLevel;
}

bool LocalNotificationPlatform::HasUserAuthorizedPermission(const std::string& permission)
{
    std::lock_guard lock(_mutex);
    // An empty _given never equals Granted, so the result is false before the first answer. It is
    // also false for other permissions than the posting one.
    return permission == kPostPermission && _given == EPermissionAnswer::Granted;
}

void LocalNotificationPlatform::RequestUserPermission(const std::string& permission,
                                                      PermissionCallback callback)
{
    EPermissionAnswer answer;
    {
        std::lock_guard lock(_mutex);
        ++_dialogs;
        // Once the user asked not to be asked again, the OS answers denied without a dialog.
        answer = _given == EPermissionAnswer::DeniedAndDontAskAgain ? EPermissionAnswer::DeniedAndDontAskAgain
                                                                    : _answer;
        // Recorded before the callback is queued, so the permission queries show the answer even
        // before the caller hears it.
        _given = answer;
    }
    // The job holds its own copies and no this, so it can still run after the platform object is
    // gone.
    Engine::MainThreadQueue::Post(
        [callback = std::move(callback), permission, answer]
        {
            if (callback)
                callback(permission, answer);
        });
}

void ScriptedNotificationPlatform::SetApiLevel(int level)
{
    std::lock_guard lock(_mutex);
    _apiLevel = level;
}

// Sets what the next dialog will answer; a permission already given stays until then.
void ScriptedNotificationPlatform::SetAnswer(EPermissionAnswer answer)
{
    std::lock_guard lock(_mutex);
    _answer = answer;
}

// nullopt goes back to the state before the first dialog. After DeniedAndDontAskAgain, requests
// keep that answer whatever SetAnswer says, until this changes it.
void ScriptedNotificationPlatform::SetGiven(std::optional<EPermissionAnswer> given)
{
    std::lock_guard lock(_mutex);
    _given = given;
}

int ScriptedNotificationPlatform::ApiLevel()
{
    // Only this query throws: UserPermissionToPost reads _apiLevel itself and goes on working
    // while the level read fails.
    if (_apiLevelFails)
        throw std::runtime_error("Build.VERSION.SDK_INT is not readable");
    return LocalNotificationPlatform::ApiLevel();
}

std::string ScriptedNotificationPlatform::UserPermissionToPost()
{
    if (_packageFails)
        throw std::runtime_error("the notifications package is not available");
    // The base method takes _mutex itself, so it must not be held at this call.
    return LocalNotificationPlatform::UserPermissionToPost();
}

int ScriptedNotificationPlatform::Dialogs()
{
    std::lock_guard lock(_mutex);
    return _dialogs;
}

std::vector<NotificationChannel> ScriptedNotificationPlatform::Channels()
{
    std::lock_guard lock(_mutex);
    return _channels;
}
} // namespace Platform

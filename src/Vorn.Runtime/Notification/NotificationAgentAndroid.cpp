/*
 * Answers the notification permission from a status string, held in memory and in the preference
 * store, which is refreshed from the platform package. GetStatus refreshes before it answers,
 * while requests queue their callbacks in one list that Answer empties once the outcome is known.
 * Package failures are caught and logged, and the last known status then stands.
 */
#include "Vorn.Runtime/Notification/NotificationAgentAndroid.h"

#include "Engine/Storage/PreferenceStore.h"
#include "Platform/Notification/NotificationPlatform.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/GuardedCall.h"

#include <exception>

namespace Vorn::Notification
{
namespace
{
// Rethrows the exception in flight to read its message, so call it only from inside a catch block;
// elsewhere the bare throw would end the process.
void LogPlatformFailure(const char* call)
{
    try
    {
        throw;
    }
    catch (const std::exception& e)
    {
        Log::E("", "[SDK][Noti] --- {0} failed: {1}", call, e.what());
    }
    catch (...)
    {
        Log::E("", "[SDK][Noti] --- {0} failed", call);
    }
}

} // namespace

NotificationAgentAndroid::NotificationAgentAndroid() : _package(Platform::NotificationPlatform::Package()) {}

void NotificationAgentAndroid::Init()
{
    if (_initialised)
        return;
    // Set before the package call, so a failed Initialize is not tried again.
    _initialised = true;
    _status = "denied";
    // The saved status stands in until Refresh succeeds; if the package throws, it stays in force.
    std::string saved = Engine::PreferenceStore::Default().GetString(SavedStatusKey, "");
    if (!saved.empty())
        _status = saved;
    try
    {
        _package->Initialize();
        Log::I("[Noti][AND] --- Notification Service InitPlugins");
    }
    catch (...)
    {
        LogPlatformFailure("Initialize");
    }
    Refresh();
}

std::string NotificationAgentAndroid::GetStatus()
{
    Init();
    Refresh();
    return _status;
}

void NotificationAgentAndroid::Refresh()
{
    try
    {
        std::string answer = _package->UserPermissionToPost();
        // Any answer except "allowed" counts as denied.
        SetStatus(answer == "allowed" ? "granted" : "denied");
        Log::W("", "[SDK][AND] --- UpdateNotiStatus:{0}  |  UserPermissionToPost:{1}", _status, answer);
    }
    catch (...)
    {
        LogPlatformFailure("UserPermissionToPost");
    }
}

void NotificationAgentAndroid::SetStatus(const std::string& status)
{
    _status = status;
    Engine::PreferenceStore::Default().SetString(SavedStatusKey, status);
}

int NotificationAgentAndroid::ReadApiLevel()
{
    int level = 999;
    try
    {
        level = _package->ApiLevel();
    }
    catch (...)
    {
        // Unreadable: the runtime-permission path is the safe one.
        LogPlatformFailure("the API level read");
        level = 999;
    }
    Log::W("", "[SDK] --- Android SDK Version:{0}", level);
    return level;
}

void NotificationAgentAndroid::RequestPermission(StatusCallback callback)
{
    // Read before the push: only the first caller starts a request, later ones just wait. Each
    // path below must lead to Answer, or the list stays filled and no new request can start.
    const bool asking = !_pending.empty();
    _pending.push_back(std::move(callback));
    if (asking)
        return;
    Refresh();
    if (_status == "granted")
        return Answer();
    int level = ReadApiLevel();
    try
    {
        if (level < RuntimePermissionApiLevel)
        {
            Log::I("", "[SDK][Noti] --- #2 SDK {0} not requested -> open channel", level);
            // Stored before the channel is registered, so if RegisterChannel throws, the catch
            // below still reports "granted".
            SetStatus("granted");
            _package->RegisterChannel({ChannelId, ChannelName, ChannelDescription, ChannelImportance});
            return Answer();
        }
        if (_package->HasUserAuthorizedPermission(Permission))
        {
            SetStatus("granted");
            return Answer();
        }
        Log::I("", "[SDK][Noti] --- #3 SDK {0} :: Ask Post Permission", level);
        // The answer may come after the agent is destroyed; the token then fails to lock and this
        // is not touched.
        std::weak_ptr<int> alive = _alive;
        _package->RequestUserPermission(
            Permission,
            [this, alive](const std::string& permission, Platform::EPermissionAnswer answer)
            {
                if (alive.lock())
                    OnPermissionAnswer(permission, answer);
            });
    }
    catch (...)
    {
        LogPlatformFailure("the permission request");
        // The callers still hear the status as it stands.
        Answer();
    }
}

void NotificationAgentAndroid::OnPermissionAnswer(const std::string& permission,
                                                  Platform::EPermissionAnswer answer)
{
    if (permission != Permission)
        return;
    SetStatus(answer == Platform::EPermissionAnswer::Granted ? "granted" : "denied");
    Answer();
}

void NotificationAgentAndroid::Answer()
{
    // Taken out first, so a caller that requests again from its callback starts a new round
    // instead of growing the list under the loop.
    auto callers = std::move(_pending);
    _pending.clear();
    for (const auto& caller : callers)
        GuardedCall(caller, _status);
}
} // namespace Vorn::Notification

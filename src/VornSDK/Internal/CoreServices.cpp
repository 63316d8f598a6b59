#include "VornSDK/Internal/CoreServices.h"

#include "Engine/Core/MainThreadQueue.h"
#include "Vorn.Runtime/Analytics/CloudPlatformState.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Log/Log.h"

#include <utility>

namespace Vorn::Detail
{
namespace
{
constexpr const char* TAG = "Vorn";

CoreServices::CloudStart& ScriptedCloudStart()
{
    static CoreServices::CloudStart start;
    return start;
}

CloudStartCallbacks& ScriptedCallbacks()
{
    static CloudStartCallbacks callbacks;
    return callbacks;
}

// The desktop's cloud platform: available a frame later, with the stored installation id.
void DesktopCloudStart(CloudStartCallbacks callbacks)
{
    Engine::MainThreadQueue::Post(
        [callbacks = std::move(callbacks)]
        {
            CloudPlatformState::SetFirebaseInitialized(true);
            CloudPlatformState::SetReady(true);
            if (callbacks.onDepsCheckResult)
                callbacks.onDepsCheckResult(true);
            if (callbacks.onGetFirebaseId)
                callbacks.onGetFirebaseId(ZEBConfig::FIREBASE_ID());
        });
}

void NotYet(const char* what)
{
    Log::W(TAG, "{0} is not available on this build", what);
}
} // namespace

void CoreServices::StartCloudPlatform(CloudStartCallbacks callbacks)
{
    if (!ScriptedCloudStart())
        return DesktopCloudStart(std::move(callbacks));
    ScriptedCallbacks() = callbacks;
    ScriptedCloudStart()(std::move(callbacks));
}

void CoreServices::RecheckCloudPlatform()
{
    if (ScriptedCloudStart())
        ScriptedCloudStart()(ScriptedCallbacks());
}

void CoreServices::SetCloudStart(CloudStart start)
{
    ScriptedCloudStart() = std::move(start);
}

void CoreServices::SetAutoFetchFcmToken(bool) {}

void CoreServices::StartFetchFcmToken() {}

// Outside the consent region nothing is asked.
void CoreServices::StartConsent(std::function<void(int)> onComplete, const std::string&, bool)
{
    constexpr int kNotRequired = 1;
    Engine::MainThreadQueue::Post(
        [onComplete = std::move(onComplete)]
        {
            if (onComplete)
                onComplete(kNotRequired);
        });
}

void CoreServices::InitNotification() {}

std::string CoreServices::NotificationStatus()
{
    return "denied";
}

bool CoreServices::IsNotificationGranted()
{
    return false;
}

void CoreServices::RequestNotificationPermission(std::function<void(const std::string&)> callback)
{
    if (callback)
        callback("denied");
}

void CoreServices::StartNetworkMonitor(std::function<void(const std::string&)> onStatusChanged,
                                       std::function<void(const std::string&)>)
{
    if (onStatusChanged)
        onStatusChanged("wifi");
}

std::string CoreServices::NetworkStatus()
{
    return "wifi";
}

void CoreServices::OpenPage(const std::string&)
{
    NotYet("The web view");
}

void CoreServices::ShowRating()
{
    NotYet("The in-app review");
}

void CoreServices::SendEmail(const std::string&, const std::string&, const std::string&)
{
    NotYet("The feedback mail");
}

void CoreServices::SetPushNotificationEnabled(bool) {}
} // namespace Vorn::Detail

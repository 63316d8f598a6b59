/*
 * Forwards the facade's calls to the core services and keeps the little state this needs: a
 * scripted cloud start with its callbacks, the once-per-run flag and the network monitor. Each of
 * these sits in a function-local static, made on first use. A script, when set, takes the place of
 * the cloud platform for both start and recheck. Reset clears this state together with the
 * services behind it.
 */
#include "VornSDK/Internal/CoreServices.h"

#include "Platform/Network/ConnectivityPlatform.h"
#include "Vorn.Runtime/Cloud/FirebaseUtil.h"
#include "Vorn.Runtime/Consent/VornConsent.h"
#include "Vorn.Runtime/Network/NetworkStatusMonitor.h"
#include "Vorn.Runtime/Notification/NotificationService.h"
#include "Vorn.Runtime/Services/VornDeviceInfoUploader.h"
#include "Vorn.Runtime/Services/VornRating.h"
#include "Vorn.Runtime/Services/VornWebview.h"

#include <memory>
#include <utility>

namespace Vorn::Detail
{
namespace
{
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

std::unique_ptr<Network::NetworkStatusMonitor>& Monitor()
{
    // Null until StartNetworkMonitor and again after Reset, so readers must check it first.
    static std::unique_ptr<Network::NetworkStatusMonitor> monitor;
    return monitor;
}

bool& CloudStarted()
{
    static bool started = false;
    return started;
}
} // namespace

void CoreServices::StartCloudPlatform(CloudStartCallbacks callbacks)
{
    if (ScriptedCloudStart())
    {
        // Copied before the move on the next line, because a recheck hands the same callbacks over
        // again.
        ScriptedCallbacks() = callbacks;
        return ScriptedCloudStart()(std::move(callbacks));
    }
    // The platform takes its callbacks once per run.
    if (CloudStarted())
        return;
    // Raised before Init, so a start made from inside one of its callbacks already returns above.
    // The callbacks of a later start are dropped; those of the first stay in use.
    CloudStarted() = true;
    FirebaseUtil::Init(std::move(callbacks.onDepsCheckResult), std::move(callbacks.onGetFirebaseId),
                       std::move(callbacks.onGetVornUIDResult), std::move(callbacks.onFirebaseLoginResult));
}

void CoreServices::RecheckCloudPlatform()
{
    // The saved callbacks come from a scripted start only. A script installed after a platform
    // start would get empty functions here, so it has to be set before the start.
    if (ScriptedCloudStart())
        return ScriptedCloudStart()(ScriptedCallbacks());
    FirebaseUtil::RecheckDependencies();
}

void CoreServices::SetCloudStart(CloudStart start)
{
    ScriptedCloudStart() = std::move(start);
}

void CoreServices::SetAutoFetchFcmToken(bool enabled)
{
    FirebaseUtil::SetAutoFetchFcmToken(enabled);
}

void CoreServices::StartFetchFcmToken()
{
    FirebaseUtil::StartFetchFcmToken();
}

void CoreServices::StartConsent(std::function<void(int)> onComplete, const std::string& dmaMapRule,
                                bool enableCountryCheck)
{
    VornConsent::StartConsent(std::move(onComplete), "", -1, dmaMapRule, enableCountryCheck);
}

void CoreServices::InitNotification()
{
    Notification::NotificationService::Initialize();
}

std::string CoreServices::NotificationStatus()
{
    return Notification::NotificationService::GetStatus();
}

bool CoreServices::IsNotificationGranted()
{
    return Notification::NotificationService::IsPermissionGranted();
}

void CoreServices::RequestNotificationPermission(std::function<void(const std::string&)> callback)
{
    Notification::NotificationService::RequestPermission(std::move(callback));
}

void CoreServices::StartNetworkMonitor(std::function<void(const std::string&)> onStatusChanged,
                                       std::function<void(const std::string&)> onFirstOfflineToday)
{
    // A second start replaces the monitor and its callbacks. The new one is built before the old
    // one is destroyed.
    Monitor() = std::make_unique<Network::NetworkStatusMonitor>(std::move(onStatusChanged),
                                                                std::move(onFirstOfflineToday));
}

std::string CoreServices::NetworkStatus()
{
    if (Monitor())
        return Monitor()->GetNetworkStatus();
    // Without a monitor the connectivity list is asked once, on the spot, so the status can be
    // read before monitoring starts; the ad profile may need that.
    return Network::NetworkStatusMonitor::StatusFromList(
        Platform::ConnectivityPlatform::Plugin()->CheckNetConnectivity());
}

void CoreServices::OpenPage(const std::string& url)
{
    VornWebview::OpenPage(url, true, true, true);
}

void CoreServices::ShowRating()
{
    VornRating::ShowRating();
}

void CoreServices::SendEmail(const std::string& email, const std::string& subject, const std::string& body)
{
    VornRating::SetEmailFeedback(email, subject, body);
}

void CoreServices::SetPushNotificationEnabled(bool enabled)
{
    VornDeviceInfoUploader::Instance().SetPushNotificationEnabled(enabled);
}

void CoreServices::Reset()
{
    // Drops the script, so that with the flag below cleared the next StartCloudPlatform goes
    // through Init again.
    SetCloudStart(nullptr);
    ScriptedCallbacks() = {};
    CloudStarted() = false;
    // From here NetworkStatus answers by the direct query until a new monitor is started.
    Monitor().reset();
    FirebaseUtil::Reset();
    VornConsent::Reset();
    Notification::NotificationService::Reset();
    VornDeviceInfoUploader::Instance().Reset();
    VornRating::Instance().Reset();
}
} // namespace Vorn::Detail

/*
 * Forwards the game's requests for pages, rating, mail, push and notification permission to
 * CoreServices, and reports the permission status to analytics. After the consent flow,
 * CheckNotificationPermissionAfterConsent either reports an existing grant or goes on to
 * RequestNotificationPermission, which reports once the answer comes.
 */
#include "VornSDK/VornSDK.h"

#include "Vorn.Runtime/Analytics/Analytics.h"
#include "VornSDK/Internal/CoreServices.h"

#include <utility>

namespace Vorn
{
std::string VornSDK::GetNetworkStatus() const
{
    return Detail::CoreServices::NetworkStatus();
}

void VornSDK::OpenURL(const std::string& url)
{
    Detail::CoreServices::OpenPage(url);
}

void VornSDK::OpenPrivacyPage()
{
    const std::string url = PrivacyUrl();
    // An unset address ends in an error log and no page is opened.
    if (url.empty())
        return LogE("PrivacyUrl is null");
    OpenURL(url);
}

void VornSDK::OpenTermsPage()
{
    const std::string url = TermsUrl();
    if (url.empty())
        return LogE("TermsUrl is null");
    OpenURL(url);
}

void VornSDK::ShowRating()
{
    Detail::CoreServices::ShowRating();
}

void VornSDK::SetEmailFeedback(const std::string& email, const std::string& subject, const std::string& body)
{
    Detail::CoreServices::SendEmail(email, subject, body);
}

void VornSDK::SetPushServiceEnabled(bool enabled)
{
    Detail::CoreServices::SetPushNotificationEnabled(enabled);
}

void VornSDK::RequestNotificationPermission(std::function<void(const std::string&)> callback)
{
    // The token fetch starts before the prompt and does not wait for the player's answer.
    Detail::CoreServices::StartFetchFcmToken();
    LogI("[SDK] ---- RequestNotificationPermission");
    // The callback moves into the closure, so it lives until the answer arrives, even after this
    // method has returned.
    Detail::CoreServices::RequestNotificationPermission(
        [callback = std::move(callback)](const std::string& status)
        {
            LogI("[SDK] ---- Set Notification Permission: " + status);
            // An empty status is kept from analytics but still reaches the callback, so a waiting
            // caller hears back either way.
            if (!status.empty())
                Analytics::SetNotiPerm(status);
            if (callback)
                callback(status);
        });
}

std::string VornSDK::GetNotificationStatus()
{
    return Detail::CoreServices::NotificationStatus();
}

bool VornSDK::IsNotificationPermissionGranted()
{
    return Detail::CoreServices::IsNotificationGranted();
}

void VornSDK::CheckNotificationPermissionAfterConsent()
{
    const std::string status = GetNotificationStatus();
    // With the automatic request off, neither the prompt nor the analytics report happens here;
    // the game has to call RequestNotificationPermission itself.
    if (!InitConfig().AutoNotificationPermission)
    {
        LogW("[SDK] ---- AutoNotificationPermission is OFF, Project should request permission own.");
        return;
    }
    const bool granted = IsNotificationPermissionGranted();
    LogI(std::string("[SDK] ---- Check Noti Permission: ") + (granted ? "True" : "False"));
    if (granted)
    {
        LogI("[SDK] ---- Set Notification Permission: " + status);
        Analytics::SetNotiPerm(status);
        return;
    }
    // The null callback is fine because the closure tests it before calling; the status is still
    // reported to analytics there.
    RequestNotificationPermission(nullptr);
}
} // namespace Vorn

#pragma once

// Internal to the facade: the SDK core's leaf services the start-up chain and the pass-throughs
// call, in one place, so the chain reads the same whichever service stands behind a call.

#include "Platform/CloudStore/CloudUser.h"

#include <functional>
#include <optional>
#include <string>

namespace Vorn::Detail
{
// What the cloud platform's start-up reports back: the dependency check, the installation id,
// the own-backend sign-in and the cloud sign-in.
struct CloudStartCallbacks
{
    std::function<void(bool)> onDepsCheckResult;
    std::function<void(const std::string&)> onGetFirebaseId;
    std::function<void(bool)> onGetVornUIDResult;
    std::function<void(bool, const std::optional<Platform::CloudUser>&)> onFirebaseLoginResult;
};

class CoreServices
{
public:
    using CloudStart = std::function<void(CloudStartCallbacks)>;

    // Starts the cloud platform, once per run.
    static void StartCloudPlatform(CloudStartCallbacks callbacks);
    // Asks the dependency check again after it found the platform unavailable; its answer goes
    // to the callbacks of the start.
    static void RecheckCloudPlatform();
    // Tests script the cloud start with their own (a recheck calls it again with the same
    // callbacks); an empty one goes back to the platform's.
    static void SetCloudStart(CloudStart start);

    static void SetAutoFetchFcmToken(bool enabled);
    static void StartFetchFcmToken();

    static void StartConsent(std::function<void(int status)> onComplete, const std::string& dmaMapRule,
                             bool enableCountryCheck);

    static void InitNotification();
    static std::string NotificationStatus();
    static bool IsNotificationGranted();
    static void RequestNotificationPermission(std::function<void(const std::string& status)> callback);

    static void StartNetworkMonitor(std::function<void(const std::string&)> onStatusChanged,
                                    std::function<void(const std::string&)> onFirstOfflineToday);
    static std::string NetworkStatus();

    static void OpenPage(const std::string& url);
    static void ShowRating();
    static void SendEmail(const std::string& email, const std::string& subject, const std::string& body);
    static void SetPushNotificationEnabled(bool enabled);

    // A fresh run of every service above (tests, and the facade's own reset).
    static void Reset();
};
} // namespace Vorn::Detail

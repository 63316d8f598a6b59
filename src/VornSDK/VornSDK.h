#pragma once

#include "Vorn.Runtime/RemoteConfig/VornConfigValue.h"
#include "Vorn.Runtime/Settings/VornAppVersion.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Vorn
{
class RemoteConfigManager;
class VornSDKModel;
class VornServicesConfig;

// The SDK's one static interface for the game. Each area of the facade lives in its own source
// file, VornSDK.<Area>.cpp, and its declarations stay together below under the area's heading.
// Main thread only.
class VornSDK
{
public:
    VornSDK() = delete;

    // ---- Persisted model, identifiers, settings and app version (VornSDK.Getters.cpp) ----

    static VornSDKModel& Model();
    // The model's user id when set, else the identifier store's; may be empty.
    static std::string UID();
    static std::string UUID();
    static std::string DeviceId();
    static std::string FirebaseId();
    static std::string IDFA();
    static std::string IDFV();
    static std::string AdjustId();
    static std::string GSADID();
    // Secrets: never to be logged.
    static std::string PushToken();
    static std::string AuthToken();
    static bool IsNewUser();

    // From the settings asset; "" when unset.
    static std::string SupportEmail();
    static std::string PrivacyUrl();
    static std::string TermsUrl();
    static std::string StoreUrl();

    // Loaded on first use and kept.
    static const ::Vorn::VornAppVersion& VornAppVersion();
    static std::string AppVersion();
    static std::string AppVersionCode();
    static std::string AppVersionString();
    // The build code of a freshly loaded record; "1" when it has none.
    static std::string GetVersionCodeStr();
    static std::string GetOSVersionStr();
    // The OS API level; 0 (logged) when it cannot be read.
    static int GetAndroidSystemVersion();

    // The services config chosen at start-up; null until then or when there is none.
    static const VornServicesConfig* ServicesConfig();
    static void SetServicesConfig(std::optional<VornServicesConfig> config);
    // The services config's content host; "" without a services config.
    static std::string CdnHost();
    // The bundle id taken from the services config at start-up.
    static const std::string& AppBundleId();
    static void SetAppBundleId(std::string bundleId);

    // Wipes the model's key and every other key of the preference store, then flushes it.
    static void ClearData();

    // ---- Remote configuration (VornSDK.Remote.cpp) ----
    // Before the manager exists (start-up step 3.5) the getters give their defaults.

    static std::string GetRemoteString(const std::string& key, const std::string& defaultValue = "");
    static int32_t GetRemoteInt(const std::string& key, int32_t defaultValue = 0);
    static int64_t GetRemoteLong(const std::string& key, int64_t defaultValue = 0);
    static double GetRemoteDouble(const std::string& key, double defaultValue = 0.0);
    static float GetRemoteFloat(const std::string& key, float defaultValue = 0.0f);
    static bool GetRemoteBool(const std::string& key, bool defaultValue = false);
    // Source None when no layer has the key.
    static VornConfigValue GetConfigValue(const std::string& key);
    static std::map<std::string, VornConfigValue> GetUpdatedConfigValues();
    // A fetch of every value with no completion; the argument changes nothing.
    static void FetchAllRemote(bool immediately = false);

    // The manager start-up creates; null before.
    static RemoteConfigManager* GetRemoteConfigManager();
    static void SetRemoteConfigManager(std::unique_ptr<RemoteConfigManager> manager);
};
} // namespace Vorn

#pragma once

#include "Vorn.Runtime/IAP/ProductSetting.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn
{
// Backend settings of the settings asset.
struct ZEBSetting
{
    // The "X-APP-ID" of backend requests.
    std::string appID;
    int32_t tokenValidTime = 604800;
    std::string bundleId;
    std::string fbAppId;
    std::string fbClientToken;
    std::string cdnHost;
    bool usingUUID = true;

    const std::string& AppId() const { return appID; }
    int32_t TokenValidTime() const { return tokenValidTime; }
    const std::string& AppBundleId() const { return bundleId; }
    const std::string& FacebookAppId() const { return fbAppId; }
    const std::string& FacebookClientToken() const { return fbClientToken; }
};

struct AdjustEvent
{
    std::string EventName;
    std::string AndroidToken;
    std::string IOSToken;
};

// Analytics switches (member names spelled as the asset spells them).
struct AnalyticsSetting
{
    int32_t levelEndSuccessNum = 50;
    bool enalbeFirebaseAnalytics = true;
    bool enalbeFacebookAnalytics = true;
    bool enalbeAdjustAnalytics = true;
    std::vector<AdjustEvent> adjustEventList;
    // Events (and free properties) each analytics driver keeps until its service has started.
    int32_t eventBufferCapacity = 10000;
};

// Legacy ad ids.
struct ADSetting
{
    std::string SDK_KEY;
    std::string Android_Banner_ID;
    std::string Android_Interstitial_ID;
    std::string Android_Rewarded_ID;
    std::string IOS_Banner_ID;
    std::string IOS_Interstitial_ID;
    std::string IOS_Rewarded_ID;

    const std::string& GetBannerID() const { return Android_Banner_ID; }
    const std::string& GetInterstitialID() const { return Android_Interstitial_ID; }
    const std::string& GetRewardedVideoID() const { return Android_Rewarded_ID; }
};

// Attribution tokens.
struct AdjustSetting
{
    std::string androidAppToken;
    std::string iOSAppToken;

    const std::string& GetAppToken() const { return androidAppToken; }
};

// The packaged settings asset "VornSettings": the app's identity, backend, attribution and
// social-network keys, legacy ad ids, analytics switches and the product catalogue. Its keys
// and tokens come from the packaged data file, never from code; none of them is ever logged.
// Main thread only.
class VornSettings
{
public:
    std::string CompanyName = "Vorn";
    std::string ProductName = "Default Product";
    std::string GameIdentifier = "com.example.game";
    std::string SupportEmail = "support@example.com";
    // Spelled as the asset spells it.
    std::string PriacyUrl;
    std::string TermsUrl;
    std::string AndroidStoreUrl;
    std::string IOSStoreUrl;
    Vorn::ZEBSetting ZEBSetting;
    Vorn::AnalyticsSetting AnalyticsSetting;
    Vorn::ADSetting ADSetting;
    Vorn::AdjustSetting AdjustSetting;
    std::vector<ProductSetting> Products;
    // The public half of the store's receipt signing key (base64 of its DER form): a purchase is
    // granted only with a receipt it verifies.
    std::string ReceiptPublicKey;

    // The asset, loaded from the packaged resources on first use. Without a readable asset the
    // class defaults stand (logged once).
    static VornSettings& Instance();
    // Drops the held asset; the next Instance() loads it again.
    static void Unload();
    // The asset's JSON text; nullopt (logged, without the text) when it does not parse.
    static std::optional<VornSettings> Parse(std::string_view json);

    const std::string& CdnHost() const { return ZEBSetting.cdnHost; }
    bool UsingUUID() const { return ZEBSetting.usingUUID; }

    // The facade's overrides from the services config: a non-empty value replaces the asset's.
    void UpdateAdjustTokens(std::string_view androidToken, std::string_view iosToken);
    // Entries "name,androidToken,iosToken"; shorter ones are skipped. An empty list changes
    // nothing.
    void UpdateAdjustEvents(const std::vector<std::string>& events);
    void UpdateAppSettings(std::string_view bundleId, std::string_view fbAppId, std::string_view supportEmail,
                           std::string_view privacyUrl, std::string_view termsUrl,
                           std::string_view androidStoreUrl, std::string_view iosStoreUrl, bool usingUUID,
                           std::string_view cdnHost);
};
} // namespace Vorn

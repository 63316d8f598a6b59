/*
 * Decides when the ad service starts and what it starts with. Normally StartAds runs the consent
 * flow, which sets a timer and asks for consent; whichever ends first gets through
 * AdServiceHandler to StartAdService. With custom consent the caller brings the answer and reaches
 * StartAdService directly. There a profile is built from the services config, the init config and
 * the model, the factory makes an adapter for it, and the service takes the adapter over. The
 * adapter's completion callback leads to OnAdsInitComplete, which opens the ad calls.
 */
#include "VornSDK/VornSDK.h"

#include "Engine/Debug.h"
#include "Vorn.Ads.Max/MaxAdManager.h"
#include "Vorn.Ads/AdInitConfigBuilder.h"
#include "Vorn.Ads/AdService.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Settings/VornServicesConfig.h"
#include "Vorn.Runtime/Utils/EngineExtensions.h"
#include "VornSDK/Internal/CoreServices.h"
#include "VornSDK/VornSDKModel.h"

#include <fmt/format.h>
#include <stdexcept>
#include <utility>

namespace Vorn
{
namespace
{
// The build's own adapter, on the platform's mediation service.
VornSDK::AdManagerFactory DefaultFactory()
{
    return [](Ads::IAdEventObserver& observer, const Ads::AdMediationProfile& profile,
              std::function<void()> onInitComplete) -> std::unique_ptr<Ads::IAdManager>
    { return std::make_unique<Ads::Max::MaxAdManager>(observer, profile, std::move(onInitComplete)); };
}

VornSDK::AdManagerFactory& Factory()
{
    // Starts with the build's own adapter, so SetAdManagerFactory is needed only to replace it,
    // and has to be called before StartAdService to have an effect on that start.
    static VornSDK::AdManagerFactory factory = DefaultFactory();
    return factory;
}

// The hub lives for the process: pauses are forwarded once, however often the start runs.
bool g_pauseForwarded = false;
} // namespace

const std::set<std::string>& VornSDK::BlockedAdEvents()
{
    static const std::set<std::string> blocked = {"bads_loaded", "bads_failed", "bads_paid"};
    return blocked;
}

void VornSDK::SetAdManagerFactory(AdManagerFactory factory)
{
    // An empty function brings the default back instead of leaving the slot empty.
    Factory() = factory ? std::move(factory) : DefaultFactory();
}

void VornSDK::StartConsentFlow()
{
    LogI("#4.5 ---  StartConsentFlow ---");
    const VornServicesConfig* config = ServicesConfig();
    // Under ads compliance the consent question may take a while to answer.
    float timeout = kConsentTimeoutSeconds;
    // The longer wait applies only while the ad service has yet to start; without a config the
    // normal time-out stays.
    if (!_adServiceHasStarted && config && config->GetIsAdsCompliance())
        timeout = CONSENT_FLOW_TIMEOUT;
    // Unscaled: a paused or slowed game must not hold the ads back.
    EngineExtensions::StartDelayed(this, Engine::WaitForSecondsRealtime{timeout},
                                   [self = GetHandle<VornSDK>()]
                                   {
                                       // The handle is resolved when the time is up, not when the
                                       // wait begins. If the object is gone by then, it gives null
                                       // and nothing starts.
                                       if (VornSDK* sdk = self.Get())
                                           sdk->AdServiceHandler();
                                   });
    // The wait above is set on each call, but consent is asked once. A repeated call only adds
    // another time-out, which AdServiceHandler ignores once the service has started.
    if (_hasConsentCalled)
        return;
    _hasConsentCalled = true;

    bool countryCheck = false;
    std::string mapRule;
    // With no config or no parameters the country check stays off and the rule stays empty.
    if (config && config->parameters)
    {
        countryCheck = config->GetDMACountryCheck();
        mapRule = config->GetDMAMapRule();
    }
    Engine::Debug::Log("[Vorn]  --- Call:StartConsentFlow ---");
    Detail::CoreServices::StartConsent(
        [self = GetHandle<VornSDK>()](int code)
        {
            if (VornSDK* sdk = self.Get())
                sdk->OnVornConsentOver(code);
        },
        mapRule, countryCheck);
}

void VornSDK::OnVornConsentOver(int code)
{
    // The ads start before the listeners hear the result, and the notification permission is
    // looked at last, after they have run.
    AdServiceHandler();
    Callbacks::ConsentFlow::OnConsentResult.Raise(code);
    CheckNotificationPermissionAfterConsent();
}

// The time-out and the consent end both come here: the ad service starts once, at the earlier.
void VornSDK::AdServiceHandler()
{
    if (_adServiceHasStarted)
        return;
    // Set before the start and not cleared if that fails, so a failure logged by StartAdService is
    // not tried again by the time-out or the consent end, whichever comes later.
    _adServiceHasStarted = true;
    StartAdService(GetDefaultAdsSpec());
}

void VornSDK::StartAds(bool)
{
    // In custom consent mode the built-in question must not appear, so the call ends here with an
    // error in the log.
    if (InitConfig().UseCustomConsent)
    {
        LogE("--- Call <color=orange>StartAdsWithCustomConsent</color> when you use custom consent, and pass "
             "the "
             "result (boolean) to the method.");
        return;
    }
    Instance()->StartConsentFlow();
}

void VornSDK::StartAdsWithCustomConsent(bool userAllow, const std::string&, const AdsInitSpec& spec)
{
    // After a refusal no service is started, so readiness never comes from this call and later ad
    // requests keep being turned away.
    if (!userAllow)
    {
        LogI("--- User refuse to provide ads Id, Ads Service will be cancelled");
        return;
    }
    // This path does not pass the once-only check of AdServiceHandler; the relays and the pause
    // forwarding below have guards of their own for repeated starts.
    StartAdService(spec);
}

void VornSDK::StartAdsWithCustomConsent(bool userAllow, const std::string& consentName, bool)
{
    StartAdsWithCustomConsent(
        userAllow, consentName,
        AdsInitSpec::BuildWithNoAds(InitConfig().AutoLoadWhenAdsReady, DebugModeEnabled()));
}

AdsInitSpec VornSDK::GetDefaultAdsSpec()
{
    return AdsInitSpec::BuildDefault(InitConfig().AutoLoadWhenAdsReady, DebugModeEnabled());
}

void VornSDK::StartAdService(const AdsInitSpec&)
{
    // Done before the profile is built, because the profile takes its no-ads flag from the model
    // that this call updates.
    if (InitConfig().IsBuyNoAds)
        SetBuyNoAds(true);
    LogI("StartAdService");
    // Subscribed before StartService, so events raised while the service is starting already reach
    // the hub.
    SubscribeAdRelays();
    Engine::Debug::Log("--- StartAdService ---");
    Try(
        []
        {
            std::string reason;
            std::optional<Ads::AdMediationProfile> profile = GetAdsMediationProfile(&reason);
            // Each step that cannot go on throws, and the second lambda logs the reason, so a
            // missing config or adapter ends in a log line.
            if (!profile)
                throw std::runtime_error(reason);
            if (profile->mediationType != Ads::AdMediationType::Max || !Factory())
                throw std::runtime_error("no mediation adapter for this build");
            Ads::AdService& service = Ads::AdService::Instance();
            std::unique_ptr<Ads::IAdManager> adManager =
                Factory()(service, *profile, [] { OnAdsInitComplete(); });
            if (!adManager)
                throw std::runtime_error("the mediation adapter could not be built");
            // Ownership of the adapter moves to the service, together with the names of the events
            // to block.
            service.StartService(std::move(adManager), BlockedAdEvents());
        },
        [](const std::exception& e) { LogE(std::string("--- StartAdService Failed: ") + e.what()); });
    if (!g_pauseForwarded)
    {
        g_pauseForwarded = true;
        // The instance is looked up at each pause instead of being captured, so the one listener
        // also serves a service made after a reset.
        Callbacks::App::OnAppPaused.Add([](bool paused) { Ads::AdService::Instance().SetAppPause(paused); });
    }
}

std::optional<Ads::AdMediationProfile> VornSDK::GetAdsMediationProfile(std::string* reason)
{
    const VornServicesConfig* config = ServicesConfig();
    // Only a missing config or missing ad settings gives an empty result; reason is optional and
    // is written in just these two cases.
    if (config == nullptr || !config->ad_settings)
    {
        if (reason)
            *reason = config ? "the services config has no ad settings" : "there is no services config";
        return std::nullopt;
    }
    std::string banner, interstitial, rewarded;
    config->ad_settings->TryGetMaxUnitIds(banner, interstitial, rewarded);
    std::string amazonApp, amazonBanner, amazonInterstitial, amazonRewarded;
    config->ad_settings->TryGetAmazonUnitIds(amazonApp, amazonBanner, amazonInterstitial, amazonRewarded);
    const VornSDKInitConfig& init = InitConfig();
    const VornSDKModel& model = Model();

    Ads::AdInitConfigBuilder builder;
    builder.SetMediationType(Ads::AdMediationType::Max)
        .SetBannerUnitId(banner)
        .SetInterstitialUnitId(interstitial)
        .SetRewardedUnitId(rewarded)
        .SetAmazonAppId(amazonApp)
        .SetAmazonBannerId(amazonBanner)
        .SetAmazonInterstitialId(amazonInterstitial)
        .SetAmazonRewardedId(amazonRewarded)
        .SetStoreUrl(config->GetStoreUrl())
        .SetIsNoAds(model.IsNoAds())
        .SetUserId(UID())
        .SetBannerBackColorHex(init.BannerBgColor)
        .SetBannerWidth(init.BannerWidth)
        .SetDebugModeEnabled(model.IsDebugMode())
        .SetOSVersionStr(GetOSVersionStr())
        .SetIsIapUser(model.IsIapUser())
        .SetFirstInstallDate(ZEBConfig::GetFirstOpenDate())
        .SetPreviousFBAdRevenueDate(Ads::AdService::Instance().Model().PreviousFBAdRevenueDate())
        .SetVersionCodeStr(GetVersionCodeStr())
        .SetNetworkStatus(Detail::CoreServices::NetworkStatus());
    const Ads::AdMediationProfile& profile = builder.Build();
    if (model.IsDebugMode())
        Engine::Debug::Log("--- GetAdsMediationProfile ---\n" + profile.ToString() +
                           fmt::format("  bannerWidth: {}\n  appVersionCode: {}\n  osVersionStr: {}\n"
                                       "  firstInstallDate: {}\n  previousFBAdRevenueDate: {}",
                                       profile.bannerWidth, profile.appVersionCode, profile.osVersionStr,
                                       profile.firstInstallDate.ToStampText(),
                                       profile.previousFBAdRevenueDate.ToStampText()));
    // Copied into the result, so the caller's profile does not depend on the builder, which ends
    // with this function.
    return profile;
}
} // namespace Vorn

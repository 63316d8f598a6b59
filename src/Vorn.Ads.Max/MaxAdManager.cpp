/*
 * Builds the pre-bidders, loaders and segments, starts the mediation service, and from then on
 * passes the ad service's calls to the matching loader. The service's answer comes through the
 * relay to OnInitialized, which either schedules another start or applies the settings, loads the
 * first ads and calls the creator back. isReady gates the readiness queries, isNoAds keeps the
 * banner away, and _bannerHiddenByPause remembers what a resume has to restore. Without a
 * mediation service no start happens, so the manager stays not ready.
 */
#include "Vorn.Ads.Max/MaxAdManager.h"

#include "Engine/Debug.h"
#include "Platform/Ads/AdsPlatform.h"
#include "Vorn.Ads.Max/MaxAdHelper.h"
#include "Vorn.Ads.Max/MaxAmazonPreLoader.h"
#include "Vorn.Ads.Max/MaxBannerLoader.h"
#include "Vorn.Ads.Max/MaxInterstitialLoader.h"
#include "Vorn.Ads.Max/MaxRewardedLoader.h"
#include "Vorn.Ads/AdMediationProfile.h"
#include "Vorn.Ads/Max/MaxSegmentsManager.h"

#include <mutex>

namespace Vorn::Ads::Max
{
namespace
{
// Shared by all managers and set through a static method, so the reader can be in place before a
// manager exists. The mutex guards gMusicOn against being replaced while it is copied.
std::mutex gMusicMutex;
std::function<bool()> gMusicOn;

bool MusicOn()
{
    // The reader is copied under the lock but called outside it: a reader that itself called
    // SetMusicOnReader would otherwise lock the same non-recursive mutex twice.
    std::function<bool()> reader;
    {
        std::lock_guard lock(gMusicMutex);
        reader = gMusicOn;
    }
    return reader ? reader() : true;
}

const char* Flag(bool value)
{
    return value ? "True" : "False";
}
} // namespace

MaxAdPlatform MaxAdPlatform::Default()
{
    return {Platform::AdsPlatform::Mediation(), Platform::AdsPlatform::BidNetwork(),
            Platform::AdsPlatform::AppInfoNetwork()};
}

void MaxAdManager::SetMusicOnReader(std::function<bool()> reader)
{
    std::lock_guard lock(gMusicMutex);
    gMusicOn = std::move(reader);
}

// The order matters: the loaders keep to the pre-bidder passed by reference, so _amazon is made
// first, and the start comes last because its answer uses the loaders.
MaxAdManager::MaxAdManager(IAdEventObserver& observer, const AdMediationProfile& profile,
                           std::function<void()> onInitComplete, MaxAdPlatform platform)
    : onInitComplete(std::move(onInitComplete)), isDebug(profile.debugModeEnabled), isNoAds(profile.isNoAds),
      _platform(std::move(platform))
{
    _amazon = std::make_unique<MaxAmazonPreLoader>(
        profile.amazonAppId, profile.amazonBannerId, profile.amazonInterstitialId, profile.amazonRewardedId,
        false, profile.bannerUnitId, profile.interstitialUnitId, profile.rewardedUnitId, _platform.bidNetwork,
        _platform.mediation);
    _pubmatic = std::make_unique<MaxPubmaticPreLoader>(profile.storeUrl, _platform.appInfoNetwork);
    bannerLoader =
        std::make_unique<MaxBannerLoader>(profile.bannerUnitId, profile.bannerWidth, profile.bannerBgColorHex,
                                          *_amazon, observer, _platform.mediation);
    interstitialLoader = std::make_unique<MaxInterstitialLoader>(profile.interstitialUnitId, *_amazon,
                                                                 observer, _platform.mediation);
    rewardedLoader =
        std::make_unique<MaxRewardedLoader>(profile.rewardedUnitId, *_amazon, observer, _platform.mediation);
    if (isDebug)
    {
        Engine::Debug::Log("[Max] --- Debug is enabled ---");
        Engine::Debug::Log(profile.ToString());
    }
    MaxSegmentsProfile segments;
    segments.buildNumberStr = profile.appVersionCode;
    segments.osVersionStr = profile.osVersionStr;
    segments.isPaidUser = profile.isIapUser;
    segments.firstInstallDate = profile.firstInstallDate;
    segments.networkStatus = profile.networkStatus;
    segments.previousFbAdRevenueDate = profile.previousFBAdRevenueDate;
    // The callback holds its own share of the service instead of capturing this, so it does not
    // depend on the manager's lifetime.
    std::shared_ptr<Platform::IMediationService> mediation = _platform.mediation;
    _segments = std::make_unique<MaxSegmentsManager>(segments,
                                                     [mediation](const std::vector<MaxSegment>& collection)
                                                     {
                                                         if (!mediation)
                                                             return;
                                                         std::vector<Platform::AdSegment> handed;
                                                         for (const MaxSegment& s : collection)
                                                             handed.push_back({s.key, s.values});
                                                         mediation->SetSegments(handed);
                                                     });
    StartMediation();
}

// Stops the service from calling a listener of a manager that is gone. An answer already queued on
// the main thread is dropped by the relay, whose token ends with the manager.
MaxAdManager::~MaxAdManager()
{
    if (_platform.mediation)
        _platform.mediation->SetInitializedListener(nullptr);
}

// Used for the first start and for each retry; once isReady is set, a further call does nothing.
void MaxAdManager::StartMediation()
{
    if (isReady || !_platform.mediation)
        return;
    // The listener is set before InitializeSdk, so even an immediate answer finds it.
    _platform.mediation->SetInitializedListener(_relay.Wrap<Platform::SdkConfiguration>(
        [this](const Platform::SdkConfiguration& configuration) { OnInitialized(configuration); }));
    Engine::Debug::Log("[Max] --- Initialising the mediation service");
    _platform.mediation->InitializeSdk();
}

// Runs on the main thread through the relay. The service needs no null check here, since the
// listener is only ever set on an existing one.
void MaxAdManager::OnInitialized(const Platform::SdkConfiguration& configuration)
{
    // One answer is taken for each start; StartMediation sets a new listener for the next.
    // Clearing it here does not destroy the running callback, because the relay queued a copy.
    _platform.mediation->SetInitializedListener(nullptr);
    isReady = configuration.isSuccessfullyInitialized;
    if (!isReady)
    {
        Engine::Debug::LogWarning("[Max] --- Max init failed, try again");
        // Again on the back-off, never at once: a service that keeps failing would otherwise
        // be asked in a tight loop.
        std::weak_ptr<int> alive = _alive;
        // The count is passed before it is raised: the first failure waits 1 second, the second 2,
        // and from the seventh on 64. The weak token is tested before this is touched, so a retry
        // outliving the manager does nothing.
        MaxAdHelper::ReloadAdAsync(_failedStarts++,
                                   [this, alive]
                                   {
                                       if (alive.lock())
                                           StartMediation();
                                   });
        return;
    }
    // Ad audio follows the player's music switch rather than coming back on regardless.
    _platform.mediation->SetMuted(!MusicOn());
    _platform.mediation->SetVerboseLogging(isDebug);
    _platform.mediation->SetExtraParameter("enable_black_screen_fixes", "true");
    Engine::Debug::Log(std::string("[Max] --- Init Success, with noAds: ") + Flag(isNoAds));
    // Ad-free players skip the banner and interstitial loads, but rewarded ads are loaded for
    // everyone.
    if (!isNoAds)
    {
        bannerLoader->Load();
        interstitialLoader->Load();
    }
    rewardedLoader->Load();
    // Comes last, so the creator finds isReady set and the first loads already requested.
    if (onInitComplete)
        onInitComplete();
}

bool MaxAdManager::CheckReady()
{
    if (isReady)
        return true;
    if (!_notReadyLogged)
    {
        _notReadyLogged = true;
        Engine::Debug::LogError("[Max] --- MaxAdManager Is not Ready, init ManagerFirst!");
    }
    return false;
}

// Hides a visible banner on pause and restores it on resume. A repeated pause finds the banner
// hidden and returns early, keeping the flag; a resume clears the flag, so a second resume changes
// nothing.
void MaxAdManager::SetAppPause(bool paused)
{
    if (paused)
    {
        if (!bannerLoader->IsBannerVisible())
            return;
        bannerLoader->SetIsBannerVisible(false);
        _bannerHiddenByPause = true;
        return;
    }
    // Only a banner the pause hid comes back; one hidden before stays hidden.
    if (std::exchange(_bannerHiddenByPause, false) && !isNoAds)
        bannerLoader->SetIsBannerVisible(true);
}

// One way: nothing here turns isNoAds off again. The pause flag is cleared too, so no later resume
// tries to restore the banner.
void MaxAdManager::EnableNoAds()
{
    if (isNoAds)
        return;
    isNoAds = true;
    _bannerHiddenByPause = false;
    bannerLoader->Disable();
}

void MaxAdManager::ShowBanner(const std::string& placement)
{
    if (isNoAds)
    {
        Engine::Debug::LogWarning("[Max] --- User has already buy no ads. Banner should be hidden!");
        return;
    }
    // An explicit show or hide overrides what the pause remembered: after a pause and then
    // HideBanner, the resume leaves the banner hidden.
    _bannerHiddenByPause = false;
    bannerLoader->Show(placement);
}

void MaxAdManager::HideBanner()
{
    _bannerHiddenByPause = false;
    bannerLoader->Hide();
}

bool MaxAdManager::IsBannerVisible()
{
    return bannerLoader->IsBannerVisible();
}

Engine::Rect MaxAdManager::GetBannerLayout()
{
    return bannerLoader->GetBannerLayout();
}

void MaxAdManager::LoadInterstitial()
{
    interstitialLoader->Load();
}

bool MaxAdManager::IsInterstitialReady()
{
    // CheckReady comes first, so the loader is not asked before the mediation service has started.
    return CheckReady() && interstitialLoader->IsAdReady();
}

void MaxAdManager::ShowInterstitial(const std::string& placement)
{
    interstitialLoader->Show(placement);
}

void MaxAdManager::LoadRewarded()
{
    rewardedLoader->Load();
}

bool MaxAdManager::IsRewardedReady()
{
    return CheckReady() && rewardedLoader->IsAdReady();
}

void MaxAdManager::ShowRewarded(const std::string& placement)
{
    Engine::Debug::Log("[Max] --- MaxAdManager Show RV:" + placement);
    rewardedLoader->Show(placement);
}

void MaxAdManager::ShowMediationDebugger()
{
    if (_platform.mediation)
        _platform.mediation->ShowMediationDebugger();
}

void MaxAdManager::ShowCreativeDebugger()
{
    if (_platform.mediation)
        _platform.mediation->ShowCreativeDebugger();
}

void MaxAdManager::DisableBanner()
{
    bannerLoader->Disable();
}
} // namespace Vorn::Ads::Max

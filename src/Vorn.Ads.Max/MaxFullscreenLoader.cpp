/*
 * Runs the load, show and reload cycle shared by the full-screen formats, leaving records and log
 * text to virtual methods of the subclass. Load sets a flag that blocks further loads until an
 * answer arrives. A failed load or display goes through StartReload, which waits and then loads
 * again, while a closed ad leads straight to the next Load. The retry count grows with each
 * delayed reload and falls back to zero on a successful load.
 */
#include "Vorn.Ads.Max/MaxFullscreenLoader.h"

#include "Engine/Debug.h"
#include "Platform/Ads/IMediationService.h"
#include "Vorn.Ads.Max/MaxAdHelper.h"
#include "Vorn.Ads.Max/MaxPlatformInfo.h"
#include "Vorn.Runtime/Utils/WallClock.h"

namespace Vorn::Ads::Max
{
MaxFullscreenLoader::MaxFullscreenLoader(Platform::EAdFormat format, std::string unitId,
                                         MaxAmazonPreLoader& preLoader, IAdEventObserver& observer,
                                         std::shared_ptr<Platform::IMediationService> mediation)
    : preLoader(preLoader), observer(observer), format(format), maxAdUnitId(std::move(unitId)),
      _mediation(std::move(mediation))
{
    using Platform::AdErrorInfo;
    using Platform::AdInfo;
    using Platform::AdReward;
    // The handlers call virtual methods of the subclass, which is fine because they are only
    // stored here and run later, not during construction.
    Platform::AdCallbacks callbacks;
    callbacks.onLoaded =
        _relay.Wrap<std::string, AdInfo>([this](const std::string&, const AdInfo& info) { OnLoaded(info); });
    callbacks.onLoadFailed = _relay.Wrap<std::string, AdErrorInfo>(
        [this](const std::string&, const AdErrorInfo& error) { OnLoadFailed(error); });
    callbacks.onDisplayFailed = _relay.Wrap<std::string, AdErrorInfo, AdInfo>(
        [this](const std::string&, const AdErrorInfo& error, const AdInfo&) { OnDisplayFailed(error); });
    // A display makes no record here; the impression is reported along with the revenue.
    callbacks.onDisplayed = [](const std::string&, const AdInfo&) {};
    callbacks.onClicked = _relay.Wrap<std::string, AdInfo>([this](const std::string&, const AdInfo& info)
                                                           { ReportClick(info); });
    callbacks.onRevenuePaid = _relay.Wrap<std::string, AdInfo>([this](const std::string&, const AdInfo& info)
                                                               { ReportPaidAndImpression(info); });
    callbacks.onHidden = _relay.Wrap<std::string, AdInfo>([this](const std::string& unitId, const AdInfo&)
                                                          { OnHidden(unitId); });
    callbacks.onReviewCreativeIdGenerated = _relay.Wrap<std::string, std::string, AdInfo>(
        [this](const std::string&, const std::string& id, const AdInfo&)
        { Engine::Debug::Log(CreativeIdLine(id)); });
    // Only the rewarded format registers a reward handler, so ReportReward can stay an empty
    // default for the others.
    if (format == Platform::EAdFormat::Rewarded)
        callbacks.onRewardReceived = _relay.Wrap<std::string, AdReward, AdInfo>(
            [this](const std::string&, const AdReward& reward, const AdInfo& info)
            { ReportReward(info, reward); });
    if (_mediation)
        _mediation->SetCallbacks(format, std::move(callbacks));
}

MaxFullscreenLoader::~MaxFullscreenLoader()
{
    if (_mediation)
        _mediation->SetCallbacks(format, {});
}

void MaxFullscreenLoader::Load()
{
    // A second call while a load is pending sends no request and no load record, and it leaves the
    // start time of the pending load untouched.
    if (isAdLoading)
    {
        LogLoadSkipped();
        return;
    }
    isAdLoading = true;
    LogLoadStart();
    adStartLoadTime = WallClock::NowMilliseconds();
    // Runs ahead of LoadAd, so that the bid is asked for before the ad request goes out.
    PreLoad();
    if (_mediation)
        _mediation->LoadAd(format, maxAdUnitId);
    ReportLoad();
    LogLoadEnd();
}

void MaxFullscreenLoader::Show(const std::string& placement)
{
    // With no ad ready the call ends silently and the old placement stays. Passing this check also
    // proves that _mediation is set, which the ShowAd call relies on.
    if (!IsAdReady())
        return;
    // Must be stored before ShowLine, which prints it. The display start time is likewise kept for
    // the close and display failure records.
    adPlacement = placement;
    Engine::Debug::Log(ShowLine());
    adStartDisplayTime = WallClock::NowMilliseconds();
    _mediation->ShowAd(format, maxAdUnitId, "", "");
}

bool MaxFullscreenLoader::IsAdReady()
{
    return _mediation && _mediation->IsAdReady(format, maxAdUnitId);
}

void MaxFullscreenLoader::ReloadAd()
{
    // Counts even if Load then skips. Three failed loads in a row after a success ask for delays
    // with the counts 0, 1 and 2.
    ++retryCount;
    Load();
}

void MaxFullscreenLoader::StartReload()
{
    // The delayed call may come after the loader is gone. Only the loader owns _alive, so lock()
    // then returns null and this is not touched.
    std::weak_ptr<int> alive = _alive;
    MaxAdHelper::ReloadAdAsync(retryCount,
                               [this, alive]
                               {
                                   if (alive.lock())
                                       ReloadAd();
                               });
}

void MaxFullscreenLoader::OnLoaded(const Platform::AdInfo& info)
{
    ReportLoaded(info);
    retryCount = 0;
    isAdLoading = false;
    Engine::Debug::Log(LoadedLine() + WaterfallLogText(info));
}

void MaxFullscreenLoader::OnLoadFailed(const Platform::AdErrorInfo& error)
{
    ReportFailed(error, adStartLoadTime);
    Engine::Debug::Log(LoadFailedLine(error));
    // Has to be cleared before the reload, or Load would take the failed request for a pending one
    // and skip.
    isAdLoading = false;
    StartReload();
}

void MaxFullscreenLoader::OnDisplayFailed(const Platform::AdErrorInfo& error)
{
    // Same record as a failed load, but timed from the start of the display.
    ReportFailed(error, adStartDisplayTime);
    Engine::Debug::Log(DisplayFailedLine(error));
    // Whoever waits for this show's close (the next level, the ad-loading view) goes on; the
    // unit has no ad now, so the reload comes from the back-off, not from the close.
    ReportClose();
    StartReload();
}

void MaxFullscreenLoader::OnHidden(const std::string& callbackUnitId)
{
    ReportClose();
    Engine::Debug::Log(CloseLine(callbackUnitId));
    // Cleared so that the Load below is not skipped. The close is reported first, while the fields
    // still describe the ad just shown.
    isAdLoading = false;
    Load();
}
} // namespace Vorn::Ads::Max

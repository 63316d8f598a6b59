/*
 * Supplies the rewarded records and log lines for the cycle run by MaxFullscreenLoader, and adds
 * the reward report, which only this format receives. The reports read the placement and start
 * times kept by the base; the click report can also change the placement.
 */
#include "Vorn.Ads.Max/MaxRewardedLoader.h"

#include "Engine/Debug.h"
#include "Vorn.Ads.Max/MaxAmazonPreLoader.h"
#include "Vorn.Ads.Max/MaxPlatformInfo.h"
#include "Vorn.Ads/IAdEventObserver.h"
#include "Vorn.Ads/Max/MaxAdEventBundleFactory.h"

#include <fmt/format.h>

namespace Vorn::Ads::Max
{
using Factory = MaxAdEventBundleFactory;

// Passing Rewarded makes the base register the reward callback that ends in ReportReward.
MaxRewardedLoader::MaxRewardedLoader(std::string unitId, MaxAmazonPreLoader& preLoader,
                                     IAdEventObserver& observer,
                                     std::shared_ptr<Platform::IMediationService> mediation)
    : MaxFullscreenLoader(Platform::EAdFormat::Rewarded, std::move(unitId), preLoader, observer,
                          std::move(mediation))
{
}

void MaxRewardedLoader::PreLoad()
{
    preLoader.PreLoadRewarded();
}

void MaxRewardedLoader::ReportLoad()
{
    // Uses the placement of the last show, as the ad is loaded before its own placement is known.
    observer.OnEventRadsLoad(Factory::BuildRadsLoad(maxAdUnitId, adPlacement));
}

void MaxRewardedLoader::ReportLoaded(const Platform::AdInfo& info)
{
    observer.OnEventRadsLoaded(
        Factory::BuildRadsLoaded(maxAdUnitId, adPlacement, adStartLoadTime, ToMaxAdInfo(info)));
}

// startTimeMs is the start of the load or of the display, depending on which of the two failed.
void MaxRewardedLoader::ReportFailed(const Platform::AdErrorInfo& error, int64_t startTimeMs)
{
    observer.OnEventRadsFailed(
        Factory::BuildRadsFailed(maxAdUnitId, adPlacement, ToMaxErrorInfo(error), startTimeMs));
}

void MaxRewardedLoader::ReportClick(const Platform::AdInfo& info)
{
    // The replacement is written to the shared field, not to a copy, so later records such as paid
    // or close also carry "not_set" until the next Show stores a placement.
    if (adPlacement.empty())
        adPlacement = "not_set";
    observer.OnEventRadsClick(Factory::BuildRadsClick(maxAdUnitId, ToMaxAdInfo(info), adPlacement));
    Engine::Debug::Log(std::string(tag) + " --- RADS Clicked:: " + adPlacement);
}

// Impressions are tied to revenue: both records come from this one callback, paid before
// impression.
void MaxRewardedLoader::ReportPaidAndImpression(const Platform::AdInfo& info)
{
    const MaxAdInfo maxInfo = ToMaxAdInfo(info);
    observer.OnEventRadsPaid(Factory::BuildRadsPaid(maxAdUnitId, maxInfo, adPlacement));
    Engine::Debug::Log(fmt::format("{0} --- RADS Paid:: Revenue:{1}", tag, info.revenue));
    observer.OnEventRadsImp(Factory::BuildRadsImp(maxAdUnitId, maxInfo, adPlacement));
    Engine::Debug::Log(std::string(tag) + " --- RADS Imp: " + maxAdUnitId);
}

void MaxRewardedLoader::ReportClose()
{
    observer.OnEventRadsClose(Factory::BuildRadsClose(maxAdUnitId, adPlacement, adStartDisplayTime));
}

// The record gets the ad info and the placement but not the reward itself; the amount appears only
// in the log, where the number after "Rewarded:" is the ad's revenue.
void MaxRewardedLoader::ReportReward(const Platform::AdInfo& info, const Platform::AdReward& reward)
{
    observer.OnEventRadsRewarded(Factory::BuildRadsRewarded(maxAdUnitId, ToMaxAdInfo(info), adPlacement));
    Engine::Debug::Log(
        fmt::format("{0} --- RADS Rewarded:{1}     Amount:{2}", tag, info.revenue, reward.amount));
}

// Called instead of the whole load, so a skipped call leaves this line and no "RADS Load" line.
void MaxRewardedLoader::LogLoadSkipped()
{
    Engine::Debug::Log(std::string(tag) + " --- RADS Load skipped: isAdLoading...");
}

// Written after the request and the load record, unlike the interstitial line, which comes before
// them.
void MaxRewardedLoader::LogLoadEnd()
{
    Engine::Debug::Log(std::string(tag) + " --- RADS Load: " + maxAdUnitId);
}

std::string MaxRewardedLoader::LoadedLine() const
{
    return std::string(tag) + " --- RADS loaded " + maxAdUnitId;
}

// Prints the name of the error code in place of the unit id, and so does the display failure line.
std::string MaxRewardedLoader::LoadFailedLine(const Platform::AdErrorInfo& error) const
{
    return fmt::format("{0} --- RADS load Failed:: ErrorCode:{1}  Info:{2}", tag,
                       Platform::AdErrorCodeName(error.code), error.adLoadFailureInfo);
}

std::string MaxRewardedLoader::DisplayFailedLine(const Platform::AdErrorInfo& error) const
{
    return fmt::format("{0} --- RADS display failed:: ErrorCode:{1}  Info:{2}", tag,
                       Platform::AdErrorCodeName(error.code), error.adLoadFailureInfo);
}

std::string MaxRewardedLoader::ShowLine() const
{
    return std::string(tag) + " --- RADS Show:: Placement " + adPlacement;
}

// Prints the unit id that came with the callback, not the placement.
std::string MaxRewardedLoader::CloseLine(const std::string& callbackUnitId) const
{
    return std::string(tag) + " --- RADS Close:" + callbackUnitId;
}

std::string MaxRewardedLoader::CreativeIdLine(const std::string& creativeId) const
{
    return std::string(tag) + " --- RADS get ReviewCreativeId:" + creativeId;
}
} // namespace Vorn::Ads::Max

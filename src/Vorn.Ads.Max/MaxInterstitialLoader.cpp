/*
 * Supplies the interstitial records and log lines for the cycle run by MaxFullscreenLoader, which
 * decides when each of these methods is called. Each report builds its record from the unit id and
 * the base's stored placement, adding start times or the service's info where needed, and hands it
 * to the observer.
 */
#include "Vorn.Ads.Max/MaxInterstitialLoader.h"

#include "Engine/Debug.h"
#include "Vorn.Ads.Max/MaxAmazonPreLoader.h"
#include "Vorn.Ads.Max/MaxPlatformInfo.h"
#include "Vorn.Ads/IAdEventObserver.h"
#include "Vorn.Ads/Max/MaxAdEventBundleFactory.h"

#include <fmt/format.h>

namespace Vorn::Ads::Max
{
using Factory = MaxAdEventBundleFactory;

// Fixes the format to Interstitial, by which the base chooses the callbacks to register and the
// kind of ad to load and show.
MaxInterstitialLoader::MaxInterstitialLoader(std::string unitId, MaxAmazonPreLoader& preLoader,
                                             IAdEventObserver& observer,
                                             std::shared_ptr<Platform::IMediationService> mediation)
    : MaxFullscreenLoader(Platform::EAdFormat::Interstitial, std::move(unitId), preLoader, observer,
                          std::move(mediation))
{
}

void MaxInterstitialLoader::PreLoad()
{
    preLoader.PreLoadInterstitial();
}

void MaxInterstitialLoader::ReportLoad()
{
    // Loads run ahead of shows, so the placement here is that of the last show, and it is empty
    // before the first one.
    observer.OnEventIadsLoad(Factory::BuildIadsLoad(maxAdUnitId, adPlacement));
}

void MaxInterstitialLoader::ReportLoaded(const Platform::AdInfo& info)
{
    observer.OnEventIadsLoaded(
        Factory::BuildIadsLoaded(maxAdUnitId, adPlacement, adStartLoadTime, ToMaxAdInfo(info)));
}

// Serves both kinds of failure: the base passes the load start for a failed load and the display
// start for a failed display.
void MaxInterstitialLoader::ReportFailed(const Platform::AdErrorInfo& error, int64_t startTimeMs)
{
    observer.OnEventIadsFailed(
        Factory::BuildIadsFailed(maxAdUnitId, adPlacement, ToMaxErrorInfo(error), startTimeMs));
}

void MaxInterstitialLoader::ReportClick(const Platform::AdInfo& info)
{
    observer.OnEventIadsClick(Factory::BuildIadsClick(maxAdUnitId, ToMaxAdInfo(info), adPlacement));
    Engine::Debug::Log(std::string(tag) + " --- INTER Click: " + maxAdUnitId);
}

// One revenue callback yields two records, paid first and then impression, both from the same
// converted info. An ad shown without that callback therefore reports no impression.
void MaxInterstitialLoader::ReportPaidAndImpression(const Platform::AdInfo& info)
{
    const MaxAdInfo maxInfo = ToMaxAdInfo(info);
    observer.OnEventIadsPaid(Factory::BuildIadsPaid(maxAdUnitId, maxInfo, adPlacement));
    Engine::Debug::Log(fmt::format("{0} --- INTER Paid:: Revenue:{1}", tag, info.revenue));
    observer.OnEventIadsImp(Factory::BuildIadsImp(maxAdUnitId, maxInfo, adPlacement));
    Engine::Debug::Log(std::string(tag) + " --- INTER Imp: " + maxAdUnitId);
}

void MaxInterstitialLoader::ReportClose()
{
    // Show sets the display start, so the record covers the latest show. It is also sent after a
    // failed display.
    observer.OnEventIadsClose(Factory::BuildIadsClose(maxAdUnitId, adPlacement, adStartDisplayTime));
}

// Written before the request goes out. A skipped load leaves no line, since LogLoadSkipped is not
// overridden here.
void MaxInterstitialLoader::LogLoadStart()
{
    Engine::Debug::Log(std::string(tag) + " --- INTER Load: " + maxAdUnitId);
}

std::string MaxInterstitialLoader::LoadedLine() const
{
    return std::string(tag) + " --- INTER loaded " + maxAdUnitId;
}

std::string MaxInterstitialLoader::LoadFailedLine(const Platform::AdErrorInfo& error) const
{
    return std::string(tag) + " --- INTER load Failed: " + maxAdUnitId + " Info:" + error.adLoadFailureInfo;
}

std::string MaxInterstitialLoader::DisplayFailedLine(const Platform::AdErrorInfo& error) const
{
    return std::string(tag) + " --- INTER display Failed: " + maxAdUnitId +
           " Info:" + error.adLoadFailureInfo;
}

std::string MaxInterstitialLoader::ShowLine() const
{
    return std::string(tag) + " --- INTER Show:: Placement " + adPlacement;
}

// Ignores the unit id of the callback and prints the placement instead.
std::string MaxInterstitialLoader::CloseLine(const std::string&) const
{
    return std::string(tag) + " --- INTER Close:" + adPlacement;
}

std::string MaxInterstitialLoader::CreativeIdLine(const std::string& creativeId) const
{
    return std::string(tag) + " --- INTER Get Rcid:" + creativeId;
}
} // namespace Vorn::Ads::Max

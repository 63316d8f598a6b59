/*
 * Builds ad records from the mediation service's ad or error info and the loader's own values.
 * Builders whose shape recurs across formats go through a file-local template, which fixes the
 * argument order for that shape and replaces empty texts; the others construct their record
 * directly. Durations are measured against the wall clock at the moment of the call, so a builder
 * has to be called when its event happens, not later. Nothing is kept between calls.
 */
#include "Vorn.Ads/Max/MaxAdEventBundleFactory.h"

#include "Vorn.Runtime/Utils/WallClock.h"

#include <algorithm>
#include <limits>

namespace Vorn::Ads::Max
{
namespace
{
using Factory = MaxAdEventBundleFactory;

// Used on a text that may be empty before it goes into a shape that stores it as given; a filled
// text comes back unchanged.
std::string N(const std::string& text)
{
    return Factory::GetNotNullStringValue(text);
}

// An ad or error without a waterfall gives an empty name here, not "not_set"; the caller decides
// whether to replace it.
std::string WaterfallName(const std::optional<MaxWaterfallInfo>& waterfall)
{
    return waterfall ? waterfall->name : std::string();
}

// The loaded records of the full-screen formats normalise source and network placement, the
// banner's take them as given.
template <class Record>
std::shared_ptr<Record> Loaded(const std::string& unitId, const std::string& placement, int64_t loadStartMs,
                               const MaxAdInfo& info, bool normalise)
{
    // With a load started at 1,000 ms and the clock now at 3,500 ms the duration is 2,500. The
    // flag covers source and network placement; the game's placement and the waterfall name are
    // replaced in either case.
    return std::make_shared<Record>(unitId, N(placement), Factory::GetEventDuration(loadStartMs),
                                    normalise ? N(info.networkName) : info.networkName,
                                    normalise ? N(info.networkPlacement) : info.networkPlacement,
                                    N(WaterfallName(info.waterfall)));
}

// The flag affects just the record's public waterfallName field, since the failed shape does not
// send the waterfall. The error code is passed on as a number; the base shape turns it into text.
template <class Record>
std::shared_ptr<Record> Failed(const std::string& unitId, const std::string& placement,
                               const MaxErrorInfo& error, int64_t startTimeMs, bool normaliseWaterfall)
{
    const std::string waterfall = WaterfallName(error.waterfall);
    return std::make_shared<Record>(unitId, N(placement), error.code, Factory::GetEventDuration(startTimeMs),
                                    normaliseWaterfall ? N(waterfall) : waterfall);
}

template <class Record>
std::shared_ptr<Record> Impression(const std::string& unitId, const MaxAdInfo& info,
                                   const std::string& placement)
{
    // The impression shape stores its texts as given, so an empty one has to be replaced here or
    // it would be sent empty. The network's own placement and the game's placement are separate
    // arguments and must not be swapped.
    return std::make_shared<Record>(unitId, N(info.networkName), N(info.networkPlacement), N(info.creativeId),
                                    N(placement), Factory::kAdPlatform);
}

// The detail records make an empty placement "not_set" themselves.
template <class Record>
std::shared_ptr<Record> Detail(const std::string& unitId, const MaxAdInfo& info, const std::string& placement)
{
    // The ad source needs its replacement here because the detail shape covers just ad placement,
    // creative id and placement. The revenue is handed over unscaled.
    return std::make_shared<Record>(unitId, Factory::kCurrency, info.revenue, N(info.networkName),
                                    N(info.networkPlacement), N(info.creativeId), placement,
                                    Factory::kAdPlatform);
}

// The duration runs from the display, not from the load: displayed at 10,000 ms and closed at
// 40,000 ms gives 30,000.
template <class Record>
std::shared_ptr<Record> Close(const std::string& unitId, const std::string& placement, int64_t displayStartMs)
{
    return std::make_shared<Record>(unitId, N(placement), Factory::GetEventDuration(displayStartMs));
}

template <class Record>
std::shared_ptr<Record> FullScreenPaid(const std::string& unitId, const MaxAdInfo& info,
                                       const std::string& placement)
{
    // The ad format follows the ad source, as FullScreenPaidEvent expects, while the banner's paid
    // record takes it after the creative id. Using one order for the other record would compile
    // and mix up the fields.
    return std::make_shared<Record>(unitId, Factory::kCurrency, info.revenue, N(info.networkName),
                                    N(info.adFormat), N(info.networkPlacement), N(info.creativeId),
                                    N(placement), Factory::kAdPlatform);
}
} // namespace

std::string MaxAdEventBundleFactory::GetNotNullStringValue(const std::string& text)
{
    // Empty means length zero: a text of blanks passes through as it is.
    return NotSetIfEmpty(text);
}

int32_t MaxAdEventBundleFactory::GetEventDuration(int64_t startTimeMs)
{
    // The difference is taken in 64 bits and clamped before the cast, because plain narrowing
    // could wrap a long span into an unrelated number. A start time of 0 leaves the whole Unix
    // time and so ends at 2,147,483,647, about 24.8 days; a start time later than now gives a
    // negative duration.
    const int64_t elapsed = WallClock::NowMilliseconds() - startTimeMs;
    return static_cast<int32_t>(std::clamp<int64_t>(elapsed, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

std::shared_ptr<BadsLoadEvent> Factory::BuildBadsLoad(const std::string& unitId, const std::string& placement)
{
    // The unit id goes in without replacement, as in the other builders that take one, so an empty
    // one stays empty.
    return std::make_shared<BadsLoadEvent>(unitId, N(placement));
}

std::shared_ptr<BadsLoadedEvent> Factory::BuildBadsLoaded(const std::string& unitId,
                                                          const std::string& placement, int64_t loadStartMs,
                                                          const MaxAdInfo& adInfo)
{
    // False keeps the banner's source and network placement as reported, empty ones included.
    return Loaded<BadsLoadedEvent>(unitId, placement, loadStartMs, adInfo, false);
}

std::shared_ptr<BadsFailedEvent> Factory::BuildBadsFailed(const std::string& unitId,
                                                          const std::string& placement,
                                                          const MaxErrorInfo& errorInfo, int64_t startTimeMs)
{
    return Failed<BadsFailedEvent>(unitId, placement, errorInfo, startTimeMs, false);
}

std::shared_ptr<BadsImpEvent> Factory::BuildBadsImp(const std::string& unitId, const std::string& placement)
{
    return std::make_shared<BadsImpEvent>(unitId, N(placement));
}

std::shared_ptr<BadsHideEvent> Factory::BuildBadsHide(int32_t loadedTimes, int32_t failedTimes)
{
    return std::make_shared<BadsHideEvent>(loadedTimes, failedTimes);
}

std::shared_ptr<BadsClickEvent> Factory::BuildBadsClick(const std::string& unitId,
                                                        const std::string& placement)
{
    return std::make_shared<BadsClickEvent>(unitId, N(placement));
}

std::shared_ptr<BadsPaidEvent> Factory::BuildBadsPaid(const std::string& unitId, const MaxAdInfo& adInfo,
                                                      const std::string& placement)
{
    // This record is an AdRecord, so the arguments follow the base shape's order, with the ad
    // format after the creative id.
    return std::make_shared<BadsPaidEvent>(unitId, kCurrency, adInfo.revenue, N(adInfo.networkName),
                                           N(adInfo.networkPlacement), N(adInfo.creativeId),
                                           N(adInfo.adFormat), N(placement), kAdPlatform);
}

std::shared_ptr<IadsLoadEvent> Factory::BuildIadsLoad(const std::string& unitId, const std::string& placement)
{
    return std::make_shared<IadsLoadEvent>(unitId, N(placement));
}

std::shared_ptr<IadsLoadedEvent> Factory::BuildIadsLoaded(const std::string& unitId,
                                                          const std::string& placement, int64_t loadStartMs,
                                                          const MaxAdInfo& adInfo)
{
    return Loaded<IadsLoadedEvent>(unitId, placement, loadStartMs, adInfo, true);
}

std::shared_ptr<IadsImpEvent> Factory::BuildIadsImp(const std::string& unitId, const MaxAdInfo& adInfo,
                                                    const std::string& placement)
{
    return Impression<IadsImpEvent>(unitId, adInfo, placement);
}

std::shared_ptr<IadsFailedEvent> Factory::BuildIadsFailed(const std::string& unitId,
                                                          const std::string& placement,
                                                          const MaxErrorInfo& errorInfo, int64_t startTimeMs)
{
    return Failed<IadsFailedEvent>(unitId, placement, errorInfo, startTimeMs, true);
}

std::shared_ptr<IadsClickEvent> Factory::BuildIadsClick(const std::string& unitId, const MaxAdInfo& adInfo,
                                                        const std::string& placement)
{
    return Detail<IadsClickEvent>(unitId, adInfo, placement);
}

std::shared_ptr<IadsCloseEvent> Factory::BuildIadsClose(const std::string& unitId,
                                                        const std::string& placement, int64_t displayStartMs)
{
    return Close<IadsCloseEvent>(unitId, placement, displayStartMs);
}

std::shared_ptr<IadsPaidEvent> Factory::BuildIadsPaid(const std::string& unitId, const MaxAdInfo& adInfo,
                                                      const std::string& placement)
{
    return FullScreenPaid<IadsPaidEvent>(unitId, adInfo, placement);
}

std::shared_ptr<RadsLoadEvent> Factory::BuildRadsLoad(const std::string& unitId, const std::string& placement)
{
    return std::make_shared<RadsLoadEvent>(unitId, N(placement));
}

std::shared_ptr<RadsLoadedEvent> Factory::BuildRadsLoaded(const std::string& unitId,
                                                          const std::string& placement, int64_t loadStartMs,
                                                          const MaxAdInfo& adInfo)
{
    return Loaded<RadsLoadedEvent>(unitId, placement, loadStartMs, adInfo, true);
}

std::shared_ptr<RadsImpEvent> Factory::BuildRadsImp(const std::string& unitId, const MaxAdInfo& adInfo,
                                                    const std::string& placement)
{
    return Impression<RadsImpEvent>(unitId, adInfo, placement);
}

std::shared_ptr<RadsFailedEvent> Factory::BuildRadsFailed(const std::string& unitId,
                                                          const std::string& placement,
                                                          const MaxErrorInfo& errorInfo, int64_t startTimeMs)
{
    // A subscriber reading waterfallName sees an empty text when the error has no waterfall; the
    // interstitial record, built with true, shows "not_set" there.
    return Failed<RadsFailedEvent>(unitId, placement, errorInfo, startTimeMs, false);
}

std::shared_ptr<RadsClickEvent> Factory::BuildRadsClick(const std::string& unitId, const MaxAdInfo& adInfo,
                                                        const std::string& placement)
{
    return Detail<RadsClickEvent>(unitId, adInfo, placement);
}

std::shared_ptr<RadsCloseEvent> Factory::BuildRadsClose(const std::string& unitId,
                                                        const std::string& placement, int64_t displayStartMs)
{
    return Close<RadsCloseEvent>(unitId, placement, displayStartMs);
}

std::shared_ptr<RadsPaidEvent> Factory::BuildRadsPaid(const std::string& unitId, const MaxAdInfo& adInfo,
                                                      const std::string& placement)
{
    return FullScreenPaid<RadsPaidEvent>(unitId, adInfo, placement);
}

std::shared_ptr<RadsRewardedEvent>
Factory::BuildRadsRewarded(const std::string& unitId, const MaxAdInfo& adInfo, const std::string& placement)
{
    // The reward uses the same detail shape as a click, so it carries the ad's revenue as well. A
    // sum over "value" has to stick to one kind of event, or the revenue of one ad can be counted
    // more than once.
    return Detail<RadsRewardedEvent>(unitId, adInfo, placement);
}
} // namespace Vorn::Ads::Max

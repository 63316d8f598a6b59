/*
 * Offers static builders for the ad records, grouped by banner, interstitial and rewarded, each
 * returning a newly built record. Callers supply unit id, placement and start time and pass the ad
 * or error info on as received. The result is shared but not yet const, so a paid record's map can
 * still be replaced before the record is converted to AdEventPtr and reported. The class holds no
 * state, so the builders depend on no order of calls among themselves.
 */
#pragma once

#include "Vorn.Ads/Events/AdRecords.h"
#include "Vorn.Ads/Max/MaxAdInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vorn::Ads::Max
{
// Turns what the mediation service reports about an ad, plus the loader's unit id, placement
// and start times (Unix milliseconds, UTC), into the ad records. The one place that fixes the
// constant parts: currency "USD", ad platform "MAX", "not_set" for a missing text.
class MaxAdEventBundleFactory
{
public:
    // Labels the revenue and converts nothing: a revenue of 0.02 becomes value 0.02 in this
    // currency.
    static constexpr const char* kCurrency = "USD";
    // Goes into the full-screen impressions and into the detail and paid records; banner
    // impressions and clicks use the common shape, which has no platform.
    static constexpr const char* kAdPlatform = "MAX";

    static std::string GetNotNullStringValue(const std::string& text);
    // Milliseconds from startTimeMs to now, clamped into 32 bits.
    static int32_t GetEventDuration(int64_t startTimeMs);

    // An empty placement is stored as "not_set", an empty unit id as it is.
    static std::shared_ptr<BadsLoadEvent> BuildBadsLoad(const std::string& unitId,
                                                        const std::string& placement);
    static std::shared_ptr<BadsLoadedEvent> BuildBadsLoaded(const std::string& unitId,
                                                            const std::string& placement, int64_t loadStartMs,
                                                            const MaxAdInfo& adInfo);
    // The caller chooses the moment startTimeMs stands for; the record holds the milliseconds
    // elapsed since then, not the moment itself.
    static std::shared_ptr<BadsFailedEvent> BuildBadsFailed(const std::string& unitId,
                                                            const std::string& placement,
                                                            const MaxErrorInfo& errorInfo,
                                                            int64_t startTimeMs);
    // Takes no ad info, so the record has no ad source or creative id, unlike the full-screen
    // impressions; the banner's paid record carries them.
    static std::shared_ptr<BadsImpEvent> BuildBadsImp(const std::string& unitId,
                                                      const std::string& placement);
    // The caller has to keep both counts itself, as nothing is counted here.
    static std::shared_ptr<BadsHideEvent> BuildBadsHide(int32_t loadedTimes, int32_t failedTimes);
    static std::shared_ptr<BadsClickEvent> BuildBadsClick(const std::string& unitId,
                                                          const std::string& placement);
    static std::shared_ptr<BadsPaidEvent> BuildBadsPaid(const std::string& unitId, const MaxAdInfo& adInfo,
                                                        const std::string& placement);

    static std::shared_ptr<IadsLoadEvent> BuildIadsLoad(const std::string& unitId,
                                                        const std::string& placement);
    static std::shared_ptr<IadsLoadedEvent> BuildIadsLoaded(const std::string& unitId,
                                                            const std::string& placement, int64_t loadStartMs,
                                                            const MaxAdInfo& adInfo);
    static std::shared_ptr<IadsImpEvent> BuildIadsImp(const std::string& unitId, const MaxAdInfo& adInfo,
                                                      const std::string& placement);
    static std::shared_ptr<IadsFailedEvent> BuildIadsFailed(const std::string& unitId,
                                                            const std::string& placement,
                                                            const MaxErrorInfo& errorInfo,
                                                            int64_t startTimeMs);
    // The caller may pass an empty placement: the detail shape turns it into "not_set".
    static std::shared_ptr<IadsClickEvent> BuildIadsClick(const std::string& unitId, const MaxAdInfo& adInfo,
                                                          const std::string& placement);
    // Call this when the ad closes, since the duration ends at the time of the call.
    static std::shared_ptr<IadsCloseEvent>
    BuildIadsClose(const std::string& unitId, const std::string& placement, int64_t displayStartMs);
    // The ad format stays in the record's public field for subscribers and is not among the
    // parameters sent.
    static std::shared_ptr<IadsPaidEvent> BuildIadsPaid(const std::string& unitId, const MaxAdInfo& adInfo,
                                                        const std::string& placement);

    static std::shared_ptr<RadsLoadEvent> BuildRadsLoad(const std::string& unitId,
                                                        const std::string& placement);
    static std::shared_ptr<RadsLoadedEvent> BuildRadsLoaded(const std::string& unitId,
                                                            const std::string& placement, int64_t loadStartMs,
                                                            const MaxAdInfo& adInfo);
    static std::shared_ptr<RadsImpEvent> BuildRadsImp(const std::string& unitId, const MaxAdInfo& adInfo,
                                                      const std::string& placement);
    static std::shared_ptr<RadsFailedEvent> BuildRadsFailed(const std::string& unitId,
                                                            const std::string& placement,
                                                            const MaxErrorInfo& errorInfo,
                                                            int64_t startTimeMs);
    // The placement is taken as given: the rewarded loader has already made an empty one "not_set".
    static std::shared_ptr<RadsClickEvent> BuildRadsClick(const std::string& unitId, const MaxAdInfo& adInfo,
                                                          const std::string& placement);
    static std::shared_ptr<RadsCloseEvent>
    BuildRadsClose(const std::string& unitId, const std::string& placement, int64_t displayStartMs);
    static std::shared_ptr<RadsPaidEvent> BuildRadsPaid(const std::string& unitId, const MaxAdInfo& adInfo,
                                                        const std::string& placement);
    // Has the same parameters as the rewarded click and differs from it in the event name.
    static std::shared_ptr<RadsRewardedEvent>
    BuildRadsRewarded(const std::string& unitId, const MaxAdInfo& adInfo, const std::string& placement);
};
} // namespace Vorn::Ads::Max

/*
 * Specialises the shared fullscreen loader for rewarded ads by overriding its protected hooks. One
 * group of hooks turns loader steps into reports, another supplies the wording of log lines, and
 * one handles the granted reward.
 */
#pragma once

#include "Vorn.Ads.Max/MaxFullscreenLoader.h"

namespace Vorn::Ads::Max
{
// The rewarded unit ("rads_*" records and the reward).
class MaxRewardedLoader : public MaxFullscreenLoader
{
public:
    // The preloader and observer arrive as references, so both must exist before the loader does;
    // the mediation service comes with shared ownership.
    MaxRewardedLoader(std::string unitId, MaxAmazonPreLoader& preLoader, IAdEventObserver& observer,
                      std::shared_ptr<Platform::IMediationService> mediation);

protected:
    void PreLoad() override;
    void ReportLoad() override;
    void ReportLoaded(const Platform::AdInfo& info) override;
    // Takes the start time rather than a finished duration, in 64 bits because 32-bit milliseconds
    // overflow after about 24.8 days.
    void ReportFailed(const Platform::AdErrorInfo& error, int64_t startTimeMs) override;
    void ReportClick(const Platform::AdInfo& info) override;
    void ReportPaidAndImpression(const Platform::AdInfo& info) override;
    void ReportClose() override;
    void ReportReward(const Platform::AdInfo& info, const Platform::AdReward& reward) override;
    void LogLoadSkipped() override;
    void LogLoadEnd() override;
    std::string LoadedLine() const override;
    std::string LoadFailedLine(const Platform::AdErrorInfo& error) const override;
    std::string DisplayFailedLine(const Platform::AdErrorInfo& error) const override;
    std::string ShowLine() const override;
    std::string CloseLine(const std::string& callbackUnitId) const override;
    std::string CreativeIdLine(const std::string& creativeId) const override;
};
} // namespace Vorn::Ads::Max

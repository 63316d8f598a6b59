#pragma once

#include "Platform/Ads/AdTypes.h"
#include "Vorn.Ads.Max/MainThreadRelay.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Platform
{
class IMediationService;
}

namespace Vorn::Ads
{
class IAdEventObserver;
}

namespace Vorn::Ads::Max
{
class MaxAmazonPreLoader;

// One full-screen unit of the mediation service: one load at a time, a show for a game
// placement, every callback as a record for the observer, the next load as soon as an ad is
// closed, and after a failed load or display a reload on the back-off that waits out periods
// without network. The interstitial and rewarded loaders differ only in their records and
// log lines. Main thread only: the service's callbacks are relayed there.
class MaxFullscreenLoader
{
public:
    virtual ~MaxFullscreenLoader();
    MaxFullscreenLoader(const MaxFullscreenLoader&) = delete;
    MaxFullscreenLoader& operator=(const MaxFullscreenLoader&) = delete;

    void Load();
    void Show(const std::string& placement);
    bool IsAdReady();
    // One more retry, then a load.
    void ReloadAd();

    int32_t RetryCount() const { return retryCount; }
    bool IsAdLoading() const { return isAdLoading; }

protected:
    MaxFullscreenLoader(Platform::EAdFormat format, std::string unitId, MaxAmazonPreLoader& preLoader,
                        IAdEventObserver& observer, std::shared_ptr<Platform::IMediationService> mediation);

    // The format's records and lines.
    virtual void PreLoad() = 0;
    virtual void ReportLoad() = 0;
    virtual void ReportLoaded(const Platform::AdInfo& info) = 0;
    virtual void ReportFailed(const Platform::AdErrorInfo& error, int64_t startTimeMs) = 0;
    virtual void ReportClick(const Platform::AdInfo& info) = 0;
    virtual void ReportPaidAndImpression(const Platform::AdInfo& info) = 0;
    virtual void ReportClose() = 0;
    virtual void ReportReward(const Platform::AdInfo& /*info*/, const Platform::AdReward& /*reward*/) {}
    virtual void LogLoadSkipped() {}
    virtual void LogLoadStart() {}
    virtual void LogLoadEnd() {}
    virtual std::string LoadedLine() const = 0;
    virtual std::string LoadFailedLine(const Platform::AdErrorInfo& error) const = 0;
    virtual std::string DisplayFailedLine(const Platform::AdErrorInfo& error) const = 0;
    virtual std::string ShowLine() const = 0;
    virtual std::string CloseLine(const std::string& callbackUnitId) const = 0;
    virtual std::string CreativeIdLine(const std::string& creativeId) const = 0;

    static constexpr const char* tag = "[Ads][Max]";
    MaxAmazonPreLoader& preLoader;
    IAdEventObserver& observer;
    const Platform::EAdFormat format;
    const std::string maxAdUnitId;
    // Unix milliseconds (UTC).
    int64_t adStartLoadTime = 0;
    int64_t adStartDisplayTime = 0;
    std::string adPlacement;
    bool isAdLoading = false;
    int32_t retryCount = 0;

private:
    void OnLoaded(const Platform::AdInfo& info);
    void OnLoadFailed(const Platform::AdErrorInfo& error);
    void OnDisplayFailed(const Platform::AdErrorInfo& error);
    void OnHidden(const std::string& callbackUnitId);
    void StartReload();

    std::shared_ptr<Platform::IMediationService> _mediation;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    MainThreadRelay _relay;
};
} // namespace Vorn::Ads::Max

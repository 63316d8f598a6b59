#pragma once

#include "Engine/Core/Rect.h"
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

// The one banner unit: made at the bottom centre on its first load, shown and hidden for the
// game's placements, refreshed by the mediation service while shown; it counts loads and
// failures between a show and the next hide and reports one impression per show. No reloads of
// its own. Main thread only: the service's callbacks are relayed there.
class MaxBannerLoader
{
public:
    static constexpr const char* tag = "[Ads][Max]";

    MaxBannerLoader(std::string unitId, float width, const std::string& colorHex,
                    MaxAmazonPreLoader& preLoader, IAdEventObserver& observer,
                    std::shared_ptr<Platform::IMediationService> mediation);
    ~MaxBannerLoader();
    MaxBannerLoader(const MaxBannerLoader&) = delete;
    MaxBannerLoader& operator=(const MaxBannerLoader&) = delete;

    void Load();
    void Show(const std::string& placement);
    void Hide();
    // The ad-free switch: the banner is destroyed.
    void Disable();
    Engine::Rect GetBannerLayout();
    bool IsBannerVisible() const { return isBannerVisible; }
    // Sets the flag and switches auto refresh to match.
    void SetIsBannerVisible(bool visible);
    void SetAutoRefresh(bool on);
    // True loads, false disables.
    void SetEnabled(bool enabled);

    int32_t LoadedTimes() const { return loadedTimes; }
    int32_t FailedTimes() const { return failedTimes; }
    Platform::AdColor BackColor() const { return backColor; }

    // "#RRGGBB" or "#RRGGBBAA" as fractions; (0, 0, 0, 0) for anything else.
    static Platform::AdColor ParseColor(const std::string& colorHex);

private:
    void CreateBannerIfNotExists();
    void OnLoaded(const std::string& unitId, const Platform::AdInfo& info);
    void OnLoadFailed(const std::string& unitId, const Platform::AdErrorInfo& error);
    void OnClicked(const std::string& unitId, const Platform::AdInfo& info);
    void OnRevenuePaid(const std::string& unitId, const Platform::AdInfo& info);

    Platform::AdColor backColor;
    float width = 0.0f;
    MaxAmazonPreLoader& preLoader;
    IAdEventObserver& observer;
    std::string maxAdUnitId;
    bool isBannerVisible = false;
    bool hasBannerCreated = false;
    int32_t loadedTimes = 0;
    int32_t failedTimes = 0;
    // Unix milliseconds (UTC).
    int64_t adStartLoadTime = 0;
    std::string adPlacement;
    bool shouldReportImpEvent = false;

    std::shared_ptr<Platform::IMediationService> _mediation;
    MainThreadRelay _relay;
};
} // namespace Vorn::Ads::Max

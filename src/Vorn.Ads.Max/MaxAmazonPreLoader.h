#pragma once

#include "Platform/Ads/AdTypes.h"
#include "Vorn.Ads.Max/MainThreadRelay.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Platform
{
class IBidNetwork;
class IAppInfoNetwork;
class IBidRequest;
class IMediationService;
} // namespace Platform

namespace Vorn::Ads::Max
{
struct AdSize
{
    int32_t width = 0;
    int32_t height = 0;
};

// The first pre-bidding network: before each load of a format the loader asks it for a bid,
// whose answer (or error) goes to the format's mediation unit as a local extra parameter.
// After a format's first winning bid it is not asked again while that bid lasts; an expired
// bid is taken off the unit and the format asked again.
class MaxAmazonPreLoader
{
public:
    static constexpr AdSize BannerSize{320, 50};
    static constexpr AdSize VideoSize{320, 480};

    MaxAmazonPreLoader(const std::string& appId, const std::string& bannerSlotId,
                       const std::string& interstitialSlotId, const std::string& rewardedSlotId, bool isDebug,
                       const std::string& bannerUnitId, const std::string& interstitialUnitId,
                       const std::string& rewardedUnitId, std::shared_ptr<Platform::IBidNetwork> network,
                       std::shared_ptr<Platform::IMediationService> mediation);
    ~MaxAmazonPreLoader();

    bool IsAvailable() const { return true; }
    void PreLoadBanner();
    void PreLoadInterstitial();
    void PreLoadRewarded();

private:
    struct FormatBid
    {
        Platform::EAdFormat format;
        std::string slotId;
        std::string unitId;
        AdSize size;
        const char* startLine;
        const char* successLine;
        const char* failureLine;
        std::shared_ptr<Platform::IBidRequest> request = nullptr;
        bool success = false;
        double expiresAt = 0.0;
    };

    void PreLoad(FormatBid& bid);
    void OnBid(FormatBid& bid, const Platform::BidResponse& response);
    void OnBidFailed(FormatBid& bid, const Platform::BidError& error);

    std::shared_ptr<Platform::IBidNetwork> _network;
    std::shared_ptr<Platform::IMediationService> _mediation;
    FormatBid _banner;
    FormatBid _interstitial;
    FormatBid _rewarded;
    MainThreadRelay _relay;
};

// The second pre-bidding network: told the app's store page, nothing more.
class MaxPubmaticPreLoader
{
public:
    MaxPubmaticPreLoader(const std::string& storeUrl,
                         const std::shared_ptr<Platform::IAppInfoNetwork>& network);
};
} // namespace Vorn::Ads::Max

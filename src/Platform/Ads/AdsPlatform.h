#pragma once

#include "Platform/Ads/IBidNetwork.h"
#include "Platform/Ads/IMediationService.h"

#include <memory>

namespace Platform
{
// The process's ad services: the simulated network of the desktop (settings from the data
// folder, drawn by the test ad screen) unless a test or a platform build sets another.
class AdsPlatform
{
public:
    static std::shared_ptr<IMediationService> Mediation();
    static void SetMediation(std::shared_ptr<IMediationService> service);
    static std::shared_ptr<IBidNetwork> BidNetwork();
    static void SetBidNetwork(std::shared_ptr<IBidNetwork> network);
    static std::shared_ptr<IAppInfoNetwork> AppInfoNetwork();
    static void SetAppInfoNetwork(std::shared_ptr<IAppInfoNetwork> network);
    // The mediation's adaptive banner height for the full screen width, in screen pixels.
    static float AdaptiveBannerHeightPixels();
    // Drops all three; the next use makes the defaults again.
    static void Reset();
};
} // namespace Platform

#pragma once

#include <functional>
#include <string>

namespace Vorn
{
// What the facade's ad calls reach: the started ad service. Until one is installed every ad
// call answers "not ready": nothing shows and no callback runs.
class IAdCalls
{
public:
    virtual ~IAdCalls() = default;

    virtual bool IsInterstitialReady() = 0;
    virtual bool IsRewardedReady() = 0;
    // onDismissed runs when the ad closes.
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> onDismissed) = 0;
    // onRewarded runs when the reward is granted, onClose when the ad closes.
    virtual void ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                              std::function<void()> onClose) = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
};
} // namespace Vorn

#pragma once

#include "GameData/AD/InterstitialConfig.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace VornFramework::AD
{
// Whether an interstitial may show at a level boundary, and showing it: a level threshold and
// two cooldowns from the remote rule "app_interstitial", parsed once per run. The first check
// after launch that finds an ad ready always says no. State lives for one run; main thread only.
class LevelInterstitialUtil
{
public:
    static constexpr const char* LOG_TAG = "LevelInterstitialUtil";
    static constexpr const char* InterstitialRemoteKey = "app_interstitial";

    // The cached rule, parsed from the remote text on first use; nullopt when that text is no
    // valid rule (logged once per read).
    static std::optional<InterstitialConfig> GetInterstitialConfig();
    // The cached rule, or the built-in one (then cached) when there is none.
    static const InterstitialConfig& ConfigOrDefault();

    static bool CheckCanPlayInterstitial();
    // Shows through the facade; callBack runs after the ad is dismissed (never when none shows).
    static void ShowInterstitialAD(const std::string& category, std::function<void()> callBack);
    // A rewarded ad granted its reward now.
    static void UpdateRewardADTime();

    // A fresh run: no stamps, the first check still to come, nothing cached.
    static void Reset();
};
} // namespace VornFramework::AD

#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace VornFramework::AD
{
// The interstitial pacing rule of the remote key "app_interstitial". Keys a remote value leaves
// out read as 0 or false; CreateDefaultConfig gives the built-in rule.
struct InterstitialConfig
{
    // Interstitials only for a player above this level.
    int32_t level = 0;
    // Seconds since the last paced interstitial was dismissed.
    int32_t inter_cold = 0;
    // Seconds since the last rewarded ad granted its reward.
    int32_t reward_cold = 0;
    bool can_replace_reward = false;
    // Seconds before the ad-loading view offers its cancel button and the fallback interstitial.
    int32_t cancel_btn_delay = 0;

    static InterstitialConfig CreateDefaultConfig();
    std::string ToString() const;
};

void to_json(nlohmann::ordered_json& json, const InterstitialConfig& config);
void from_json(const nlohmann::ordered_json& json, InterstitialConfig& config);
} // namespace VornFramework::AD

/*
 * Makes the built-in interstitial rule and converts a rule to text and to and from ordered JSON.
 * Reading clears the target before it takes over the keys, so a rule read from JSON holds nothing
 * of the target's earlier content.
 */
#include "GameData/AD/InterstitialConfig.h"

#include "GameData/Internal/JsonFields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace VornFramework::AD
{
InterstitialConfig InterstitialConfig::CreateDefaultConfig()
{
    // The same five values stand as JSON text in kAppInterstitialDefault of FirebaseUtil.cpp;
    // change both together so that the two defaults agree.
    InterstitialConfig config;
    config.level = 5;
    config.inter_cold = 60;
    config.reward_cold = 60;
    config.can_replace_reward = true;
    config.cancel_btn_delay = 5;
    return config;
}

std::string InterstitialConfig::ToString() const
{
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "level", level, "inter_cold", inter_cold,
                       "reward_cold", reward_cold, "can_replace_reward", can_replace_reward);
}

void to_json(nlohmann::ordered_json& json, const InterstitialConfig& config)
{
    json = nlohmann::ordered_json{{"level", config.level},
                                  {"inter_cold", config.inter_cold},
                                  {"reward_cold", config.reward_cold},
                                  {"can_replace_reward", config.can_replace_reward},
                                  {"cancel_btn_delay", config.cancel_btn_delay}};
}

void from_json(const nlohmann::ordered_json& json, InterstitialConfig& config)
{
    const auto& object = Internal::RequireObject(json);
    // Without this, a key left out would keep the caller's old value. With it, {"level":8} gives
    // level 8 and both cooldowns 0, not the 60 of CreateDefaultConfig.
    config = InterstitialConfig{};
    Internal::ReadField(object, "level", config.level);
    Internal::ReadField(object, "inter_cold", config.inter_cold);
    Internal::ReadField(object, "reward_cold", config.reward_cold);
    Internal::ReadField(object, "can_replace_reward", config.can_replace_reward);
    Internal::ReadField(object, "cancel_btn_delay", config.cancel_btn_delay);
}
} // namespace VornFramework::AD

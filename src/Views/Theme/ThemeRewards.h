#pragma once

#include "Views/Reward/RewardThemes.h"

// The reward screens' answers about themes, from the theme manager.
class ThemeRewards final : public IRewardThemes
{
public:
    std::optional<RewardItem> GetThemeReward(int32_t level) override;
    bool UnlockThemeReward(int32_t themeItemID) override;
    bool ShowThemeReward(int32_t themeItemID, Engine::Vector3 startPos, float startScale,
                         std::function<void()> onShown, std::function<void()> onClosed) override;
};

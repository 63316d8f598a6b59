#pragma once

#include "Engine/Core/Vector3.h"
#include "GameData/Reward/RewardItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// What the reward screens ask of the board themes, which sit above them: the theme a level chest
// adds, the unlock of a theme won, and its own popup. Every answer here is "no theme"; the theme
// manager installs its own answers at start-up.
class IRewardThemes
{
public:
    virtual ~IRewardThemes() = default;

    // The theme reward the level chest of this level adds, if any.
    virtual std::optional<RewardItem> GetThemeReward(int32_t /*level*/) { return std::nullopt; }
    // Unlocks the theme of a reward item id. True when its popup may open now (the theme is
    // packaged or its bundle is already here); false also for an id without a theme.
    virtual bool UnlockThemeReward(int32_t /*themeItemID*/) { return false; }
    // Opens the theme's popup flying from startPos at startScale; onShown once it is on screen,
    // onClosed when it closes. False (neither runs) when it cannot open.
    virtual bool ShowThemeReward(int32_t /*themeItemID*/, Engine::Vector3 /*startPos*/, float /*startScale*/,
                                 std::function<void()> /*onShown*/, std::function<void()> /*onClosed*/)
    {
        return false;
    }
};

class RewardThemes
{
public:
    static IRewardThemes& Get();
    // Null goes back to the "no theme" answers.
    static void Set(std::unique_ptr<IRewardThemes> themes);
    // The theme manager's answers (start-up).
    static void InstallThemeManager();
};

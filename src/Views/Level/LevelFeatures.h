#pragma once

#include "TileGamePlay/DiaHuntItemType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TileGamePlay
{
// What the level flow asks of the live features that sit above the screens: the win-streak
// event, the collection event, the board themes and the banner. Every answer here is "closed";
// a feature module installs its own answers when it exists.
class ILevelFeatures
{
public:
    virtual ~ILevelFeatures() = default;

    virtual void OnRushLevelStart() {}
    virtual void OnRushLevelEnd(bool /*won*/) {}
    // Appends the streak reset when leaving would break a running streak.
    virtual bool CheckShowQuitWarning(std::vector<std::function<void()>>& /*quitActions*/) { return false; }
    virtual std::vector<DiaHuntItemType> LevelHuntTypes(int32_t /*level*/) { return {}; }
    virtual void PlayThemeVideo() {}
    // The applied theme's music clip, or empty.
    virtual std::string ThemeMusicName() { return {}; }
    virtual void ShowBanner(const std::string& placement);
    virtual void HideBanner();
};

class LevelFeatures
{
public:
    static ILevelFeatures& Get();
    // Null goes back to the closed answers.
    static void Set(std::unique_ptr<ILevelFeatures> features);
};
} // namespace TileGamePlay

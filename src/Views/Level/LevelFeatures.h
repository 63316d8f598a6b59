#pragma once

#include <memory>
#include <string>

namespace TileGamePlay
{
// What the level flow asks of the features that sit above the screens: the banner (the two timed
// events answer through LevelRushEvent and DiaHuntEvent, the board themes through ThemeManager).
// The banner goes to the SDK; a feature module may install its own answers.
class ILevelFeatures
{
public:
    virtual ~ILevelFeatures() = default;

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

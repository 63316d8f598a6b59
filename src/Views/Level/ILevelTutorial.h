#pragma once

namespace TileGamePlay
{
// What the level screen and the level flow ask of a level's tutorial.
class ILevelTutorial
{
public:
    virtual ~ILevelTutorial() = default;
    // Runs the tutorial's next step (the first one when the level slides in).
    virtual void PlayNextAction() = 0;
    virtual bool IsFinish() const = 0;
    // The first level's skip button; other tutorials ignore it.
    virtual bool IsFirstLevelTutorial() const { return false; }
    virtual void SkipTutorial() {}
};
} // namespace TileGamePlay

/*
 * Holds the current theme answers, never null; Set destroys the previous object, so don't keep a
 * reference from Get across it.
 */
#include "Views/Reward/RewardThemes.h"

namespace
{
std::unique_ptr<IRewardThemes>& Installed()
{
    static std::unique_ptr<IRewardThemes> themes = std::make_unique<IRewardThemes>();
    return themes;
}
} // namespace

IRewardThemes& RewardThemes::Get()
{
    return *Installed();
}

void RewardThemes::Set(std::unique_ptr<IRewardThemes> themes)
{
    Installed() = themes ? std::move(themes) : std::make_unique<IRewardThemes>();
}

#include "Views/Reward/RewardThemes.h"
#include "Views/Theme/ThemeAsset.h"
#include "Views/Theme/ThemeManager.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <algorithm>

namespace
{
// The reward screens' questions answered by the theme manager.
class ThemeManagerRewards : public IRewardThemes
{
public:
    std::optional<RewardItem> GetThemeReward(int32_t level) override
    {
        return ThemeManager::Instance().GetThemeReward(level);
    }

    bool UnlockThemeReward(int32_t themeItemID) override
    {
        ThemeManager& themes = ThemeManager::Instance();
        ThemeAsset* asset = themes.GetThemeAsset(themeItemID);
        if (asset == nullptr)
        {
            Vorn::Log::W(ThemeManager::TAG, "reward theme {0} is not in the catalogue: not unlocked",
                         themeItemID);
            return false;
        }
        if (!themes.UnLockTheme(asset->id, true))
            return false;
        // A theme still to download stays unlocked without its popup.
        const auto& packaged = ThemeManager::PackageThemes;
        return std::find(packaged.begin(), packaged.end(), asset->id) != packaged.end() ||
               themes.IsThemeDownload(asset->id);
    }

    bool ShowThemeReward(int32_t themeItemID, Engine::Vector3, float, std::function<void()>,
                         std::function<void()>) override
    {
        // The theme's own reward popup is not built yet: the theme is the player's all the same.
        Vorn::Log::W(ThemeManager::TAG, "no theme reward popup for theme {0}", themeItemID);
        return false;
    }
};
} // namespace

void RewardThemes::InstallThemeManager()
{
    Set(std::make_unique<ThemeManagerRewards>());
}

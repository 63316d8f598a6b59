/*
 * Answers the reward screens' theme questions by passing them to ThemeManager, and opens the
 * reward pop-up through the view manager.
 */
#include "Views/Theme/ThemeRewards.h"

#include "Views/Theme/ThemeAsset.h"
#include "Views/Theme/ThemeManager.h"
#include "Views/Theme/ThemeRewardView.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/GuardedCall.h"
#include "VornFramework/UIModule/GameViewMgr.h"

void RewardThemes::InstallThemeManager()
{
    Set(std::make_unique<ThemeRewards>());
}

std::optional<RewardItem> ThemeRewards::GetThemeReward(int32_t level)
{
    return ThemeManager::Instance().GetThemeReward(level);
}

// False does not mean locked: it is returned for an unknown theme, for an unlock that could not be
// written, and for a theme that was unlocked but still needs its download. True means the popup
// can follow.
bool ThemeRewards::UnlockThemeReward(int32_t themeItemID)
{
    ThemeAsset* theme = ThemeManager::Instance().GetThemeAsset(themeItemID);
    if (theme == nullptr)
    {
        Vorn::Log::W(ThemeManager::TAG, "reward theme {0} is not in the catalogue: not unlocked",
                     themeItemID);
        return false;
    }
    if (!ThemeManager::Instance().UnLockTheme(themeItemID, true))
        return false;
    // A theme still to download stays unlocked without its popup.
    return !theme->NeedsDownload();
}

// True means the view was requested; onShown and onClosed report what happens later. On false
// neither is called. The single startScale serves all three axes, so 0.4 becomes {0.4, 0.4, 0.4}.
bool ThemeRewards::ShowThemeReward(int32_t themeItemID, Engine::Vector3 startPos, float startScale,
                                   std::function<void()> onShown, std::function<void()> onClosed)
{
    ThemeAsset* theme = ThemeManager::Instance().GetThemeAsset(themeItemID);
    auto* views = VornFramework::UIModule::GameViewMgr::Instance();
    if (theme == nullptr || views == nullptr)
        return false;
    auto data = std::make_shared<ThemeRewardViewData>();
    data->StartPos = startPos;
    data->StartScale = {startScale, startScale, startScale};
    data->ThemeAsset = theme;
    views->ShowView<ThemeRewardView>(
        std::function<void(ThemeRewardView*)>([onShown](ThemeRewardView*) { Vorn::GuardedCall(onShown); }),
        [onClosed] { Vorn::GuardedCall(onClosed); }, data);
    return true;
}

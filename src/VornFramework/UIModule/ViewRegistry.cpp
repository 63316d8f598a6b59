/*
 * Holds the table that maps a view's class name to its asset key and pre-cache flag. Lookups and
 * replacements all go through one function-local vector, which starts as the game's own list and
 * can be swapped and restored at run time.
 */
#include "VornFramework/UIModule/ViewRegistry.h"

#include "VornFramework/Define/GameDefine.h"

#include <algorithm>
#include <string>

namespace VornFramework::UIModule
{
namespace
{
// The asset bundle fields keep their defaults, since these views are loaded by key. The key is
// copied into the entry, so it need not outlive the call.
ViewAttribute Entry(std::string viewType, std::string_view key, bool isPreCache)
{
    ViewAttribute attribute;
    attribute.ViewType = std::move(viewType);
    attribute.ViewAssetType = EViewAssetType::Addressables;
    attribute.ViewAssetKey = std::string(key);
    attribute.IsPreCache = isPreCache;
    return attribute;
}

// All 29 views; every one comes from the asset catalogue. Eleven are pre-instantiated.
std::vector<ViewAttribute> GameViews()
{
    // A new view needs a line here with its full dotted class name; its position also sets its
    // turn in pre-caching.
    return {
        Entry("LevelView", GameDefine::View_Level, true),
        Entry("LevelBackgroundView", GameDefine::View_LevelBackground, false),
        Entry("MainView", GameDefine::View_Main, true),
        Entry("SettingView", GameDefine::View_Setting, true),
        Entry("ChestProgressView", GameDefine::View_ChestProgress, true),
        Entry("ChestDetailView", GameDefine::View_ChestDetail, false),
        Entry("LevelPauseView", GameDefine::View_LevelPause, true),
        Entry("LevelQuitView", GameDefine::View_LevelQuit, true),
        Entry("RateView", GameDefine::View_Rate, false),
        Entry("RewardView", GameDefine::View_Reward, true),
        Entry("LevelEndView", GameDefine::View_LevelEnd, true),
        Entry("VornFramework.AD.ADLoadingView", GameDefine::View_ADLoading, true),
        Entry("IAPLoadingView", GameDefine::View_IAPLoadingView, false),
        Entry("TipView", GameDefine::View_Tip, false),
        Entry("CurtainView", GameDefine::View_Curtain, true),
        Entry("StarLabelView", GameDefine::View_StarLabel, true),
        Entry("StoreView", GameDefine::View_Store, false),
        Entry("IAPRewardView", GameDefine::View_IAPReward, false),
        Entry("PlayGuideView", GameDefine::View_PlayGuide, false),
        Entry("TutorialConfirmView", GameDefine::View_TutorialConfirm, false),
        Entry("TutorialTipView", GameDefine::View_TutorialTip, false),
        Entry("LevelRushView", GameDefine::View_LevelRush, false),
        Entry("DiaHuntView", GameDefine::View_DiaHunt, false),
        Entry("MessageView", GameDefine::View_Message, false),
        Entry("ThemeTipView", GameDefine::View_ThemeTip, false),
        Entry("ThemeView", GameDefine::View_Theme, false),
        Entry("ThemeRewardView", GameDefine::View_ThemeReward, false),
        Entry("LoadingView", GameDefine::View_Loading, false),
        Entry("RocketGuideView", GameDefine::View_RocketGuide, false),
    };
}

// Built on the first call, so code that runs during static initialisation can already use it.
std::vector<ViewAttribute>& Table()
{
    static std::vector<ViewAttribute> table = GameViews();
    return table;
}
} // namespace

const std::vector<ViewAttribute>& ViewRegistry::Views()
{
    return Table();
}

// Exact match on the full name: "ADLoadingView" gives null, "VornFramework.AD.ADLoadingView" is
// found. With duplicate names the first entry wins. The pointer leads into the table and dangles
// after SetViews or Reset.
const ViewAttribute* ViewRegistry::Find(std::string_view viewType)
{
    const auto& table = Table();
    auto it = std::find_if(table.begin(), table.end(),
                           [&](const ViewAttribute& a) { return a.ViewType == viewType; });
    return it == table.end() ? nullptr : &*it;
}

// Replaces the contents, not the vector: a reference from Views stays valid and shows the new
// entries, while iterators and entry pointers taken earlier do not survive.
void ViewRegistry::SetViews(std::vector<ViewAttribute> views)
{
    Table() = std::move(views);
}

void ViewRegistry::Reset()
{
    // Builds the list afresh, so nothing set through SetViews remains.
    Table() = GameViews();
}
} // namespace VornFramework::UIModule

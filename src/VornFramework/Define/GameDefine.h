/*
 * Gathers the ids, amounts and string keys of the game as compile-time constants, with one random
 * generator and one id test beside them. The constants carry no state, so they can be read at any
 * moment, even while other statics are being initialised. GameRandom is the one member with state,
 * and its draws depend on what was drawn before. The string_view values point at literals, which
 * live for the whole run, so a view can be kept without copying its text.
 */
#pragma once

#include "Vorn.Runtime/Utils/Random.h"

#include <cstdint>
#include <string_view>

// The game's fixed vocabulary: item ids, the new player's stock, booster prices, scene indexes,
// view asset keys, clip and pool names, and the one shared random generator.
class GameDefine
{
public:
    // Item ids of rewards and reward strings.
    static constexpr int32_t ItemCoin = 90001;
    static constexpr int32_t ItemStar = 90002;
    // The ids 90003 to 90005 are also what EventPropUse carries when a booster is used, so
    // listeners compare against the same numbers as the rewards do.
    static constexpr int32_t ItemRefill = 90003;
    static constexpr int32_t ItemShuffle = 90004;
    static constexpr int32_t ItemHint = 90005;
    // Lower bound of IsDiaHuntItemID. The ids from here to ItemDiaHuntFeather form an unbroken
    // run, and that test looks only at the two ends.
    static constexpr int32_t ItemDiaHuntDiamond = 90101;
    static constexpr int32_t ItemDiaHuntCrown = 90102;
    static constexpr int32_t ItemDiaHuntKey = 90103;
    static constexpr int32_t ItemDiaHuntClover = 90104;
    static constexpr int32_t ItemDiaHuntStone = 90105;
    // Upper bound of IsDiaHuntItemID: an id added after 90106 is not recognised until the test
    // names it as the new end.
    static constexpr int32_t ItemDiaHuntFeather = 90106;

    // New player's stock and booster prices (coins).
    static constexpr int32_t Player_Default_Coin = 100;
    // This and the next two are numbers of boosters, not coins.
    static constexpr int32_t Player_Default_PropRefill = 2;
    static constexpr int32_t Player_Default_PropShuffle = 2;
    static constexpr int32_t Player_Default_PropHint = 2;
    // One booster of each kind costs 20 + 25 + 30 = 75 coins, which leaves 25 of the 100 a new
    // player starts with.
    static constexpr int32_t Price_PropRefill = 20;
    static constexpr int32_t Price_PropShuffle = 25;
    static constexpr int32_t Price_PropHint = 30;

    // Reward number animations, seconds: the roll-up to a multiplied count, one scale pulse.
    static constexpr float NumMulTime = 2.5f;
    static constexpr float NumScaleTime = 0.3f;

    // Scenes are identified by number, unlike views, clips and pools, which go by text.
    static constexpr int32_t Scene_Loading = 0;
    static constexpr int32_t Scene_Game = 1;

    // View asset keys, equal to the keys of the view registry.
    static constexpr std::string_view View_Level = "Views/Level/LevelView";
    // This key and the one above have the extra Level/ folder. The other level views, such as
    // LevelPause and LevelEnd, sit directly under Views/, so a key cannot be worked out from the
    // constant's name.
    static constexpr std::string_view View_LevelBackground = "Views/Level/LevelBackgroundView";
    static constexpr std::string_view View_Main = "Views/MainView";
    static constexpr std::string_view View_Setting = "Views/SettingView";
    static constexpr std::string_view View_ChestProgress = "Views/ChestProgressView";
    static constexpr std::string_view View_ChestDetail = "Views/ChestDetailView";
    static constexpr std::string_view View_LevelPause = "Views/LevelPauseView";
    static constexpr std::string_view View_LevelQuit = "Views/LevelQuitView";
    static constexpr std::string_view View_Rate = "Views/RateView";
    static constexpr std::string_view View_Reward = "Views/RewardView";
    static constexpr std::string_view View_LevelEnd = "Views/LevelEndView";
    static constexpr std::string_view View_ADLoading = "Views/ADLoadingView";
    // The constant itself ends in View here, unlike its neighbours; the key follows the usual
    // pattern.
    static constexpr std::string_view View_IAPLoadingView = "Views/IAPLoadingView";
    static constexpr std::string_view View_Tip = "Views/TipView";
    static constexpr std::string_view View_Curtain = "Views/CurtainView";
    static constexpr std::string_view View_StarLabel = "Views/StarLabelView";
    static constexpr std::string_view View_Store = "Views/StoreView";
    static constexpr std::string_view View_IAPReward = "Views/IAPRewardView";
    static constexpr std::string_view View_PlayGuide = "Views/PlayGuideView";
    static constexpr std::string_view View_TutorialConfirm = "Views/TutorialConfirmView";
    static constexpr std::string_view View_TutorialTip = "Views/TutorialTipView";
    static constexpr std::string_view View_LevelRush = "Views/LevelRushView";
    static constexpr std::string_view View_DiaHunt = "Views/DiaHuntView";
    static constexpr std::string_view View_Message = "Views/MessageView";
    static constexpr std::string_view View_ThemeTip = "Views/ThemeTipView";
    static constexpr std::string_view View_Theme = "Views/ThemeView";
    static constexpr std::string_view View_ThemeReward = "Views/ThemeRewardView";
    static constexpr std::string_view View_Loading = "Views/LoadingView";
    static constexpr std::string_view View_RocketGuide = "Views/RocketGuideView";

    // Clip names are bare lower-case words with no folder in front, unlike the view keys.
    static constexpr std::string_view Music_Main = "main";

    static constexpr std::string_view Sound_BtnClick = "button";
    static constexpr std::string_view Sound_ChangeTile = "change_tile";
    static constexpr std::string_view Sound_Connect = "connect";
    static constexpr std::string_view Sound_Hint = "hint";
    static constexpr std::string_view Sound_Invalid = "invalid";
    static constexpr std::string_view Sound_LevelSuccess = "level_success";
    static constexpr std::string_view Sound_Shuffle = "shuffle";
    static constexpr std::string_view Sound_SelectTile = "select_tile";
    static constexpr std::string_view Sound_DiamondHunt_Open = "diamond_hunt_open";
    static constexpr std::string_view Sound_Rocket_Fly = "rocket_fly";
    static constexpr std::string_view Sound_Rocket_Blast = "rocket_blast";

    // Object pools and the templates pooled in them.
    static constexpr std::string_view Pool_Block = "Block";
    static constexpr std::string_view PoolItem_BlockView = "BlockView";
    static constexpr std::string_view Pool_Tile = "Tile";
    static constexpr std::string_view PoolItem_TileView = "TileView";
    // The Tile group lists three templates under one pool name, so the pool's name alone does not
    // tell which template is meant.
    static constexpr std::string_view PoolItem_TileRocketView = "TileView_Rocket";
    static constexpr std::string_view PoolItem_TileDiamondView = "TileView_DiaHunt";
    static constexpr std::string_view Pool_Star = "Star";
    // Pool and template share the same text here, as they do for Line, LineNumber and Node. They
    // are still two different names, so use the constant that fits the role.
    static constexpr std::string_view PoolItem_Star = "Star";
    static constexpr std::string_view Pool_Line = "Line";
    static constexpr std::string_view PoolItem_Line = "Line";
    static constexpr std::string_view Pool_LineNumber = "LineNumber";
    static constexpr std::string_view PoolItem_LineNumber = "LineNumber";
    static constexpr std::string_view Pool_Node = "Node";
    static constexpr std::string_view PoolItem_Node = "Node";
    static constexpr std::string_view Pool_Tutorial = "Tutorial";
    static constexpr std::string_view PoolItem_ErrorLine = "ErrorLine";
    // The words stand in another order in the text than in the constant, so a search for
    // ErrorLineNumber does not find the template's name.
    static constexpr std::string_view PoolItem_ErrorLineNumber = "LineErrorNumber";
    static constexpr std::string_view PoolItem_ErrorX = "ErrorX";
    static constexpr std::string_view Pool_Reward = "Reward";
    static constexpr std::string_view PoolItem_ItemView = "ItemView";
    static constexpr std::string_view Pool_SpecialTile = "SpecialTile";
    static constexpr std::string_view PoolItem_ButterFly = "ButterFly";
    // The one pool whose text ends in Pool; plain "Rocket" is the template's name.
    static constexpr std::string_view Pool_Rocket = "RocketPool";
    static constexpr std::string_view PoolItem_Rocket = "Rocket";

    // The one generator behind the game's random list picks, made at first use and seeded with
    // TimeUtil::GetCurrentTimeStamp (so two launches in the same second draw alike). Main thread.
    static Vorn::Random& GameRandom();

    // Range test with both ends included: 90101 and 90106 pass, 90005 and 90107 do not. It relies
    // on the ids having no gap and no foreign id between them.
    static constexpr bool IsDiaHuntItemID(int32_t itemID)
    {
        return itemID >= ItemDiaHuntDiamond && itemID <= ItemDiaHuntFeather;
    }
};

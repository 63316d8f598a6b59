/*
 * Starts the player's level, with an interstitial in front of it when one is due. Play either
 * calls StartNow directly or gives it to the ad call as a continuation, so config and player
 * record are looked up when the level starts and not carried across the ad.
 */
#include "Views/Common/PlayerLevelStart.h"

#include "GameData/AD/LevelInterstitialUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "GameData/StorageConfig/MainLevelConfig.h"
#include "GameServices/AppAnalyticsEnums.h"
#include "Vorn.Runtime/Log/Log.h"

#include <memory>

namespace
{
void StartNow(const std::function<void()>& transitionInCallBack)
{
    auto config = VornFramework::MainLevelConfig::Instance();
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    if (!config || !player)
    {
        // On this path transitionInCallBack is not run.
        Vorn::Log::E("Level", "no level file or player record, the level cannot start");
        return;
    }
    config->PlayLevel(player->Level(), transitionInCallBack);
}
} // namespace

void PlayerLevelStart::Play(std::function<void()> transitionInCallBack)
{
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    // Without a player record the pacing check alone decides, and StartNow logs the missing
    // record.
    if ((player && player->NoAD()) || !VornFramework::AD::LevelInterstitialUtil::CheckCanPlayInterstitial())
    {
        StartNow(transitionInCallBack);
        return;
    }
    VornFramework::AD::LevelInterstitialUtil::ShowInterstitialAD(
        VornFramework::ToString(VornFramework::EIadsCategory::level_new),
        [callBack = std::move(transitionInCallBack)] { StartNow(callBack); });
}

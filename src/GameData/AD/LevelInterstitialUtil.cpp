/*
 * Decides whether an interstitial may show now and records the times that decision depends on. One
 * PacingState, reached through State(), holds two time stamps, the first-check flag and the cached
 * rule. ShowInterstitialAD and UpdateRewardADTime write the stamps, and CheckCanPlayInterstitial
 * compares them with the current time. ShowInterstitialAD does not run the check itself, so the
 * caller has to ask first.
 */
#include "GameData/AD/LevelInterstitialUtil.h"

#include "GameData/Cloud/FirebaseUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/UIModule/Internal/GuardedCall.h"
#include "VornFramework/Utils/TimeUtil.h"
#include "VornSDK/VornSDK.h"

namespace VornFramework::AD
{
namespace
{
struct PacingState
{
    // With 0 for no stamp yet, the time passed since it counts from the epoch, so an ordinary
    // cooldown is already over.
    int64_t rewardADTime = 0;
    int64_t interstitialADTime = 0;
    bool startGame = true;
    std::optional<InterstitialConfig> config;
};

PacingState& State()
{
    static PacingState state;
    return state;
}

bool Refuse(const char* reason)
{
    Vorn::Log::W(LevelInterstitialUtil::LOG_TAG, reason);
    return false;
}
} // namespace

std::optional<InterstitialConfig> LevelInterstitialUtil::GetInterstitialConfig()
{
    PacingState& state = State();
    if (!state.config)
    {
        std::string error;
        // A failed parse leaves the cache empty, so the next call reads the remote text again.
        // Once a rule is cached, newer remote text has no effect until Reset.
        state.config = FirebaseUtil::ParseJson<InterstitialConfig>(
            FirebaseUtil::GetRemoteStringValue(InterstitialRemoteKey), error);
        if (!state.config)
            Vorn::Log::W(LOG_TAG, "app_interstitial is no valid rule ({0}); the built-in one holds", error);
    }
    return state.config;
}

// The reference points into the shared state and ends with Reset, so use it at once and do not
// store it.
const InterstitialConfig& LevelInterstitialUtil::ConfigOrDefault()
{
    if (!GetInterstitialConfig())
        State().config = InterstitialConfig::CreateDefaultConfig();
    return *State().config;
}

bool LevelInterstitialUtil::CheckCanPlayInterstitial()
{
    PacingState& state = State();
    const PlayerData* player = GameGlobalData::PlayerData();
    if (player && player->NoAD())
        return Refuse("用户已经去广告,不出现插屏");
    if (!Vorn::VornSDK::IsInterstitialAdReady())
        return Refuse("广告没有准备好，不出现插屏");
    // Sits after the readiness test, so a check that finds no ad does not use up the flag. It
    // comes before the level test, so a new player's check does use it up.
    if (state.startGame)
    {
        state.startGame = false;
        return false;
    }
    const InterstitialConfig& config = ConfigOrDefault();
    // A null player passes the NoAD test above and is refused here. With level 5, a player at 5 is
    // refused and one at 6 goes on.
    if (!player || player->Level() <= config.level)
        return Refuse("玩家处于新手期，不出现插屏");
    const int64_t now = TimeUtil::GetCurrentTimeStamp();
    // With a reward at 1000 and reward_cold 60, the check at 1059 refuses and the one at 1060
    // passes. The interstitial cooldown has the same boundary.
    if (now - state.rewardADTime < config.reward_cold)
        return Refuse("激励视频看完后1分钟内 不出现插屏");
    if (now - state.interstitialADTime >= config.inter_cold)
        return true;
    return Refuse("插屏视频冷却时间还未通过，不出现插屏");
}

void LevelInterstitialUtil::ShowInterstitialAD(const std::string& category, std::function<void()> callBack)
{
    Vorn::VornSDK::ShowInterstitialAd(category,
                                      [callBack = std::move(callBack)]
                                      {
                                          // Stamped before callBack runs, so a check made inside
                                          // callBack already sees the new cooldown.
                                          State().interstitialADTime = TimeUtil::GetCurrentTimeStamp();
                                          if (callBack)
                                              Detail::GuardedCall("ShowInterstitialAD callback", callBack);
                                      });
}

void LevelInterstitialUtil::UpdateRewardADTime()
{
    State().rewardADTime = TimeUtil::GetCurrentTimeStamp();
}

void LevelInterstitialUtil::Reset()
{
    State() = PacingState{};
}
} // namespace VornFramework::AD

/*
 * Decides whether the rating prompt may show and carries out what the player picks in it.
 * IsCanShowRate gathers settings, counters, level and time and leaves the choice to Decide.
 * OnRateViewShown then starts the waiting time, and a fifth star or SendFeedback ends the prompt
 * for good through ShowRateThank. These steps share one RateData, built on first use.
 */
#include "Features/Rate/RateManager.h"

#include "Engine/Storage/PreferenceStore.h"
#include "Features/Rate/RateAnalytics.h"
#include "Features/Rate/RateCheat.h"
#include "Features/Rate/RateMailUtil.h"
#include "GameData/Cloud/FirebaseUtil.h"
#include "GameData/ILConsts.h"
#include "GameData/ILUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "Platform/Web/WebPlatform.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/WallClock.h"
#include "VornFramework/Utils/TimeUtil.h"

#include <fmt/format.h>

// Building the object may count and store today's play day, so even a first read can write. The
// reference holds until ResetForNewRun.
RateData& RateManager::GetRateData()
{
    if (!_data)
        _data = std::make_unique<RateData>(Engine::PreferenceStore::Default(), Vorn::WallClock::NowSeconds());
    return *_data;
}

int32_t RateManager::PlayerLevel() const
{
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    // Without player data the level is 0, which fails Decide's level test for any finish_games
    // above 0.
    return player ? player->Level() : 0;
}

std::optional<RateConfig> RateManager::GetRateConfig() const
{
    if (RateCheat::IsEnableCheatRateConfig)
        return RateCheat::CheatRateConfig;
    std::string error;
    auto config = VornFramework::FirebaseUtil::ParseJson<RateConfig>(
        VornFramework::FirebaseUtil::GetRemoteStringValue(RateRemoteKey), error);
    // An unreadable value switches the prompt off through the empty result; it does not fall back
    // to RateConfig's defaults.
    if (!config)
        Vorn::Log::W(LOG_TAG, "app_rate is no valid rule ({0}); no rating prompt", error);
    return config;
}

bool RateManager::IsCanShowRate()
{
    const RateData& data = GetRateData();
    return Decide(GetRateConfig(), data, PlayerLevel(), Vorn::WallClock::NowSeconds());
}

// The tests run in order and the first failure decides, so at most one refusal is logged. With the
// default settings a player at level 120 with 3 play days passes at once if never prompted before,
// and otherwise once 10 days have passed.
bool RateManager::Decide(const std::optional<RateConfig>& config, const RateData& data, int32_t playerLevel,
                         int64_t now)
{
    if (!config || !config->enable)
        return false;
    if (data.HasFinishRate())
    {
        Vorn::Log::W(LOG_TAG, "已经完成过一次评分，不会再显示评分");
        return false;
    }
    if (playerLevel < config->finish_games)
    {
        Vorn::Log::W(LOG_TAG, "关卡没达到，finish_games[config:{0},user:{1}]", config->finish_games,
                     playerLevel);
        return false;
    }
    if (data.GapDays() < config->gap_days)
    {
        Vorn::Log::W(LOG_TAG, "登录天数没达到，gap_days[config:{0},user:{1}]", config->gap_days,
                     data.GapDays());
        return false;
    }
    if (!data.HasShowRate())
        return true;
    const int32_t passed = data.GetLastPopGapPassDays(now);
    if (passed >= config->last_pop_gap_days)
        return true;
    Vorn::Log::W(LOG_TAG, "间隔天数没达到，last_pop_gap_days[config:{0},user:{1}]", config->last_pop_gap_days,
                 passed);
    return false;
}

void RateManager::ShowRateView()
{
    if (!_showRateView)
        return Vorn::Log::W(LOG_TAG, "No rating prompt view to show");
    _showRateView();
}

void RateManager::OnRateViewShown()
{
    RateData& data = GetRateData();
    data.SetHasShowRate(true);
    data.SetLastPopRateTime(VornFramework::TimeUtil::GetCurrentTimeStamp());
    RateAnalytics::RateImp();
}

bool RateManager::OnStarsChosen(int32_t stars)
{
    // Four stars or fewer store nothing here, so the player can still pick another count; the
    // prompt ends for them in SendFeedback.
    if (stars <= 4)
        return true;
    Platform::WebPlatform::UrlOpener()->OpenURL(StorePageUrl);
    ShowRateThank(stars);
    return false;
}

void RateManager::SendFeedback(int32_t stars, const std::string& typedText)
{
    const std::string subject =
        fmt::format("{0} RateStar:{1}",
                    VornFramework::ILUtil::Translate(VornFramework::ILConsts::RateMailTitleKey()), stars);
    const std::string body = RateMailUtil::BuildFeedbackBody(typedText, RateMailUtil::CurrentFooter());
    if (stars == 5)
        Platform::WebPlatform::UrlOpener()->OpenURL(StorePageUrl);
    RateMailUtil::SendMailByMailApp(SupportEmails, subject, body);
    ShowRateThank(stars);
}

// Shows nothing itself: reports the score and stores the finish, after which Decide refuses in
// later runs too.
void RateManager::ShowRateThank(int32_t stars)
{
    RateAnalytics::RateNow(stars);
    GetRateData().SetHasFinishRate(true);
}

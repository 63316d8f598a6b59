/*
 * Checks the rule that decides whether an interstitial may play before a level. Each table row
 * sets up the player record, an earlier check, an earlier interstitial and an earlier reward,
 * moves the wall clock forward in place of waiting, and then asks CheckCanPlayInterstitial once.
 * The built-in rule needs a level above 5 and 60 s since both the last dismissed interstitial and
 * the last reward. The later tests cover the refusal at launch and a rule that comes from remote
 * config.
 */
#include "GameData/AD/LevelInterstitialUtil.h"

#include "Views/LevelDialogFixture.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigManager.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <optional>

namespace
{
using namespace ViewsTest;
using VornFramework::AD::InterstitialConfig;
using VornFramework::AD::LevelInterstitialUtil;

struct PacingCase
{
    const char* name;
    bool noAd;
    bool ready;
    // Has to be above the threshold, not equal to it: with the built-in 5, level 5 is refused and
    // level 6 passes.
    int32_t level;
    bool firstCheckDone;             // a check with an ad loaded already ran this launch
    std::optional<int> rewardAgo;    // seconds since a rewarded ad granted its reward
    std::optional<int> dismissedAgo; // seconds since a paced interstitial was dismissed
    bool expected;
};

void PrintTo(const PacingCase& c, std::ostream* os)
{
    *os << c.name;
}

class LevelInterstitialPacingTest : public LevelDialogFixture,
                                    public ::testing::WithParamInterface<PacingCase>
{
};

TEST_P(LevelInterstitialPacingTest, AnswersByTheRule)
{
    const PacingCase& c = GetParam();
    Record().SetNoAD(c.noAd);
    Record().SetLevel(c.level);
    // An ad is ready during the whole setup, whatever the row says, so that the first check counts
    // and an interstitial can be shown. The row's own value is set just before the final check.
    ads->interstitialReady = true;
    if (c.firstCheckDone)
    {
        EXPECT_FALSE(LevelInterstitialUtil::CheckCanPlayInterstitial()) << "the first check says no";
    }
    if (c.dismissedAgo)
    {
        LevelInterstitialUtil::ShowInterstitialAD("level_new", nullptr);
        ASSERT_TRUE(ads->onDismissed);
        ads->onDismissed();
        // The clock takes milliseconds: 59 s becomes 59000, one second short of the 60 s pause,
        // and the row expects a refusal.
        Vorn::WallClock::Advance(*c.dismissedAgo * 1000LL);
    }
    else
    {
        // Far from any interstitial of this run.
        Vorn::WallClock::Advance(3600 * 1000LL);
    }
    if (c.rewardAgo)
    {
        // Comes after the interstitial because the clock only moves forward here. A reward 30 s
        // ago thus leaves any interstitial an hour and 30 s back, and only the reward can cause
        // the refusal.
        LevelInterstitialUtil::UpdateRewardADTime();
        Vorn::WallClock::Advance(*c.rewardAgo * 1000LL);
    }
    ads->interstitialReady = c.ready;
    EXPECT_EQ(LevelInterstitialUtil::CheckCanPlayInterstitial(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, LevelInterstitialPacingTest,
    ::testing::Values(PacingCase{"FirstCheckOfTheLaunch", false, true, 10, false, {}, {}, false},
                      PacingCase{"SecondCheck", false, true, 10, true, {}, {}, true},
                      PacingCase{"AdFree", true, true, 10, true, {}, {}, false},
                      PacingCase{"NothingLoaded", false, false, 10, true, {}, {}, false},
                      PacingCase{"LevelAtThreshold", false, true, 5, true, {}, {}, false},
                      PacingCase{"LevelAboveThreshold", false, true, 6, true, {}, {}, true},
                      PacingCase{"Dismissed59sAgo", false, true, 10, true, {}, 59, false},
                      PacingCase{"Dismissed60sAgo", false, true, 10, true, {}, 60, true},
                      PacingCase{"Rewarded30sAgo", false, true, 10, true, 30, {}, false},
                      PacingCase{"Rewarded60sAgo", false, true, 10, true, 60, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelDialogFixture, TheFirstCheckWithNothingLoadedDoesNotUseUpTheLaunchRefusal)
{
    Record().SetLevel(10);
    EXPECT_FALSE(LevelInterstitialUtil::CheckCanPlayInterstitial());
    ads->interstitialReady = true;
    // The check above found nothing loaded, so this one still counts as the first and is refused.
    // The next one passes.
    EXPECT_FALSE(LevelInterstitialUtil::CheckCanPlayInterstitial());
    EXPECT_TRUE(LevelInterstitialUtil::CheckCanPlayInterstitial());
}

TEST_F(LevelDialogFixture, ARemoteRuleIsReadOnceAndABrokenOneFallsBackToTheBuiltIn)
{
    struct Case
    {
        const char* remote;
        int32_t level;
        int32_t cancelDelay;
    };
    // A rule that parses replaces the built-in one as a whole, so its missing delay reads as 0 and
    // not 5. Broken text or a value of the wrong type brings back all the built-in values.
    for (const Case& c :
         {Case{R"({"level":9})", 9, 0}, Case{"not json", 5, 5}, Case{R"({"level":"x"})", 5, 5}})
    {
        Vorn::RemoteDefaults defaults;
        defaults.Set(LevelInterstitialUtil::InterstitialRemoteKey, std::string(c.remote));
        Vorn::VornSDK::SetRemoteConfigManager(
            std::make_unique<Vorn::RemoteConfigManager>(defaults, nullptr, false));
        // The rule is kept once it has been read, so without a reset the later rows would still
        // see the first one.
        LevelInterstitialUtil::Reset();
        const InterstitialConfig& config = LevelInterstitialUtil::ConfigOrDefault();
        EXPECT_EQ(config.level, c.level) << c.remote;
        EXPECT_EQ(config.cancel_btn_delay, c.cancelDelay) << c.remote << ": missing keys read as 0";
    }
    // The manager is global, so it is taken out again for the tests that follow.
    Vorn::VornSDK::SetRemoteConfigManager(nullptr);
    EXPECT_EQ(InterstitialConfig::CreateDefaultConfig().ToString(),
              "level: 5, inter_cold: 60, reward_cold: 60, can_replace_reward: true");
}
} // namespace

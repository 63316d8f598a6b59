/*
 * Runs the level rush event against a stepped clock: one timed window, a streak of won levels
 * inside it, rewards at set streak values and a warning on quitting. The module is a singleton, so
 * SetUp binds it to the test's own config, player level, store and clock through callbacks. A test
 * then either changes what those callbacks return, or writes to the store and calls NewRun so that
 * the module loads the stored values again.
 */
#include "Features/LevelRush/LevelRushModule.h"

#include "Engine/Storage/PreferenceStore.h"
#include "Features/LevelRush/LevelRushConfig.h"
#include "Support/TempDir.h"
#include "Views/Level/LevelRushEvent.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>

namespace
{
constexpr int64_t Hour = 3600;
// In Unix seconds. Start plus a 48 hour window is 1'800'172'800, below the 32-bit limit of
// 2'147'483'647, so the stamp fits the int it is stored in.
constexpr int64_t Start = 1'800'000'000;

// The module over a store of its own, a clock the test steps and a player level it sets.
class LevelRushModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _config = std::make_shared<LevelRushConfig>();
        _config->enable = true;
        NewRun();
    }
    void TearDown() override
    {
        // CheatEnable is static and would keep the event open in later tests. The singleton also
        // outlives this fixture, which its callbacks capture, so nothing may ask it before the
        // next SetUp binds it again.
        LevelRushModule::CheatEnable = false;
        LevelRushEvent::Install(nullptr);
    }

    // A new launch: the module reads its values afresh, as after the app was closed.
    void NewRun()
    {
        // Closing comes first: make_unique would otherwise open a second store on the same file
        // before the assignment destroyed the old one.
        _store.reset(); // flushes what the last run left pending
        _store = std::make_unique<Engine::PreferenceStore>(_dir.Path() / "preferences.db");
        Module().InitModule({[this] { return std::shared_ptr<const LevelRushConfig>(_config); },
                             [this] { return _playerLevel; },
                             [this]() -> Engine::PreferenceStore& { return *_store; },
                             [this] { return _now; }});
    }
    LevelRushModule& Module() { return LevelRushModule::Instance(); }
    // A level played to its end: started, then won (the record then moves on one level).
    void WinLevel()
    {
        // AddRushLevel raises the streak; EndLevel alone does not. The checks below run after the
        // player level has moved on, so a win at level 10 already finds the event open at 11, and
        // IsEndViewCanShowLevelRush is what keeps that win from counting.
        Module().StartLevel();
        Module().EndLevel(true);
        ++_playerLevel;
        if (Module().IsLevelRushOpen() && !Module().IsFinish() && Module().IsEndViewCanShowLevelRush())
            Module().AddRushLevel();
    }

    EngineTest::TempDir _dir;
    std::unique_ptr<Engine::PreferenceStore> _store;
    std::shared_ptr<LevelRushConfig> _config;
    int32_t _playerLevel = 12;
    int64_t _now = Start;
};

TEST_F(LevelRushModuleTest, TheFirstReadWhileOpenStartsOneWindowAndTheModuleAnswersTheScreens)
{
    EXPECT_EQ(&LevelRushEvent::Current(), static_cast<LevelRushEvent*>(&Module()));
    EXPECT_TRUE(_store->HasKey(LevelRushData::RushEndTimeStampKey));
    EXPECT_EQ(_store->GetInt(LevelRushData::RushEndTimeStampKey), Start + 48 * Hour);
    EXPECT_EQ(Module().GetRemainTime(), 48 * Hour);
    _now += 10;
    EXPECT_EQ(Module().GetRemainTime(), 48 * Hour - 10);
}

TEST_F(LevelRushModuleTest, WhileClosedNothingIsReadOrChanged)
{
    _config->enable = false;
    // Written past the module, so NewRun must follow to load them. The deleted stamp shows whether
    // the event stayed closed: an open one would write a new end.
    _store->SetInt(LevelRushData::RushLevelKey, 5);
    _store->SetInt(LevelRushData::InRushLevelQuitKey, 1);
    _store->DeleteKey(LevelRushData::RushEndTimeStampKey);
    NewRun();
    Module().StartLevel();
    Module().EndLevel(false);
    EXPECT_FALSE(Module().IsLevelRushOpen());
    EXPECT_FALSE(_store->HasKey(LevelRushData::RushEndTimeStampKey));
    EXPECT_EQ(_store->GetInt(LevelRushData::RushLevelKey), 5);
    EXPECT_EQ(_store->GetInt(LevelRushData::InRushLevelQuitKey), 1);

    // The cheat replaces only the config switch, which is still off. The level condition stays:
    // open at 12, closed at 10.
    LevelRushModule::CheatEnable = true;
    EXPECT_TRUE(Module().IsLevelRushOpen());
    _playerLevel = 10;
    EXPECT_FALSE(Module().IsLevelRushOpen());
}

TEST_F(LevelRushModuleTest, WindowChecksOnASteppedClock)
{
    struct Case
    {
        const char* name;
        int64_t endFromNow;
        int32_t duration;
        int32_t rushAfter;
        int64_t endFromNowAfter;
    };
    // Each case starts with a streak of 4, which is lost only when the end lies before now. An end
    // further off than one window is pulled in to now plus the window and the streak is kept: 40
    // hours left under a 24 hour duration become 24.
    const Case cases[] = {
        {"end equal to now: still running", 0, 48, 4, 0},
        {"one second past the end: new window", -1, 48, 0, 48 * Hour},
        {"long past the end: new window", -100 * Hour, 48, 0, 48 * Hour},
        {"remote window shortened to 24 h with 40 h left", 40 * Hour, 24, 4, 24 * Hour},
        {"exactly one window left: rewritten to the same end", 48 * Hour, 48, 4, 48 * Hour},
        {"clock set back: the end lies beyond a window", 60 * Hour, 48, 4, 48 * Hour},
        {"inside the window: kept", 47 * Hour, 48, 4, 47 * Hour},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        _config->duration = c.duration;
        _store->SetInt(LevelRushData::RushLevelKey, 4);
        // With no level marked as left running, a streak of 0 after the launch can come only from
        // the window.
        _store->SetInt(LevelRushData::InRushLevelQuitKey, 0);
        _store->SetInt(LevelRushData::RushEndTimeStampKey, static_cast<int>(_now + c.endFromNow));
        NewRun();
        EXPECT_EQ(Module().RushLevel(), c.rushAfter);
        EXPECT_EQ(Module().GetRemainTime(), c.endFromNowAfter);
        EXPECT_EQ(_store->GetInt(LevelRushData::RushEndTimeStampKey), _now + c.endFromNowAfter);
        _now += Hour;
    }
}

TEST_F(LevelRushModuleTest, WinsInARowRaiseTheStreakFromTheLevelAfterTheOpeningOne)
{
    _playerLevel = 10;
    WinLevel(); // level 10: the event opens, the label announces it, nothing counts
    EXPECT_TRUE(Module().IsLevelRushOpen());
    EXPECT_TRUE(Module().IsCanShowRushLabelTip());
    EXPECT_FALSE(Module().IsEndViewCanShowLevelRush());
    EXPECT_EQ(Module().RushLevel(), 0);
    WinLevel(); // level 11
    EXPECT_FALSE(Module().IsCanShowRushLabelTip());
    EXPECT_EQ(Module().RushLevel(), 1);
    WinLevel();
    WinLevel();
    EXPECT_EQ(Module().RushLevel(), 3);
    ASSERT_TRUE(Module().GetCurrentReward());
    EXPECT_EQ(Module().GetCurrentReward()->GetRewards(), (std::vector<RewardItem>{{90001, 5}}));
    EXPECT_EQ(Module().GetCurrentRewardIndex(), 0);
    EXPECT_EQ(_store->GetInt(LevelRushData::RushLevelKey), 3);
    EXPECT_EQ(_store->GetInt(LevelRushData::InRushLevelQuitKey), 0);
}

TEST_F(LevelRushModuleTest, AWinAfterTheWindowRanOutIsTheFirstOfTheNextWindow)
{
    _store->SetInt(LevelRushData::RushLevelKey, 7);
    NewRun();
    Module().StartLevel();
    // One second more than the window, because an end equal to now still counts as running.
    // EndLevel drops the 7 and opens a window counted from the new time, not from the old end.
    _now += 48 * Hour + 1;
    Module().EndLevel(true);
    EXPECT_EQ(Module().RushLevel(), 0);
    EXPECT_EQ(Module().GetRemainTime(), 48 * Hour);
    Module().AddRushLevel();
    EXPECT_EQ(Module().RushLevel(), 1);
}

TEST_F(LevelRushModuleTest, ALevelLeftRunningBreaksTheStreakAtTheNextLaunchUnlessItIsComplete)
{
    struct Case
    {
        int32_t rush;
        int32_t after;
    };
    for (const Case c : {Case{6, 0}, Case{100, 100}, Case{120, 120}})
    {
        SCOPED_TRACE(c.rush);
        _store->SetInt(LevelRushData::RushLevelKey, c.rush);
        NewRun();
        // No EndLevel follows, so the next launch finds the level still running. The default total
        // is 100: a streak of 6 falls to 0, while 100 and 120 count as complete and stay.
        Module().StartLevel();
        NewRun(); // the app was killed in the level
        EXPECT_EQ(Module().RushLevel(), c.after);
    }
}

TEST_F(LevelRushModuleTest, TheQuitWarningHandsOverTheResetForTheConfirmation)
{
    struct Case
    {
        const char* name;
        int32_t rush;
        int32_t total;
        bool warns;
    };
    const Case cases[] = {
        {"no streak", 0, 100, false},
        {"a running streak", 2, 100, true},
        {"a complete streak", 100, 100, false},
        {"remote total below the stored streak", 30, 20, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        _config->total_level = c.total;
        Module().Data().SetRushLevel(c.rush);
        LevelRushEvent::QuitActions actions;
        // A streak at or above the total is complete and gives no warning, as with 30 against 20.
        // For 2 against 100 the check adds one action and changes nothing itself; the streak falls
        // to 0 when that action runs.
        EXPECT_EQ(Module().CheckShowQuitWarning(&actions), c.warns);
        ASSERT_EQ(actions.size(), c.warns ? 1u : 0u);
        EXPECT_EQ(Module().RushLevel(), c.rush) << "nothing is lost before the confirmation";
        for (auto& action : actions)
            action();
        EXPECT_EQ(Module().RushLevel(), c.warns ? 0 : c.rush);
    }
    _config->enable = false;
    Module().Data().SetRushLevel(3);
    EXPECT_FALSE(Module().CheckShowQuitWarning(nullptr));
}

TEST_F(LevelRushModuleTest, RewardRowsPayOnlyAtTheirExactRushLevel)
{
    EXPECT_EQ(Module().GetReward(25)->GetRewards(), (std::vector<RewardItem>{{90001, 5}, {90003, 1}}));
    EXPECT_EQ(Module().GetReward(100)->GetRewards(),
              (std::vector<RewardItem>{{90001, 20}, {90003, 1}, {90004, 1}, {90005, 1}}));
    // Rows match by equality: 24 and 26 give nothing although 25 pays.
    for (int32_t level : {0, 1, 24, 26, 101})
        EXPECT_FALSE(Module().GetReward(level)) << level;
    Module().Data().SetRushLevel(26);
    EXPECT_EQ(Module().GetCurrentRewardIndex(), -1);
    Module().Data().SetRushLevel(25);
    EXPECT_EQ(Module().GetCurrentRewardIndex(), 3);
}

TEST_F(LevelRushModuleTest, TheEndStampStaysA32BitIntPinnedAtItsEdge)
{
    _store->DeleteKey(LevelRushData::RushEndTimeStampKey);
    // One hour before the 32-bit limit, a 48 hour window would end 47 hours past it. The stamp is
    // held at the limit, which leaves one hour, and the second launch must load it back unchanged.
    _now = std::numeric_limits<int32_t>::max() - Hour;
    NewRun();
    EXPECT_EQ(_store->GetInt(LevelRushData::RushEndTimeStampKey), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Module().GetRemainTime(), Hour);
    NewRun();
    EXPECT_EQ(Module().GetRemainTime(), Hour);
}

TEST(LevelRushConfigTest, RemoteSettingsWithoutAWindowOrAStreakAreRefused)
{
    struct Case
    {
        int32_t duration;
        int32_t total;
        bool valid;
    };
    for (const Case c : {Case{48, 100, true}, Case{1, 1, true}, Case{0, 100, false}, Case{-5, 100, false},
                         Case{48, 0, false}, Case{48, -1, false}})
    {
        LevelRushConfig config;
        config.duration = c.duration;
        config.total_level = c.total;
        std::string reason;
        EXPECT_EQ(config.Validate(reason), c.valid) << c.duration << " " << c.total;
        EXPECT_EQ(reason.empty(), c.valid);
    }
}
} // namespace

/*
 * Runs the hunt module against a period file in a temporary folder, with a clock and a player
 * level that the tests set. A typical test writes a file, restarts the module on it, and compares
 * what the module answers with what it saved back. Covered are when a period begins and ends, how
 * many types are drawn for a period and for a level, how collecting climbs the reward ladder, and
 * how damaged files are met. The module is one shared instance, so each restart initialises it
 * again rather than making a new one. The last test checks the validation of the config alone.
 */
#include "Features/DiaHunt/DiaHuntModule.h"

#include "Features/DiaHunt/DiaHuntConfig.h"
#include "Features/DiaHunt/DiaHuntData.h"
#include "Support/TempDir.h"
#include "Views/Level/DiaHuntEvent.h"
#include "Vorn.Runtime/Utils/Random.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace
{
// Times in these tests are in seconds, while the config gives its duration in hours.
constexpr int64_t Hour = 3600;
constexpr int64_t Start = 1'800'000'000;

// The module over a period file of its own, a clock the test steps and a player level it sets.
class DiaHuntModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _config = std::make_shared<DiaHuntConfig>();
        NewRun();
    }
    // The cheat flag and the installed event outlive the fixture, so both are reset here to keep
    // one test from affecting the next.
    void TearDown() override
    {
        DiaHuntModule::CheatEnable = false;
        DiaHuntEvent::Install(nullptr);
    }

    // Plays the part of a new launch. The callbacks read the fixture's fields whenever they are
    // called, so a test can change the level, the clock or the config without calling this again.
    void NewRun()
    {
        Module().InitModule({[this] { return std::shared_ptr<const DiaHuntConfig>(_config); },
                             [this] { return _playerLevel; }, [this] { return _now; },
                             [this] { return File(); }, [this]() -> Vorn::Random& { return _levelRandom; }});
    }
    DiaHuntModule& Module() { return DiaHuntModule::Instance(); }
    std::filesystem::path File() const { return _dir.Path() / DiaHuntData::FileName; }
    DiaHuntData Saved() const { return DiaHuntData::LoadLocalData(File()); }
    // Stores a period that ends the given number of seconds from the current test time, then
    // restarts the module so that it loads the file and applies its checks to it. A zero or
    // negative value gives a period that is already over.
    void WritePeriod(int64_t endFromNow, std::vector<DiaHuntItemData> entries)
    {
        DiaHuntData data;
        data.DiaHuntEndTimeStamp = _now + endFromNow;
        data.CollectDatas = std::move(entries);
        ASSERT_TRUE(data.SaveLocalData(File()));
        NewRun();
    }
    // Writes raw text for files that SaveLocalData would not produce. It does not restart the
    // module, so the caller can first load the file as it stands.
    void WriteText(const std::string& text)
    {
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << text;
    }

    EngineTest::TempDir _dir;
    std::shared_ptr<DiaHuntConfig> _config;
    int32_t _playerLevel = 11;
    int64_t _now = Start;
    // The fixed seed gives each test the same sequence from this generator.
    Vorn::Random _levelRandom{7};
};

TEST_F(DiaHuntModuleTest, TheFirstLaunchAtTheOpeningLevelDrawsBothTypesForNinetySixHours)
{
    // Initialising the module also installs it as the current hunt event.
    EXPECT_EQ(&DiaHuntEvent::Current(), static_cast<DiaHuntEvent*>(&Module()));
    const DiaHuntData saved = Saved();
    EXPECT_EQ(saved.DiaHuntEndTimeStamp, Start + 96 * Hour);
    ASSERT_EQ(saved.CollectDatas.size(), 2u);
    std::set<DiaHuntItemType> types;
    for (const DiaHuntItemData& entry : saved.CollectDatas)
    {
        EXPECT_EQ(entry.CollectNum, 0);
        types.insert(entry.Type);
    }
    EXPECT_EQ(types, (std::set<DiaHuntItemType>{DiaHuntItemType::clover, DiaHuntItemType::feather}));
    EXPECT_EQ(Module().GetDiaHuntDatas(), saved.CollectDatas);
    EXPECT_EQ(Module().GetRemainTime(), 96 * Hour);
}

TEST_F(DiaHuntModuleTest, BelowTheOpeningLevelTheFileWaitsUnchanged)
{
    // SetUp has already started a period at level 11 and saved it, so that file has to go before
    // the lower level can be tried.
    std::filesystem::remove(File());
    _playerLevel = 10;
    NewRun();
    EXPECT_FALSE(Module().IsDiamondHuntOpen());
    EXPECT_FALSE(std::filesystem::exists(File()));
    // Switching the hunt off wins over a sufficient level, and the cheat flag in turn wins over
    // the switch.
    _config->enable = false;
    _playerLevel = 30;
    EXPECT_FALSE(Module().IsDiamondHuntOpen());
    DiaHuntModule::CheatEnable = true;
    EXPECT_TRUE(Module().IsDiamondHuntOpen());
}

TEST_F(DiaHuntModuleTest, PeriodChecksOnASteppedClock)
{
    // The counts are what the file holds before the restart, the duration is the configured period
    // in hours, and the last field is the time left afterwards in seconds.
    struct Case
    {
        const char* name;
        int64_t endFromNow;
        int32_t clover;
        int32_t feather;
        int32_t duration;
        bool newPeriod;
        int64_t endFromNowAfter;
    };
    // A period is replaced when no time is left or when both types stand at 100. One finished type
    // is not enough. If more time is left than the configured period allows, the end is pulled in
    // and the counts stay: 80 hours left under a 24 hour period become 24, while exactly 24 are
    // left alone.
    const Case cases[] = {
        {"running", 50 * Hour, 10, 30, 96, false, 50 * Hour},
        {"now equal to the end: over", 0, 10, 30, 96, true, 96 * Hour},
        {"past the end", -Hour, 10, 30, 96, true, 96 * Hour},
        {"both types at the top with time left", 50 * Hour, 100, 100, 96, true, 96 * Hour},
        {"one type at the top: goes on", 50 * Hour, 100, 40, 96, false, 50 * Hour},
        {"remote period shortened to 24 h with 80 h left", 80 * Hour, 10, 30, 24, false, 24 * Hour},
        {"exactly 24 h left of a 24 h period: kept", 24 * Hour, 10, 30, 24, false, 24 * Hour},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        _config->duration = c.duration;
        // The restart inside this call runs the period check, so the file read next already holds
        // the outcome.
        WritePeriod(c.endFromNow,
                    {{c.clover, DiaHuntItemType::clover}, {c.feather, DiaHuntItemType::feather}});
        const DiaHuntData saved = Saved();
        EXPECT_EQ(saved.DiaHuntEndTimeStamp - _now, c.endFromNowAfter);
        ASSERT_EQ(saved.CollectDatas.size(), 2u);
        if (c.newPeriod)
        {
            EXPECT_EQ(saved.CollectDatas[0].CollectNum + saved.CollectDatas[1].CollectNum, 0);
        }
        else
        {
            EXPECT_EQ(saved.CollectDatas[0].CollectNum, c.clover);
            EXPECT_EQ(saved.CollectDatas[1].CollectNum, c.feather);
        }
        // Moves the clock on, so each case starts from a different time and the ends are shown to
        // be relative to it.
        _now += 7 * Hour;
    }
}

TEST_F(DiaHuntModuleTest, TheTypeDrawIsCappedByTheTwoHuntTypes)
{
    struct Case
    {
        DiamondNumProp prop;
        size_t types;
    };
    // All the weight on one entry makes the draw certain. The third entry asks for three types but
    // only two exist, so two are drawn; with no weight at all none are.
    for (const Case& c : {Case{{1, 0, 0}, 1}, Case{{0, 1, 0}, 2}, Case{{0, 0, 1}, 2}, Case{{0, 0, 0}, 0}})
    {
        SCOPED_TRACE(c.types);
        _config->diamond_num_prop = c.prop;
        Module().ResetData();
        EXPECT_EQ(Module().GetDiaHuntDatas().size(), c.types);
        EXPECT_EQ(Saved().CollectDatas.size(), c.types);
    }
    // No types drawn counts as no period: the next check draws again.
    _config->diamond_num_prop = {0, 1, 0};
    Module().CheckCondition();
    EXPECT_EQ(Module().GetDiaHuntDatas().size(), 2u);
}

TEST_F(DiaHuntModuleTest, ALevelCarriesTheDrawnNumberOfUnfinishedTypes)
{
    struct Case
    {
        const char* name;
        LevelNumProp prop;
        int32_t clover;
        int32_t playerLevel;
        int32_t showLevel;
        size_t types;
    };
    // Here the first weight stands for no type, the second for one and the third for two. In the
    // fourth case two are asked for, but clover is at 100 and finished, so only feather is left to
    // appear.
    const Case cases[] = {
        {"weight on none", {1, 0, 0}, 0, 11, 11, 0},
        {"weight on one pair", {0, 1, 0}, 0, 11, 11, 1},
        {"weight on two pairs", {0, 0, 1}, 0, 11, 11, 2},
        {"two pairs asked, one type at the top", {0, 0, 1}, 100, 11, 11, 1},
        {"below the show level", {0, 0, 1}, 0, 11, 12, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        _config->level_num_prop = c.prop;
        _config->show_level = c.showLevel;
        _playerLevel = c.playerLevel;
        WritePeriod(50 * Hour, {{c.clover, DiaHuntItemType::clover}, {0, DiaHuntItemType::feather}});
        // Starts with a leftover entry to show that StartLevel replaces the list's contents
        // instead of adding to them, even when the level gets no types.
        std::vector<DiaHuntItemType> level{DiaHuntItemType::end};
        Module().StartLevel(level);
        EXPECT_EQ(level.size(), c.types);
        // A set drops duplicates, so equal sizes mean that no type was drawn twice.
        EXPECT_EQ(std::set<DiaHuntItemType>(level.begin(), level.end()).size(), level.size());
        if (c.clover >= 100)
        {
            EXPECT_EQ(level, std::vector<DiaHuntItemType>{DiaHuntItemType::feather});
        }
    }
}

TEST_F(DiaHuntModuleTest, CollectingRaisesTheStoredCountAndTheLadderAnswersItsThresholds)
{
    // Two short of the first threshold, so collecting 2 lands exactly on 20.
    WritePeriod(50 * Hour, {{18, DiaHuntItemType::clover}, {0, DiaHuntItemType::feather}});
    Module().CollectHunt(DiaHuntItemType::clover, 2);
    EXPECT_EQ(Module().GetDiaHuntData(DiaHuntItemType::clover)->CollectNum, 20);
    EXPECT_EQ(Saved().Find(DiaHuntItemType::clover)->CollectNum, 20);
    EXPECT_EQ(Module().GetRewards(20), (std::vector<RewardItem>{{90001, 10}, {90003, 1}}));
    // Rewards are answered only for a count that equals a threshold, so 21 gives nothing although
    // 20 has been passed.
    EXPECT_FALSE(Module().GetRewards(21));
    // The next threshold lies strictly above the given count: 20 leads to 50, not back to 20.
    EXPECT_EQ(Module().GetNextRewardNum(20), 50);
    EXPECT_EQ(Module().GetNextRewardNum(0), 20);
    EXPECT_EQ(Module().GetNextRewardNum(99), 100);

    Module().SpendHunt(DiaHuntItemType::clover, Module().GetRewards(20), 20, 20);
    EXPECT_EQ(Module().GetDiaHuntData(DiaHuntItemType::clover)->CollectNum, 20) << "counts are never lowered";

    // This period did not draw clover. Collecting it must neither add an entry nor touch the
    // feather count.
    WritePeriod(50 * Hour, {{4, DiaHuntItemType::feather}});
    Module().CollectHunt(DiaHuntItemType::clover, 2);
    EXPECT_FALSE(Module().GetDiaHuntData(DiaHuntItemType::clover));
    EXPECT_EQ(Saved().CollectDatas, (std::vector<DiaHuntItemData>{{4, DiaHuntItemType::feather}}));
}

TEST_F(DiaHuntModuleTest, DeveloperWritesOfACountGoToTheRunningEntryOfThatType)
{
    // Feather stands first here, so a write that went by position instead of by type would change
    // the wrong entry.
    WritePeriod(50 * Hour, {{10, DiaHuntItemType::feather}, {30, DiaHuntItemType::clover}});
    Module().CheatSetCollectNum(DiaHuntItemType::clover, 98);
    EXPECT_EQ(Module().GetDiaHuntData(DiaHuntItemType::clover)->CollectNum, 98);
    EXPECT_EQ(Module().GetDiaHuntData(DiaHuntItemType::feather)->CollectNum, 10);
    EXPECT_EQ(Saved().Find(DiaHuntItemType::clover)->CollectNum, 98);
}

TEST_F(DiaHuntModuleTest, ATornOrForeignFileStartsANewPeriodAndUnknownTypesAreDropped)
{
    struct Case
    {
        const char* name;
        std::string text;
        size_t kept;
    };
    // The end lies 50 hours ahead, so the readable file is not replaced for being over and its
    // surviving entry can be checked.
    const std::string end = std::to_string(Start + 50 * Hour);
    const Case cases[] = {
        {"not JSON", "{\"DiaHuntEndTimeStamp\": 18", 0},
        {"not an object", "[1,2]", 0},
        {"wrong field type", "{\"DiaHuntEndTimeStamp\":\"soon\",\"CollectDatas\":[]}", 0},
        {"unknown type dropped",
         "{\"DiaHuntEndTimeStamp\":" + end +
             ",\"CollectDatas\":[{\"CollectNum\":6,\"Type\":7},{\"CollectNum\":8,\"Type\":2}]}",
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteText(c.text);
        // Read before the restart, because the restart saves a new period over a file that yielded
        // no entries.
        EXPECT_EQ(DiaHuntData::LoadLocalData(File()).CollectDatas.size(), c.kept);
        NewRun();
        if (c.kept == 0)
        {
            EXPECT_EQ(Module().GetRemainTime(), 96 * Hour) << "a new period";
        }
        else
        {
            // Type 7 is unknown and its entry is dropped, while the entry of type 2 survives as
            // feather with its count of 8.
            EXPECT_EQ(Module().GetDiaHuntDatas(),
                      (std::vector<DiaHuntItemData>{{8, DiaHuntItemType::feather}}));
        }
    }
}

TEST_F(DiaHuntModuleTest, AFileThatCannotBeWrittenIsReportedNotTakenForSaved)
{
    DiaHuntData data;
    data.CollectDatas = {{2, DiaHuntItemType::clover}};
    // A plain file where the folder should be.
    const auto blocked = _dir.Path() / "blocked";
    // A file cannot have children, so nothing can be created below this path and the save has to
    // return false.
    std::ofstream(blocked) << "x";
    EXPECT_FALSE(data.SaveLocalData(blocked / DiaHuntData::FileName));
    EXPECT_TRUE(data.SaveLocalData(File()));
    EXPECT_EQ(DiaHuntData::LoadLocalData(File()).CollectDatas, data.CollectDatas);
}

TEST(DiaHuntConfigTest, ARemoteLadderOrDrawThatCannotWorkIsRefused)
{
    struct Case
    {
        const char* name;
        std::vector<DiaHuntReward> rewards;
        DiamondNumProp diamonds;
        LevelNumProp levels;
        int32_t duration;
        bool valid;
    };
    const std::vector<DiaHuntReward> ladder = DiaHuntConfig().rewards;
    // A ladder needs at least one row and thresholds that start above zero and rise strictly, so
    // 20 followed by 20 is refused. Negative weights and a duration of zero are refused too. Each
    // refused case breaks a single rule, so a failure points at the check concerned.
    const Case cases[] = {
        {"defaults", ladder, {}, {}, 96, true},
        {"one row", {{5, "90001,1"}}, {}, {}, 96, true},
        {"no rows", {}, {}, {}, 96, false},
        {"a threshold not rising", {{20, "90001,1"}, {20, "90001,2"}}, {}, {}, 96, false},
        {"a threshold falling", {{50, "90001,1"}, {20, "90001,2"}}, {}, {}, 96, false},
        {"a threshold of zero", {{0, "90001,1"}, {20, "90001,2"}}, {}, {}, 96, false},
        {"a negative type weight", ladder, {-1, 1, 0}, {}, 96, false},
        {"a negative level weight", ladder, {}, {0.5, -0.1, 0.1}, 96, false},
        {"no period", ladder, {}, {}, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DiaHuntConfig config;
        config.rewards = c.rewards;
        config.diamond_num_prop = c.diamonds;
        config.level_num_prop = c.levels;
        config.duration = c.duration;
        std::string reason;
        EXPECT_EQ(config.Validate(reason), c.valid) << reason;
    }
}
} // namespace

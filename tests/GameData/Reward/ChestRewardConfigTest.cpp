/*
 * Checks the two reward tables with their default contents, with altered weights, and with
 * contents that make lookups impossible. Level rewards come from a fixed list up to level 50 and
 * then from a period of 20 levels, while star chests are found by index and the last one repeats.
 * The random extras are tested through their weights and by moving the clock that seeds the draw.
 */
#include "GameData/Reward/LevelRewardConfig.h"
#include "GameData/Reward/StarRewardConfig.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace
{
using namespace VornFramework;
using Items = std::vector<RewardItem>;

bool IsBooster(int id)
{
    return id == 90003 || id == 90004 || id == 90005;
}

TEST(LevelRewardConfigTest, FixedTableThenEveryTwentyLevels)
{
    LevelRewardConfig config;
    EXPECT_EQ(config.GetRewardList(5), (Items{{90001, 5}, {90005, 1}}));
    EXPECT_EQ(config.GetRewardList(50), (Items{{90001, 15}, {90003, 1}, {90004, 1}}));
    for (int level : {1, 6, 49, 51, 60, 69, 71})
        EXPECT_FALSE(config.GetRewardList(level)) << level;
    // Past the fixed table the rewards fall on 50 + 20 = 70, then 90 and 110. The booster is drawn
    // at random, so only its membership and count are checked.
    for (int level : {70, 90, 110})
    {
        auto rewards = config.GetRewardList(level);
        ASSERT_TRUE(rewards) << level;
        ASSERT_EQ(rewards->size(), 2u);
        EXPECT_EQ((*rewards)[0], RewardItem(90001, 20));
        EXPECT_TRUE(IsBooster((*rewards)[1].id));
        EXPECT_EQ((*rewards)[1].num, 1);
    }
}

TEST(LevelRewardConfigTest, SliderValues)
{
    LevelRewardConfig config;
    struct Case
    {
        int level, value, total;
    };
    // The total is the distance between the rewards around a level, and the value counts the
    // levels finished since the last one. Level 50 lies in the stretch from 40 to 50, giving 9 of
    // 10; level 51 starts the next stretch with 0 of 20.
    const Case cases[] = {{1, 0, 5},   {5, 4, 5},   {6, 0, 5},    {11, 0, 10},
                          {50, 9, 10}, {51, 0, 20}, {70, 19, 20}, {71, 0, 20}};
    for (const auto& c : cases)
    {
        int value = -1, total = -1;
        config.GetSliderValue(c.level, value, total);
        EXPECT_EQ(value, c.value) << c.level;
        EXPECT_EQ(total, c.total) << c.level;
    }
}

TEST(LevelRewardConfigTest, ExtrasFollowTheWeights)
{
    LevelRewardConfig config;
    // With all weights at zero no candidate can be drawn, and the list holds the coins alone.
    config.FixProbs = {{0, 1, "90003"}, {0, 1, "90004"}};
    EXPECT_EQ(config.GetRewardList(70), (Items{{90001, 20}}));

    // The second candidate carries all the weight, so the result is certain. Its text "oops"
    // parses to id 0, and the count of 2 is kept.
    config.FixProbs = {{0, 1, "90003"}, {5, 2, "oops"}};
    EXPECT_EQ(config.GetRewardList(70), (Items{{90001, 20}, {0, 2}}));

    // The candidate is drawn from a generator seeded with the clock at each call.
    std::set<int> seen;
    config.InitDefaultValue();
    Vorn::WallClock::SetFixed(1704447000000LL);
    // Each step of 7 ms gives another seed. All three boosters have to turn up within 200 draws,
    // otherwise one of them can't be reached.
    for (int i = 0; i < 200; ++i)
    {
        Vorn::WallClock::Advance(7);
        seen.insert(config.GetRewardList(90)->back().id);
    }
    // Releases the fixed clock, which other tests in the process share.
    Vorn::WallClock::SetFixed(std::nullopt);
    EXPECT_EQ(seen, (std::set<int>{90003, 90004, 90005}));
}

TEST(LevelRewardConfigTest, OnlyTablesWithInRangeLookupsPass)
{
    std::string reason;
    EXPECT_TRUE(LevelRewardConfig().Validate(reason));
    LevelRewardConfig noPeriod;
    noPeriod.FixRequency = 0;
    EXPECT_FALSE(noPeriod.Validate(reason));
    LevelRewardConfig noTable;
    noTable.NewRewards.clear();
    EXPECT_FALSE(noTable.Validate(reason));
    LevelRewardConfig shortTable;
    // The fixed range now reaches to level 60 while the table ends at 50, so levels 51 to 60 would
    // have no entry.
    shortTable.FixLevel = 60;
    EXPECT_FALSE(shortTable.Validate(reason));

    // Even a refused table never divides by zero or reads past its end.
    int value = -1, total = -1;
    // A total of 1 keeps the result usable as a divisor when the period is 0.
    noPeriod.GetSliderValue(70, value, total);
    EXPECT_EQ(total, 1);
    EXPECT_FALSE(noPeriod.GetRewardList(70));
    shortTable.GetSliderValue(55, value, total);
    EXPECT_EQ(total, 1);
}

TEST(StarRewardConfigTest, ChestsByIndexWithTheLastRepeating)
{
    StarRewardConfig config;
    EXPECT_EQ(config.GetStarCount(0), 500);
    EXPECT_EQ(config.GetRewardList(0), (Items{{90001, 5}}));
    EXPECT_EQ(config.GetStarCount(10), 4000);
    // Index 12 lies past the last chest and gets the same 4000 stars as index 10.
    EXPECT_EQ(config.GetStarCount(12), 4000);
    for (int index : {4, 12})
    {
        auto rewards = config.GetRewardList(index);
        ASSERT_EQ(rewards.size(), 2u) << index;
        EXPECT_EQ(rewards[0], RewardItem(90001, 10));
        EXPECT_TRUE(IsBooster(rewards[1].id));
    }
    EXPECT_EQ(config.RewardsConfig[4].ToString(),
              "FixRewards: 90001,10, Probs: Probability: 20, Count: 1, IDs: 90003|90004|90005");

    StarRewardConfig empty;
    empty.StarsConfig.clear();
    empty.RewardsConfig.clear();
    std::string reason;
    EXPECT_FALSE(empty.Validate(reason));
    EXPECT_EQ(empty.GetStarCount(3), 0);
    EXPECT_TRUE(empty.GetRewardList(3).empty());
}

TEST(ChestRewardJsonTest, TablesRoundTripWithTheirFieldNames)
{
    nlohmann::ordered_json json;
    to_json(json, LevelRewardConfig());
    // Rewards are written as one text of "id,num" pairs joined by "|", not as nested objects. Only
    // the start of the dump is compared.
    EXPECT_EQ(json.dump().substr(0, 60), R"({"NewRewards":[{"Level":5,"Rewards":"90001,5|90005,1"},{"Lev)");
    LevelRewardConfig back;
    // Zeroed so that the 50 found afterwards must have come from the JSON.
    back.FixLevel = 0;
    from_json(json, back);
    EXPECT_EQ(back.FixLevel, 50);
    // The target already held its default tables, so a size of 1 shows that reading replaces the
    // list and doesn't append to it.
    EXPECT_EQ(back.FixProbs.size(), 1u);

    to_json(json, StarRewardConfig());
    EXPECT_EQ(
        json["RewardsConfig"][4].dump(),
        R"({"FixRewards":"90001,10","Probs":[{"Probability":20,"Count":1,"IDs":"90003|90004|90005"}]})");
}
} // namespace

/*
 * Pins down how reward texts become items: a single "id,num" pair, a "|" separated list, and the
 * JSON form. Bad input gives zeros or is left out and doesn't raise an error, and theme items are
 * recognised by their id range alone.
 */
#include "GameData/Reward/RewardItem.h"

#include "GameData/Reward/RewardUtil.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
using VornFramework::RewardUtil;

TEST(RewardItemTest, PairsParseLeniently)
{
    struct Case
    {
        const char* text;
        int id;
        int num;
    };
    // Each half is parsed on its own, so "90003,x" keeps its id and gets num 0. Blanks around a
    // number are accepted but not inside one, a number too large for int gives 0, and anything
    // after a second comma is ignored.
    const Case cases[] = {
        {"90005,1", 90005, 1},
        {"90004 , 2", 90004, 2},
        {"90001,-5", 90001, -5},
        {"abc,def", 0, 0},
        {"90001,5,9", 90001, 5},
        {"90003,x", 90003, 0},
        {",3", 0, 3},
        {"+90001,+7", 90001, 7},
        {"90001,99999999999", 90001, 0},
        {"90001", 90001, 0},
        {"", 0, 0},
        {"9 0001,1", 0, 1},
    };
    for (const auto& c : cases)
    {
        RewardItem item(c.text);
        EXPECT_EQ(item, RewardItem(c.id, c.num)) << c.text;
    }
}

TEST(RewardItemTest, JsonFieldsAreIdAndNum)
{
    nlohmann::json json = RewardItem(90001, 20);
    EXPECT_EQ(json.dump(), R"({"id":90001,"num":20})");
    // A field missing from the JSON reads as 0.
    EXPECT_EQ(nlohmann::json::parse(R"({"num":3})").get<RewardItem>(), RewardItem(0, 3));
}

TEST(RewardUtilTest, RewardTextsAndThemes)
{
    EXPECT_EQ(RewardUtil::GetRewardList("90001,15|90003,1|90004,1"),
              (std::vector<RewardItem>{{90001, 15}, {90003, 1}, {90004, 1}}));
    // Empty pieces between separators are skipped and don't become items with id 0.
    EXPECT_EQ(RewardUtil::GetRewardList("|90001,15||"), (std::vector<RewardItem>{{90001, 15}}));
    EXPECT_TRUE(RewardUtil::GetRewardList("").empty());

    // Two theme items are present, and the index of the first is returned; -1 stands for none.
    EXPECT_EQ(RewardUtil::GetThemeRewardIndex({{90001, 5}, {70003, 1}, {70010, 1}}), 1);
    EXPECT_EQ(RewardUtil::GetThemeRewardIndex({{90001, 5}, {90005, 1}}), -1);
    EXPECT_TRUE(RewardUtil::ContainThemeReward({{79999, 1}}));
    // Theme ids run from 70000 to 79999 inclusive.
    EXPECT_TRUE(RewardUtil::IsThemeItemID(70000));
    EXPECT_FALSE(RewardUtil::IsThemeItemID(80000));
    EXPECT_FALSE(RewardUtil::IsThemeItemID(69999));
}
} // namespace

/*
 * Drives ComboHelper through matches and passing time, and checks the multipliers, time windows,
 * sounds and names it produces. A recording view stands in for the screen, so what the helper
 * shows can be read back as lists and counters. In these tests SetConfig comes before Init, and
 * the first Combo after Init opens a combo without counting as a step. The highest combo lands in
 * static LevelStatistics fields, whose reset rules are tested last.
 */
#include "TileGamePlay/ComboHelper.h"

#include "TileGamePlay/IComboView.h"
#include "TileGamePlay/LevelStatistics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace TileGamePlay;

namespace
{
class RecordingComboView : public IComboView
{
public:
    void ShowComboStep(int32_t combo) override { Steps.push_back(combo); }
    void PlayComboTitle(int32_t combo) override { Titles.push_back(combo); }
    void SetFill(float fill) override { Fill = fill; }
    void HideBar() override { ++BarHidden; }
    void HideAll() override { ++AllHidden; }
    void PlaySound(std::string_view clip) override { Sounds.emplace_back(clip); }

    std::vector<int32_t> Steps;
    std::vector<int32_t> Titles;
    std::vector<std::string> Sounds;
    // Starts at a value outside 0 to 1, so a fill that was never set cannot pass for a real one.
    float Fill = -1;
    int BarHidden = 0;
    int AllHidden = 0;
};

class ComboHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The statistics are static and would carry the highest combo over from an earlier test.
        LevelStatistics::ResetLevelStatistics();
        combo.SetView(&view);
    }
    // Declared before combo, so it is destroyed after the helper that was given its address.
    RecordingComboView view;
    ComboHelper combo;
};
} // namespace

TEST_F(ComboHelperTest, WindowOpensGrowsAndExpires)
{
    combo.Init();
    EXPECT_EQ(view.AllHidden, 1);
    EXPECT_DOUBLE_EQ(combo.Combo(), 1.0); // opening match: multiplier 1, count 0
    combo.PlayComboSound();
    EXPECT_TRUE(view.Sounds.empty());
    // 4.9 seconds stay inside the opening window of 5, so the next match becomes step 1.
    combo.Update(4.9f);
    EXPECT_DOUBLE_EQ(combo.Combo(), 1.0); // first step: 1, window 15 s
    EXPECT_EQ(combo.ComboCount(), 1);
    EXPECT_FLOAT_EQ(combo.WindowDuration(), 15.0f);
    combo.Update(14.0f);
    EXPECT_DOUBLE_EQ(combo.Combo(), 2.3);
    EXPECT_FLOAT_EQ(combo.WindowDuration(), 13.0f);
    EXPECT_EQ(LevelStatistics::LevelMaxCombo, 2);
    // 6.5 of 13 seconds leave the bar half full.
    combo.Update(6.5f);
    EXPECT_NEAR(view.Fill, 0.5f, 1e-6);
    // Exactly the window's length still counts as inside; past it the combo ends.
    combo.Update(6.5f);
    // 6.5 and 13 are exact as floats, so the two updates meet the limit without rounding.
    EXPECT_TRUE(combo.IsComboStarted());
    combo.Update(0.01f);
    EXPECT_FALSE(combo.IsComboStarted());
    EXPECT_EQ(view.BarHidden, 1);
    // Once the window has run out, the next match opens a new combo with count 0, while the
    // level's best stays 2.
    EXPECT_DOUBLE_EQ(combo.Combo(), 1.0);
    EXPECT_EQ(combo.ComboCount(), 0);
    EXPECT_EQ(LevelStatistics::LevelMaxCombo, 2);
}

TEST_F(ComboHelperTest, SecondMatchAfterFiveSecondsStartsAgain)
{
    combo.Init();
    combo.Combo();
    combo.Update(5.1f);
    // 5.1 seconds are past the opening window, so this match opens again instead of becoming step
    // 1.
    EXPECT_DOUBLE_EQ(combo.Combo(), 1.0);
    EXPECT_EQ(combo.ComboCount(), 0);
}

TEST_F(ComboHelperTest, RemoteStepsAndTheirEnd)
{
    ComboConfig config;
    from_json(nlohmann::json::parse(
                  R"({"datas":[{"duration":3,"mul":1.5},{"duration":2,"mul":2},{"duration":1,"mul":3}]})"),
              config);
    EXPECT_EQ(config.startDuration, 5); // missing in the value: built-in
    combo.SetConfig(config);
    combo.Init();
    combo.Combo();
    std::vector<double> muls;
    // Three configured steps and five matches: the last step's multiplier repeats, and so does its
    // window of 1 second.
    for (int i = 0; i < 5; ++i)
        muls.push_back(combo.Combo());
    EXPECT_EQ(muls, (std::vector<double>{1.5, 2, 3, 3, 3}));
    EXPECT_FLOAT_EQ(combo.WindowDuration(), 1.0f);
    EXPECT_EQ(view.Steps, (std::vector<int32_t>{1, 2, 3})); // no new sprite past the last step
    // Titles play for each of the five matches, although the step picture changes only three
    // times.
    EXPECT_EQ(view.Titles.size(), 5u);
}

TEST_F(ComboHelperTest, EmptyRemoteStepsFallBackToBuiltIn)
{
    ComboConfig config;
    from_json(nlohmann::json::parse(R"({"startDuration":4,"datas":[]})"), config);
    EXPECT_TRUE(config.datas.empty());
    combo.SetConfig(config);
    combo.Init();
    combo.Combo();
    EXPECT_DOUBLE_EQ(combo.Combo(), 1.0);
    EXPECT_DOUBLE_EQ(combo.Combo(), 2.3);
    // Only the empty list is replaced by the built-in steps; the start duration of 4 from the
    // parsed value is kept.
    EXPECT_EQ(combo.Config().datas.size(), 11u);
    EXPECT_EQ(combo.Config().startDuration, 4);
}

TEST_F(ComboHelperTest, SoundsAndRankNames)
{
    combo.Init();
    combo.Combo();
    // The opening match is made before the loop, so the rounds are combos 1 to 8 and play the
    // sounds with those numbers.
    for (int i = 0; i < 8; ++i)
    {
        combo.Combo();
        combo.PlayComboSound();
    }
    EXPECT_EQ(view.Sounds.front(), "inspire1");
    EXPECT_EQ(view.Sounds[6], "inspire7");
    EXPECT_EQ(view.Sounds[7], "inspire8");
    EXPECT_STREQ(ComboHelper::ComboSpriteName(1), "Good");
    EXPECT_STREQ(ComboHelper::ComboSpriteName(10), "Unbelievable");
    // Names exist for 1 to 10; a count on either side of that range gets the fallback.
    EXPECT_STREQ(ComboHelper::ComboSpriteName(0), "Outstanding");
    EXPECT_STREQ(ComboHelper::ComboSpriteName(11), "Outstanding");
    EXPECT_EQ(ComboHelper::GetComboSound(12), "inspire8");
}

TEST(LevelStatisticsTest, ResetKeepsArrangementCost)
{
    LevelStatistics::ResetLevelStatistics();
    LevelStatistics::StarCount = 40;
    LevelStatistics::HintCount = 2;
    LevelStatistics::StarMul = 2.3;
    LevelStatistics::BoardArrangeDuration = 7;
    LevelStatistics::BoardArrangeTimes = 3;
    LevelStatistics::Duration = 1.2345;
    LevelStatistics::CollectDiaHunt(DiaHuntItemType::clover);
    EXPECT_TRUE(LevelStatistics::IsShowCommonQuitWarning());
    // The fraction is dropped: 1234.5 ms become 1234, not 1235.
    EXPECT_EQ(LevelStatistics::GetDurationMS(), 1234);
    LevelStatistics::UpdateLevelCombo(5);
    // A lower combo after a higher one must not pull the maximum down.
    LevelStatistics::UpdateLevelCombo(3);
    EXPECT_EQ(LevelStatistics::LevelMaxCombo, 5);
    LevelStatistics::ResetLevelStatistics();
    EXPECT_EQ(LevelStatistics::StarCount, 0);
    EXPECT_EQ(LevelStatistics::HintCount, 0);
    EXPECT_EQ(LevelStatistics::LevelMaxCombo, 0);
    EXPECT_TRUE(LevelStatistics::CollectHuntTypeList.empty());
    EXPECT_DOUBLE_EQ(LevelStatistics::Duration, 0.0);
    // These three survive the reset, so code that compares them between boards has to set them
    // itself.
    EXPECT_DOUBLE_EQ(LevelStatistics::StarMul, 2.3);
    EXPECT_EQ(LevelStatistics::BoardArrangeDuration, 7);
    EXPECT_EQ(LevelStatistics::BoardArrangeTimes, 3);
    EXPECT_FALSE(LevelStatistics::IsShowCommonQuitWarning());
}

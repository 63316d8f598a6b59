// The two timed events as a player meets them, headless with the game booted in-process: the
// streak opens at level 11 from the developer's remote settings, grows with each win, pays its
// first chest and breaks on a quit; a won level with a gift pair counts into its hunt label.
#include "App/GameBoot.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Text.h"
#include "Features/DiaHunt/DiaHuntData.h"
#include "Features/DiaHunt/DiaHuntModule.h"
#include "Features/LevelRush/LevelRushData.h"
#include "Features/LevelRush/LevelRushModule.h"
#include "GameData/Config/GameConfig.h"
#include "GameData/Reward/StarRewardConfig.h"
#include "Views/DiaHunt/DiaHuntLabel.h"
#include "Views/DiaHunt/DiaHuntView.h"
#include "Views/Level/LevelEndView.h"
#include "Views/Level/LevelFixture.h"
#include "Views/Level/LevelQuitView.h"
#include "Views/Level/QuitContentMono.h"
#include "Views/LevelRush/LevelRushView.h"
#include "Views/Main/MainFragment.h"
#include "Views/Main/MainView.h"
#include "Views/Reward/RewardView.h"
#include "VornFramework/Utils/TimeUtil.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace
{
using namespace LevelTest;
using VornFramework::UIModule::GameViewMgr;

class LiveEventsLoopTest : public LevelFixture
{
protected:
    Engine::LaunchOptions MakeOptions() override
    {
        Engine::LaunchOptions options = LevelFixture::MakeOptions();
        // The developer's remote settings: the streak on, and every level carrying one gift pair.
        std::filesystem::create_directories(options.dataDir);
        std::ofstream(std::filesystem::path(options.dataDir) / "remote_config.json")
            << R"({"level_rush": {"enable": true},
                   "diamond_hunt": {"level_num_prop": {"none": 0, "one_pair": 1, "two_pair": 0}}})";
        // A screenshot path makes the renderer draw real pictures offscreen.
        options.screenshot = "unused.png";
        return options;
    }

    template <class T> static T* Shown()
    {
        GameViewMgr* mgr = GameViewMgr::Instance();
        T* view = mgr ? mgr->GetView<T>() : nullptr;
        return view && view->IsActived() ? view : nullptr;
    }
    static VornFramework::UIModule::ViewBase* ShownByName(const std::string& name)
    {
        for (VornFramework::UIModule::ViewBase* view : GameViewMgr::Instance()->ShowViewStack())
            if (view && view->IsActived() && view->ViewName() == name)
                return view;
        return nullptr;
    }

    // The player's level won by the developer's auto-play; the level end runs its steps, every
    // reward popup is claimed, then the stars. Counts the reward popups seen.
    bool WinPlayerLevel()
    {
        if (!StartLevel(Player().Level()))
            return false;
        LevelController::Instance().CheatAutoFind();
        if (!StepUntil([] { return Shown<LevelEndView>() != nullptr; }, 60 * 240))
            return false;
        onLevelEnd();
        bool claimed = false;
        for (int i = 0; i < 60 * 60 && Shown<LevelEndView>(); ++i)
        {
            if (RewardView* reward = Shown<RewardView>())
            {
                if (reward->AreBtnsShown())
                {
                    rewardsSeen.push_back(reward->ViewData()->RewardList);
                    reward->OnClaimBtnClick();
                }
            }
            else if (LevelEndView* end = Shown<LevelEndView>(); !claimed && end->QueuedActions().empty())
            {
                // The last step has run: the stars are claimed as shown.
                StepSeconds(0.5f);
                claimed = true;
                if (end->_btnClaim->GetGameObject()->ActiveInHierarchy())
                    end->OnClaimBtnClick();
                else
                    end->OnTxtClaimBtnClick();
            }
            Step();
        }
        // Whatever follows the level end (the chest screen, home) is left for the next level.
        StepSeconds(1.0f);
        if (auto* chest = ShownByName("chest_progress"))
            chest->CloseSelf();
        Step(30);
        return !Shown<LevelEndView>();
    }
    void Screenshot(const std::string& name)
    {
        std::filesystem::create_directories("screenshots");
        const std::string path = "screenshots/" + name;
        Engine::Renderer::RequestScreenshot(path);
        Step();
        EXPECT_TRUE(Engine::Renderer::LastScreenshotSucceeded());
        EXPECT_TRUE(std::filesystem::exists(path));
    }

    std::function<void()> onLevelEnd = [] {};
    std::vector<std::vector<RewardItem>> rewardsSeen;
};

TEST_F(LiveEventsLoopTest, TheStreakOpensAtLevelElevenPaysItsFirstChestOnceAndAQuitBreaksIt)
{
    MainView* home = GoHome(11);
    ASSERT_NE(home, nullptr);
    MainFragment* main = home->_mainFragment.Get();
    ASSERT_TRUE(main->_btnLevelRush->GetGameObject()->ActiveInHierarchy()) << "the rush button";
    // The label was written on an earlier frame of the wall clock: it shows the time left then.
    const int64_t remainNow = LevelRushModule::Instance().GetRemainTime();
    std::vector<std::string> recentTexts;
    for (int64_t ago = 0; ago <= 5; ++ago)
        recentTexts.push_back(VornFramework::TimeUtil::GetShorthandTime(remainNow + ago));
    EXPECT_THAT(recentTexts, testing::Contains(main->_txtLevelRushTime->GetText()));
    EXPECT_GT(LevelRushModule::Instance().GetRemainTime(), 47 * 3600);

    // The star chest stays shut: the coins counted here are the streak's and the hunt's.
    auto stars = std::make_shared<VornFramework::StarRewardConfig>();
    stars->StarsConfig = {1000000};
    stars->RewardsConfig = {VornFramework::StarRewardItem{"90001,1", {}}};
    VornFramework::GameConfig::Instance().RegisterConfig(stars);
    const int32_t coins = Player().Coin();
    for (int win = 1; win <= 3; ++win)
    {
        SCOPED_TRACE(win);
        ASSERT_TRUE(WinPlayerLevel());
        EXPECT_EQ(LevelRushModule::Instance().RushLevel(), win);
    }
    EXPECT_EQ(Player().Level(), 14);
    // Level 3 of the streak holds the first chest: five coins, credited once by its popup.
    ASSERT_FALSE(rewardsSeen.empty());
    EXPECT_NE(std::find(rewardsSeen.begin(), rewardsSeen.end(), std::vector<RewardItem>{{CoinID, 5}}),
              rewardsSeen.end());
    int32_t huntCoins = 0;
    for (const auto& rewards : rewardsSeen)
        for (const RewardItem& item : rewards)
            if (item.id == CoinID && rewards != std::vector<RewardItem>{{CoinID, 5}})
                huntCoins += item.num;
    EXPECT_EQ(Player().Coin(), coins + 5 + huntCoins);

    // Leaving the next level warns and, confirmed, clears the streak.
    ASSERT_TRUE(StartLevel(Player().Level()));
    View()->Back();
    ASSERT_TRUE(StepUntil([] { return Shown<LevelQuitView>() != nullptr; }, 60));
    LevelQuitView* quit = Shown<LevelQuitView>();
    EXPECT_TRUE(quit->_quitLevelRush->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(LevelRushModule::Instance().RushLevel(), 3) << "nothing lost before the confirmation";
    for (int page = 0; page < 3 && Shown<LevelQuitView>(); ++page)
    {
        quit->OnRestartAndQuitClick();
        StepSeconds(0.6f);
    }
    EXPECT_EQ(LevelRushModule::Instance().RushLevel(), 0);
}

TEST_F(LiveEventsLoopTest, AWonLevelElevenWithAGiftPairCountsTwoIntoItsLabelAndSavesThePeriod)
{
    ASSERT_NE(GoHome(11), nullptr);
    DiaHuntModule& hunt = DiaHuntModule::Instance();
    ASSERT_TRUE(hunt.IsDiamondHuntOpen());
    const std::vector<DiaHuntItemData> before = hunt.GetDiaHuntDatas();
    ASSERT_FALSE(before.empty());
    std::string labelText;
    onLevelEnd = [&]
    {
        // The label shows the count before the pair; the badge lands after half a second.
        LevelEndView* end = Shown<LevelEndView>();
        ASSERT_EQ(LevelStatistics::CollectHuntTypeList.size(), 1u);
        StepSeconds(1.2f);
        labelText = end->_diaHuntLabels[0]->_txtProgress->GetText();
    };
    ASSERT_TRUE(WinPlayerLevel());
    EXPECT_EQ(labelText, "2/20");
    const DiaHuntData saved = DiaHuntData::LoadLocalData();
    int32_t total = 0;
    for (const DiaHuntItemData& entry : saved.CollectDatas)
        total += entry.CollectNum;
    EXPECT_EQ(total, 2);
    EXPECT_EQ(saved.CollectDatas, hunt.GetDiaHuntDatas());
}

TEST_F(LiveEventsLoopTest, ScreenshotsOfTheTwoEventPopups)
{
    ASSERT_NE(GoHome(12), nullptr);
    LevelRushModule::Instance().Data().SetRushLevel(4);
    StepSeconds(0.5f);
    Screenshot("home_events.png");
    GameViewMgr::Instance()->ShowView<LevelRushView>();
    ASSERT_TRUE(StepUntil([] { return Shown<LevelRushView>() != nullptr; }, 60));
    StepSeconds(0.6f);
    Screenshot("level_rush_view.png");
    Shown<LevelRushView>()->CloseSelf();
    StepSeconds(0.6f);

    auto data = std::make_shared<DiaHuntViewData>();
    data->ItemData = {26, DiaHuntItemType::clover};
    GameViewMgr::Instance()->ShowView<DiaHuntView>(data);
    ASSERT_TRUE(StepUntil([] { return Shown<DiaHuntView>() != nullptr; }, 60));
    StepSeconds(0.6f);
    Screenshot("dia_hunt_view.png");
}
} // namespace

namespace
{
TEST_F(LiveEventsLoopTest, ThePopupsPlayButtonStartsThePlayersLevelAndClosesThePopupAndHome)
{
    ASSERT_NE(GoHome(12), nullptr);
    // No interstitial before the level: the player bought ad-free play.
    Player().SetNoAD(true);
    GameViewMgr::Instance()->ShowView<LevelRushView>();
    ASSERT_TRUE(StepUntil([] { return Shown<LevelRushView>() != nullptr; }, 60));
    StepSeconds(0.6f);
    Shown<LevelRushView>()->OnPlayClick();
    ASSERT_TRUE(StepUntil([] { return View() != nullptr && LevelView::IsLevelRuning; }, 1200));
    EXPECT_EQ(LevelController::Instance().Level, 12);
    EXPECT_EQ(Shown<LevelRushView>(), nullptr);
    EXPECT_EQ(Shown<MainView>(), nullptr);
}
} // namespace

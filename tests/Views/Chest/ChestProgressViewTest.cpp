// The chest screen in the booted game: the star and level chests fill, open in one record write
// before their popups, and the screen ends on Home or Next.
#include "Engine/Render/Renderer.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Features/Rate/RateManager.h"
#include "Features/Rate/RateStar.h"
#include "Features/Rate/RateView.h"
#include "Views/Chest/ChestDetailView.h"
#include "Views/Chest/ChestDetailViewData.h"
#include "Views/Chest/ChestFlowFixture.h"
#include "Views/Common/CurtainView.h"
#include "Views/Level/LevelEndView.h"
#include "Views/Level/StarLabelView.h"
#include "Views/Main/MainView.h"
#include "Views/Reward/ItemView.h"
#include "Views/Reward/RewardThemes.h"
#include "Views/Theme/ThemeManager.h"
#include "Views/Theme/ThemeRewardView.h"

#include <filesystem>

namespace
{
using namespace ChestTest;

class ChestProgressViewTest : public ChestFlowFixture
{
protected:
    // Both hooks are static and outlive a test. The rating hook may hold references to locals of a
    // test body that has already ended, so it must go before the base tear-down.
    void TearDown() override
    {
        RewardThemes::Set(nullptr);
        ChestProgressView::SetRatePrompt(nullptr);
        ChestFlowFixture::TearDown();
    }
    static std::string StarBarText() { return Shown<ChestProgressView>()->_txtStarSlider->GetText(); }
    static float StarBarFill() { return Shown<ChestProgressView>()->_imgSliderStar->FillAmount(); }
    // Writes each cell of the popup's row as its item id and the shown amount, in row order, such
    // as "90001 x20". There must be a popup up when it is called.
    static std::vector<std::string> PopupCells()
    {
        std::vector<std::string> cells;
        for (const auto& cell : Shown<RewardView>()->RewardItemViews())
            cells.push_back(std::to_string(cell->ID) + " " + cell->TxtNum->GetText());
        return cells;
    }
};

// One win and what should follow from it: stars before and earned, whether the chest opens, and
// the full list of steps the screen should queue for it.
struct StarCase
{
    const char* name;
    int32_t before;
    int32_t earned;
    bool opens;
    int32_t starsAfter;
    std::string barWhenFull; // the star bar's text as the fill ends
    std::string barAfter;    // and after the popup
    std::vector<std::string> steps;
};

TEST_F(ChestProgressViewTest, TheStarChestFillsOpensOnceAndKeepsTheOverflow)
{
    // Level 7 has no level chest, so the stars alone decide. 25 + 17 = 42 passes 30 and carries 12
    // over to the chest of 40, which needs the extra RefreshMoreStarSlider step. 25 + 5 hits 30
    // exactly, leaves 0 and keeps the full bar. 10 + 5 stays short, so there is no
    // ReceiveStarReward.
    const std::vector<StarCase> cases = {
        {"25+17 of 30",
         25,
         17,
         true,
         12,
         "30/30",
         "12/40",
         {"ShowTitleComboSprite", "StarFlyToChest", "AddStarSliderProgress", "ReceiveStarReward",
          "RefreshMoreStarSlider", "AddLevelSliderProgress", "CheckShowGameRate", "ShowButton"}},
        {"25+5 of 30",
         25,
         5,
         true,
         0,
         "30/30",
         "30/30",
         {"ShowTitleComboSprite", "StarFlyToChest", "AddStarSliderProgress", "ReceiveStarReward",
          "AddLevelSliderProgress", "CheckShowGameRate", "ShowButton"}},
        {"10+5 of 30",
         10,
         5,
         false,
         15,
         "15/30",
         "15/30",
         {"ShowTitleComboSprite", "StarFlyToChest", "AddStarSliderProgress", "AddLevelSliderProgress",
          "CheckShowGameRate", "ShowButton"}},
    };
    for (const StarCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one booted game, so the count of opened chests goes back to 0 to make 30
        // the next target again. Coins and hints keep growing and are compared with their values
        // at the start of the case.
        Player().SetStarRewardTimes(0);
        const int32_t coins = Player().Coin();
        const int32_t hints = Player().PropHint();
        const size_t reports = CurrencyReports().size();
        ChestProgressView* view = ShowChests(7, c.before, c.earned);
        ASSERT_NE(view, nullptr);
        // The first two steps hand on at once (no star label is open).
        EXPECT_EQ(view->RunningAction(), "AddStarSliderProgress");
        // The first two steps are already over and can't be read from the view, so they are
        // written out; the running step and the queue supply the rest.
        std::vector<std::string> steps{"ShowTitleComboSprite", "StarFlyToChest", view->RunningAction()};
        for (const std::string& step : view->QueuedActions())
            steps.push_back(step);
        EXPECT_EQ(steps, c.steps);

        // By now the fill is over. With 42 stars the text still stops at the chest's size, 30/30.
        StepSeconds(0.35f);
        EXPECT_EQ(StarBarText(), c.barWhenFull);
        if (c.opens)
        {
            ASSERT_TRUE(StepUntil([] { return Shown<RewardView>() != nullptr; }, 10));
            EXPECT_EQ(view->ViewCanvasGroup()->Alpha(), 0.0f) << "hidden behind the popup";
            // Opened before the popup shows it: in the record and on disk, once.
            EXPECT_EQ(Player().Star(), c.starsAfter);
            EXPECT_EQ(Player().StarRewardTimes(), 1);
            EXPECT_EQ(Player().Coin(), coins + ChestCoins);
            EXPECT_EQ(Player().PropHint(), hints + 1);
            const nlohmann::json saved = CommittedRecord();
            EXPECT_EQ(saved["star"], c.starsAfter);
            EXPECT_EQ(saved["starRewardTimes"], 1);
            EXPECT_EQ(saved["coin"], coins + ChestCoins);
            EXPECT_EQ(PopupCells(), (std::vector<std::string>{"90001 x20", "90005 x1"}));
            ASSERT_TRUE(ClaimReward());
            EXPECT_EQ(Player().Coin(), coins + ChestCoins) << "the popup credits nothing more";
            EXPECT_EQ(view->ViewCanvasGroup()->Alpha(), 1.0f);
            // The reports of the opening, in their order and scenes.
            const std::vector<std::string> all = CurrencyReports();
            // Reports pile up over the cases; `reports` marks where this one begins.
            const std::vector<std::string> opened(all.begin() + static_cast<long>(reports), all.end());
            // The opening reports the whole star count as spent, then the remainder as earned
            // again. For 25 + 17 that is "spend star 42 bal 0" first and "earn star 12 bal 12"
            // last; for 25 + 5 nothing remains and the last report is absent.
            std::vector<std::string> expected = {
                "spend star " + std::to_string(c.before + c.earned) + " bal 0 prop/star_chest chest_progress",
                "earn coin 20 bal " + std::to_string(coins + ChestCoins) + " reward/ star",
                "earn hint 1 bal " + std::to_string(hints + 1) + " reward/ star"};
            if (c.starsAfter > 0)
                expected.push_back("earn star " + std::to_string(c.starsAfter) + " bal " +
                                   std::to_string(c.starsAfter) + " reward/ progress_chest");
            EXPECT_EQ(opened, expected);
        }
        // The last step runs with the queue already empty, so both have to be empty before the
        // screen is finished.
        ASSERT_TRUE(
            StepUntil([&] { return view->QueuedActions().empty() && view->RunningAction().empty(); }, 120));
        EXPECT_EQ(StarBarText(), c.barAfter);
        if (c.starsAfter == 12)
        {
            EXPECT_NEAR(StarBarFill(), 12.0f / 40.0f, 0.01f) << "the bar restarts with the next chest's size";
        }
        EXPECT_EQ(Player().Star(), c.starsAfter);
        EXPECT_EQ(Player().StarRewardTimes(), c.opens ? 1 : 0);
        StepSeconds(0.35f);
        EXPECT_EQ(view->_cgBtns->Alpha(), 1.0f);
        // Closed so that the next case gets a newly shown screen with its own data.
        view->CloseSelf();
        Step();
    }
}

TEST_F(ChestProgressViewTest, TheLevelChestOfFourOfFiveOpensWithTheLevelsTheme)
{
    // Gives a theme for level 5 and for no other, so the extra cell in the popup can be traced to
    // the level that was won.
    struct OneTheme : IRewardThemes
    {
        std::optional<RewardItem> GetThemeReward(int32_t level) override
        {
            return level == 5 ? std::optional<RewardItem>(RewardItem(70002, 1)) : std::nullopt;
        }
    };
    RewardThemes::Set(std::make_unique<OneTheme>());
    const int32_t coins = Player().Coin();
    const int32_t hints = Player().PropHint();
    // 3 + 4 = 7 stars stay below 30, so the popup that appears can only be the level chest's.
    // Winning level 5 moves its bar from 4/5 to 5/5.
    ChestProgressView* view = ShowChests(5, 3, 4);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_txtLevelSlider->GetText(), "4/5");
    ASSERT_TRUE(StepUntil([] { return Shown<RewardView>() != nullptr; }, 120));
    EXPECT_EQ(view->_txtLevelSlider->GetText(), "5/5");
    EXPECT_EQ(view->_imgSliderLevel->FillAmount(), 1.0f);
    // The chest's own coins and hint come first, and the theme is added behind them.
    EXPECT_EQ(PopupCells(), (std::vector<std::string>{"90001 x5", "90005 x1", "70002 x1"}));
    EXPECT_EQ(Player().Coin(), coins + 5);
    EXPECT_EQ(Player().PropHint(), hints + 1);
    // Checked while the popup is still up, so the credit is on disk before the player claims.
    EXPECT_EQ(CommittedRecord()["coin"], coins + 5);
    EXPECT_EQ(Player().Star(), 7) << "no star chest";
    ASSERT_TRUE(ClaimReward());
    EXPECT_EQ(Player().Coin(), coins + 5);
    EXPECT_TRUE(StepUntil([&] { return view->RunningAction().empty(); }, 120));
}

TEST_F(ChestProgressViewTest, TheLevelTenChestUnlocksItsPackagedThemeOnce)
{
    // The game's own answers: the catalogue's level-10 theme (packaged) joins that chest.
    ASSERT_FALSE(ThemeManager::Instance().IsThemeUnlock(70002));
    // RewardThemes is left as the game set it up here, unlike in the test above. The 7 stars again
    // open no star chest.
    ChestProgressView* view = ShowChests(10, 3, 4);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(StepUntil([] { return Shown<RewardView>() != nullptr; }, 120));
    EXPECT_EQ(PopupCells().back(), "70002 x1");
    ASSERT_TRUE(StepUntil([] { return ThemeManager::Instance().IsThemeUnlock(70002); }, 300))
        << "unlocked once the row is in place";
    // Half a second later the theme's own popup flies it in; going back returns to the chest.
    ASSERT_TRUE(StepUntil([] { return Shown<ThemeRewardView>() != nullptr; }, 120));
    StepSeconds(1.2f);
    // Invokes the button's click directly instead of sending a tap to its place on the screen.
    Shown<ThemeRewardView>()->_btnReturn->OnClick().Invoke();
    ASSERT_TRUE(StepUntil([] { return Shown<ThemeRewardView>() == nullptr; }, 120));
    ASSERT_TRUE(ClaimReward());
    EXPECT_TRUE(StepUntil([&] { return view->RunningAction().empty(); }, 120));
}

TEST_F(ChestProgressViewTest, BothChestsOpenOneAfterTheOtherThenTheRatingPrompt)
{
    std::vector<std::string> order;
    std::function<void()> rateClosed;
    // Returning true tells the screen that a prompt is up. The test keeps onClosed and so decides
    // when the prompt ends, which lets it look at the waiting screen in between.
    ChestProgressView::SetRatePrompt(
        [&](std::function<void()> onClosed)
        {
            order.push_back("rate");
            rateClosed = std::move(onClosed);
            return true;
        });
    // One win that fills both: 25 + 17 = 42 passes the star chest's 30, and level 5 completes the
    // first level chest.
    ChestProgressView* view = ShowChests(5, 25, 17);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(StepUntil([] { return Shown<RewardView>() != nullptr; }, 120));
    order.push_back(ToString(Shown<RewardView>()->ViewData()->RewardCategory));
    ASSERT_TRUE(ClaimReward());
    // ClaimReward returns true only once the first popup is gone, so the popup found here is the
    // second one.
    ASSERT_TRUE(StepUntil([] { return Shown<RewardView>() != nullptr; }, 120));
    order.push_back(ToString(Shown<RewardView>()->ViewData()->RewardCategory));
    ASSERT_TRUE(ClaimReward());
    ASSERT_TRUE(StepUntil([&] { return rateClosed != nullptr; }, 120));
    EXPECT_EQ(order, (std::vector<std::string>{"star", "level", "rate"}));
    // The screen stays hidden and its step stays open for as long as the prompt hasn't called
    // back.
    EXPECT_EQ(view->ViewCanvasGroup()->Alpha(), 0.0f);
    EXPECT_EQ(view->RunningAction(), "CheckShowGameRate");
    // The callback shows the screen again at once; the end of the step is checked one frame later.
    rateClosed();
    EXPECT_EQ(view->ViewCanvasGroup()->Alpha(), 1.0f);
    Step();
    EXPECT_TRUE(view->RunningAction().empty());
}

TEST_F(ChestProgressViewTest, AFailingStepIsLoggedAndTheQueueGoesOn)
{
    // Throws in place of answering. The log must name both the step and the exception's text, and
    // the steps behind it must still run.
    ChestProgressView::SetRatePrompt([](std::function<void()>) -> bool
                                     { throw std::runtime_error("no settings"); });
    // 15 stars and level 7 open no chest, so the queue reaches the rating step without a popup to
    // claim.
    ChestProgressView* view = ShowChests(7, 10, 5);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(StepUntil([&] { return view->RunningAction().empty(); }, 200));
    EXPECT_TRUE(log.Contains("CheckShowGameRate failed: no settings"));
    StepSeconds(0.35f);
    EXPECT_EQ(view->_cgBtns->Alpha(), 1.0f) << "the buttons come all the same";
}

// The combo title at its grown size stays clear of the star label above it (open over the screen
// until its star has flown) and of the star chest's name below it.
TEST_F(ChestProgressViewTest, TheComboTitleSitsBetweenTheStarLabelAndTheStarChestsName)
{
    // The label has to be open before the chest screen, as the screen's first steps hand on at
    // once when there is none.
    GameViewMgr::Instance()->ShowViewByName("StarLabelView");
    Step();
    StarLabelView* label = Shown<StarLabelView>();
    ASSERT_NE(label, nullptr);
    // The panel's place is taken now, because the label may be gone by the time the title has
    // grown.
    const Engine::Rect labelPanel =
        label->ImgStar->GetTransform()->Parent()->GetGameObject()->GetRectTransform()->WorldRect();
    ChestProgressView* chests = ShowChests(7, 10, 5);
    ASSERT_NE(chests, nullptr);
    // Enough time for the title to reach its scale of 1.2, the size at which it takes up the most
    // room; the next assertion confirms it.
    StepSeconds(1.2f);
    ASSERT_NEAR(chests->_imgMaxCombo->GetTransform()->LocalScale().x, 1.2f, 1e-3f);
    const Engine::Rect title = chests->_imgMaxCombo->GetRectTransform()->WorldRect();
    const Engine::Rect chestName =
        chests->GetGameObject()->Find("StarChest/Title")->GetRectTransform()->WorldRect();
    // A title without height could pass both overlap checks without proving anything.
    EXPECT_GT(title.height, 0.0f);
    EXPECT_FALSE(title.Overlaps(labelPanel)) << title.y + title.height << " over " << labelPanel.y;
    EXPECT_FALSE(title.Overlaps(chestName)) << title.y << " under " << chestName.y + chestName.height;
}

TEST_F(ChestProgressViewTest, WithoutItsDataTheScreenLogsAndCloses)
{
    // Kept to show that a screen opened without data leaves the player's stars alone.
    const int32_t stars = Player().Star();
    GameViewMgr::Instance()->ShowViewByName("ChestProgressView");
    Step(3);
    EXPECT_TRUE(log.Contains("ChestProgressView viewData is null"));
    EXPECT_EQ(Shown<ChestProgressView>(), nullptr);
    EXPECT_EQ(Shown<RewardView>(), nullptr);
    EXPECT_EQ(Player().Star(), stars);
}

TEST_F(ChestProgressViewTest, AWonLevelLeadsToTheChestScreenThenHome)
{
    // Level 2 is won without the ad offer: its plain claim leads on.
    ASSERT_TRUE(StartLevel(2));
    // The count is set by hand, so no tiles need to be played before the win is declared.
    LevelStatistics::StarCount = 9;
    LevelController::Instance().LevelSuccess();
    ASSERT_TRUE(StepUntil([] { return Shown<LevelEndView>() != nullptr; }, 300));
    LevelEndView* end = Shown<LevelEndView>();
    ASSERT_TRUE(StepUntil([&] { return end->_btnClaim->GetGameObject()->ActiveInHierarchy(); }, 300));
    Step(30);
    // The tap goes to the button's place on the screen, so the button must be active and reachable
    // there, not merely exist.
    Engine::Input::InjectTap(Engine::EventSystem::ScreenPointOf(end->_btnClaim->GetGameObject()));
    ASSERT_TRUE(StepUntil([] { return Shown<ChestProgressView>() != nullptr; }, 300));
    ChestProgressView* chests = Shown<ChestProgressView>();
    ASSERT_TRUE(StepUntil([&] { return chests->_cgBtns->Alpha() == 1.0f; }, 300));
    Step(20);
    Engine::Input::InjectTap(Engine::EventSystem::ScreenPointOf(chests->_btnHome->GetGameObject()));
    Step(3);
    EXPECT_NE(Shown<MainView>(), nullptr);
    EXPECT_EQ(Shown<ChestProgressView>(), nullptr);
    EXPECT_EQ(View(), nullptr) << "the level screen is closed";
}

TEST_F(ChestProgressViewTest, NextGoesBehindTheCurtainIntoTheNextLevel)
{
    // ShowChests sets the player to the level after the one won, here 4, and that is the level
    // Next has to start.
    ChestProgressView* view = ShowChests(3, 10, 5);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(StepUntil([&] { return view->_cgBtns->Alpha() == 1.0f; }, 300));
    Step(20);
    Engine::Input::InjectTap(Engine::EventSystem::ScreenPointOf(view->_btnNext->GetGameObject()));
    Step(2);
    // The curtain is up within two frames of the tap, while the chest screen may take up to 300
    // more to close behind it.
    EXPECT_NE(Shown<CurtainView>(), nullptr);
    ASSERT_TRUE(StepUntil([] { return Shown<ChestProgressView>() == nullptr; }, 300))
        << "closed behind the curtain";
    // A level view alone isn't enough; the level must also be running before its number is read.
    ASSERT_TRUE(StepUntil([] { return View() && LevelView::IsLevelRuning; }, 600));
    EXPECT_EQ(LevelController::Instance().Level, 4);
}

// Runs the same booted game with the screenshot option set and saves pictures at chosen moments.
// The checks cover that a picture was written and that the right screen was up, not what the
// picture looks like. Paths are relative to the working directory.
class ChestScreenshotTest : public ChestProgressViewTest
{
protected:
    Engine::LaunchOptions MakeOptions() override
    {
        Engine::LaunchOptions options = ChestProgressViewTest::MakeOptions();
        // Save passes a path of its own for each picture, so this name is not one of the files it
        // checks.
        options.screenshot = "unused.png";
        return options;
    }
    // The request is carried out by the frame that follows, so the checks come after the Step. A
    // file left by an earlier run would satisfy the exists check, which is why the renderer's own
    // result is checked too.
    static void Save(const std::string& path)
    {
        std::filesystem::create_directories("screenshots");
        Engine::Renderer::RequestScreenshot(path);
        Step();
        EXPECT_TRUE(Engine::Renderer::LastScreenshotSucceeded());
        EXPECT_TRUE(std::filesystem::exists(path));
    }
};

TEST_F(ChestScreenshotTest, TheChestScreenAndTheRewardPopupWithItsRow)
{
    // Level 7 won with 17 stars on top of 25: the star chest of 30 opens.
    Player().SetLevel(7);
    ASSERT_TRUE(StartLevel(7));
    GameViewMgr::Instance()->CloseView<MainView>();
    // Set after the level has started and before the win, so that the win adds its 17 stars to
    // exactly 25.
    Player().SetStar(25);
    LevelStatistics::StarCount = 17;
    LevelStatistics::LevelMaxCombo = 4;
    LevelController::Instance().LevelSuccess();
    ASSERT_TRUE(StepUntil([] { return Shown<LevelEndView>() != nullptr; }, 300));
    LevelEndView* end = Shown<LevelEndView>();
    // This win ends on the text claim button, unlike level 2 above, whose plain button leads on.
    ASSERT_TRUE(StepUntil([&] { return end->_btnTxtClaim->GetGameObject()->ActiveInHierarchy(); }, 300));
    Step(30);
    Engine::Input::InjectTap(Engine::EventSystem::ScreenPointOf(end->_btnTxtClaim->GetGameObject()));
    ASSERT_TRUE(StepUntil([] { return Shown<ChestProgressView>() != nullptr; }, 300));
    // The star has landed in the chest and the bar is filling.
    ASSERT_TRUE(StepUntil(
        [] { return Shown<ChestProgressView>()->RunningAction() == "AddStarSliderProgress"; }, 300));
    // Partway into the fill; the star chest test above finds the bar full after 0.35 seconds.
    StepSeconds(0.2f);
    Save("screenshots/chest_progress.png");
    ASSERT_TRUE(StepUntil([] { return Shown<RewardView>() != nullptr; }, 60));
    ASSERT_TRUE(StepUntil([] { return Shown<RewardView>()->AreBtnsShown(); }, 300));
    StepSeconds(0.6f);
    Save("screenshots/reward_popup.png");
    // 25 + 17 - 30 = 12, already true with the popup still unclaimed.
    EXPECT_EQ(Player().Star(), 12);
}
TEST_F(ChestScreenshotTest, TheRatingPromptAndItsFeedbackForm)
{
    RateManager::Instance().ShowRateView();
    StepSeconds(0.5f);
    Save("screenshots/rate_prompt.png");
    RateView* rate = Shown<RateView>();
    ASSERT_NE(rate, nullptr);
    // Index 2 is the third star button; tapping it leads to the second picture.
    Engine::Input::InjectTap(
        Engine::EventSystem::ScreenPointOf(rate->_rateStarTop->BtnStars[2]->GetGameObject()));
    StepSeconds(0.2f);
    Save("screenshots/rate_feedback.png");
}
TEST_F(ChestScreenshotTest, TheLevelChestPopupFromTheHomeScreen)
{
    // The popup gets its numbers by hand, 3 of 10, and is opened by name over the home screen that
    // the fixture's SetUp left showing.
    auto data = std::make_shared<ChestDetailViewData>();
    data->ChestType = EChestType::level;
    data->SliderValue = 3;
    data->SliderTotalValue = 10;
    GameViewMgr::Instance()->ShowViewByName("ChestDetailView", data);
    StepSeconds(0.6f);
    // Asserted before saving, so a picture of the bare home screen can't pass for the popup's.
    ASSERT_NE(Shown<ChestDetailView>(), nullptr);
    Save("screenshots/chest_detail.png");
}
} // namespace

// The reward popup: what it credits, when its buttons appear, the ad's second credit, the theme
// hand-over and its cells going back to the pool.
#include "Views/Reward/RewardView.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Pool/ObjectPool.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Support/LogCapture.h"
#include "Views/LevelDialogFixture.h"
#include "Views/Reward/ItemView.h"
#include "Views/Reward/RewardThemes.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigManager.h"
#include "VornFramework/UI/RotateSelf.h"
#include "VornFramework/UI/SpineSequence.h"

#include <optional>

namespace
{
using namespace ViewsTest;

// The tests tie these ids to the player record: the first raises the coins, the second the hints.
constexpr int32_t Coin = 90001;
constexpr int32_t Hint = 90005;
constexpr int32_t Theme = 70003;

// Records what the popup asks of the themes; the theme popup "shows" at once.
class RecordingThemes : public IRewardThemes
{
public:
    // The test hands this object over to RewardThemes and keeps no handle to it, so the results
    // are written through pointers into the test's own variables.
    std::vector<int32_t>* unlocked;
    std::vector<int32_t>* shown;
    std::function<void()>* onClosed;
    // Returned by the unlock call. With false the id is still recorded as unlocked, which stands
    // for a theme whose bundle has not arrived.
    bool available = true;

    RecordingThemes(std::vector<int32_t>* u, std::vector<int32_t>* s, std::function<void()>* c)
        : unlocked(u), shown(s), onClosed(c)
    {
    }
    bool UnlockThemeReward(int32_t id) override
    {
        unlocked->push_back(id);
        return available;
    }
    // The closing callback is stored instead of run, so the test decides when the theme popup goes
    // away. The shown callback runs before this returns.
    bool ShowThemeReward(int32_t id, Engine::Vector3, float, std::function<void()> shownCallBack,
                         std::function<void()> closed) override
    {
        shown->push_back(id);
        *onClosed = std::move(closed);
        shownCallBack();
        return true;
    }
};

class RewardViewTest : public LevelDialogFixture
{
protected:
    // The view is loaded ahead of time, so that Open needs a single short step to have it on
    // screen and the timings in the tests start close to zero.
    void SetUp() override
    {
        LevelDialogFixture::SetUp();
        mgr->LoadView<RewardView>();
        Step(5, 0.01f);
        ASSERT_NE(mgr->GetView<RewardView>(), nullptr);
    }
    void TearDown() override
    {
        // Both are static settings that outlive one test, so a recording theme or a remote delay
        // left here would reach the next one.
        RewardThemes::Set(nullptr);
        Vorn::VornSDK::SetRemoteConfigManager(nullptr);
        LevelDialogFixture::TearDown();
    }

    // Shows the popup with the given rewards and returns it, or null if it is not active after one
    // step. The credited flag tells the popup that the caller has already paid the rewards out.
    RewardView* Open(ERewardCategory category, std::vector<RewardItem> rewards, bool showAd,
                     ESpineType spine = ESpineType::Box, bool credited = false)
    {
        auto data = std::make_shared<RewardViewData>(category, Engine::Vector3{0, 0, 0},
                                                     Engine::Vector3{0.1f, 0.1f, 1}, std::move(rewards),
                                                     spine, showAd);
        data->IsRewardCredited = credited;
        // Cleared for each showing, so a test that opens the popup several times can expect
        // exactly one closing each time.
        closed = 0;
        mgr->ShowView<RewardView>([this] { ++closed; }, data);
        Step(1, 0.01f);
        return View();
    }
    RewardView* View() const
    {
        // The manager can still return a view that has been closed, so being active is checked as
        // well.
        RewardView* view = mgr->GetView<RewardView>();
        return view && view->IsActived() ? view : nullptr;
    }
    // The delay is passed as text, as a remote value would arrive, which lets a test try input
    // such as "nan".
    static void SetRemoteDelay(const std::string& value)
    {
        Vorn::RemoteDefaults defaults;
        defaults.Set("reward_btn_show_delay", value);
        Vorn::VornSDK::SetRemoteConfigManager(
            std::make_unique<Vorn::RemoteConfigManager>(defaults, nullptr, false));
    }
    static bool Visible(const Engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
    // All three conditions matter: a group that is still fading in, or that is visible but lets
    // touches through, does not count as usable.
    static bool ButtonsUsable(const RewardView* view)
    {
        const Engine::CanvasGroup* group = view->_cgBtns.Get();
        return group->Alpha() > 0.99f && group->Interactable() && group->BlocksRaycasts();
    }
    static std::vector<std::string> CellTexts(const RewardView* view)
    {
        std::vector<std::string> texts;
        // A missing cell leaves a marker instead of being skipped, so the texts keep the positions
        // of the rewards.
        for (const auto& cell : view->RewardItemViews())
            texts.push_back(cell ? TextOf(cell->TxtNum) : "<gone>");
        return texts;
    }

    int closed = 0;
    EngineTest::LogCapture log;
};

TEST_F(RewardViewTest, OpeningCreditsTheRewardsUnlessTheCallerAlreadyHas)
{
    struct Case
    {
        ERewardCategory category;
        bool credited;
        int32_t coinsAdded;
        const char* scene;
    };
    for (const Case& c :
         {Case{ERewardCategory::star, false, 25, "star"}, Case{ERewardCategory::level, false, 25, "level"},
          Case{ERewardCategory::level_rush, false, 25, "level_rush"},
          Case{ERewardCategory::diamond_hunt, false, 25, "diamond_hunt"},
          Case{ERewardCategory::star, true, 0, nullptr}, Case{ERewardCategory::level, true, 0, nullptr}})
    {
        // The cases share one player record, so each result is measured against values read just
        // before the popup opens.
        const int32_t coins = Record().Coin();
        const int32_t hints = Record().PropHint();
        const size_t reports = CurrencyReports().size();
        const int imps = CountEvent("chest_imp");
        ASSERT_NE(Open(c.category, {{Coin, 25}, {Hint, 1}}, true, ESpineType::Box, c.credited), nullptr);
        EXPECT_EQ(Record().Coin(), coins + c.coinsAdded) << ToString(c.category) << " " << c.credited;
        EXPECT_EQ(Record().PropHint(), hints + (c.credited ? 0 : 1));
        EXPECT_EQ(CountEvent("chest_imp"), imps + 1) << "the popup is reported either way";
        const std::vector<std::string> all = CurrencyReports();
        // One report for each of the two rewards, and none if the caller has already credited
        // them. The coin comes first in the list, so its report is the first new one.
        ASSERT_EQ(all.size(), reports + (c.credited ? 0 : 2));
        if (c.scene)
        {
            EXPECT_EQ(all[reports], "earn coin 25 bal " + std::to_string(coins + 25) + " reward/ " + c.scene);
        }
        // The popup must be closed before the next case, or it would be opened over a showing that
        // is still active.
        View()->CloseSelf();
        Step(2);
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(RewardViewTest, TheBoxOpensThenTheRowComesOutAndTheAnimationShowsTheButtons)
{
    // Set before opening, so the half second is already in place when the buttons appear.
    SetRemoteDelay("0.5");
    RewardView* view = Open(ERewardCategory::star, {{Coin, 25}, {Hint, 1}, {90004, 2}}, true);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Visible(view->_rectBox.Get()));
    EXPECT_FALSE(Visible(view->_rectBag.Get()));
    EXPECT_EQ(view->_boxSpineSequence->SpineGraphic->SkinName(), "Blue");
    EXPECT_EQ(CellTexts(view), (std::vector<std::string>{"x25", "x1", "x2"}));
    EXPECT_EQ(TextOf(view->_txtADMul), "X2");
    EXPECT_FALSE(ButtonsUsable(view));
    EXPECT_TRUE(Visible(view->_btnClaimAD.Get()));
    // With an ad on offer, the ad button takes the place of the large claim button, and the text
    // claim follows later.
    EXPECT_FALSE(Visible(view->_btnClaim.Get()));
    EXPECT_FALSE(Visible(view->_btnTxtClaim.Get()));
    // The box has flown in by 1.0 s; its opening step (1.2 s) calls ShowBtns at 2.2 s.
    StepSeconds(1.0);
    EXPECT_NEAR(view->_rectBox->LocalScale().x, 1.0f, 0.01f);
    // About 2.1 s in, just before the animation's call at 2.2 s; the 0.15 s step below passes it.
    StepSeconds(1.1);
    EXPECT_FALSE(view->AreBtnsShown());
    const float rowScale = view->_rectRewardParent->LocalScale().x;
    // The row grows from a small scale to 1, so a value between the two shows that it is moving
    // and has neither waited nor jumped to the end.
    EXPECT_TRUE(rowScale > 0.1f && rowScale < 0.95f) << "the row is coming out: " << rowScale;
    StepSeconds(0.15);
    EXPECT_TRUE(view->AreBtnsShown());
    EXPECT_TRUE(ButtonsUsable(view));
    EXPECT_FALSE(Visible(view->_btnTxtClaim.Get())) << "the plain claim waits the remote delay";
    // The delay counts from the buttons' arrival: 2.2 + 0.5 = 2.7 s, and the clock now stands at
    // about 2.75 s.
    StepSeconds(0.5);
    EXPECT_TRUE(Visible(view->_btnTxtClaim.Get()));
    EXPECT_NEAR(view->_rectRewardParent->LocalScale().x, 1.0f, 0.01f);
    EXPECT_FALSE(log.Contains("did not call ShowBtns"));
    Tap(view->_btnTxtClaim);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(CountEvent("chest_collect_clk"), 1);
}

TEST_F(RewardViewTest, AnAnimationThatNeverCallsBackStillShowsTheButtonsOnce)
{
    // The second round shows that the fallback is armed again for every showing, not used up by
    // the first.
    for (int showing = 0; showing < 2; ++showing)
    {
        RewardView* view = Open(ERewardCategory::level, {{Coin, 10}}, false);
        ASSERT_NE(view, nullptr);
        // A stalled skeleton never completes its opening step.
        view->_boxSpineSequence->SpineGraphic->SetFreeze(true);
        // The fallback must leave the animation its chance: nothing yet at about 2.45 s, but the
        // buttons are there by 3.45 s.
        StepSeconds(2.45);
        EXPECT_FALSE(view->AreBtnsShown()) << "the row is only just in place";
        StepSeconds(1.0);
        EXPECT_TRUE(view->AreBtnsShown());
        EXPECT_TRUE(ButtonsUsable(view));
        EXPECT_TRUE(Visible(view->_btnClaim.Get()));
        // The animation catching up later changes nothing.
        view->_boxSpineSequence->SpineGraphic->SetFreeze(false);
        StepSeconds(1.5);
        // The log runs through both rounds, so one new entry per showing gives 1 and then 2. A
        // higher count would mean the fallback had fired twice.
        EXPECT_EQ(log.CountContaining("did not call ShowBtns"), showing + 1);
        Tap(view->_btnClaim);
        EXPECT_EQ(closed, 1);
        view->_boxSpineSequence->SpineGraphic->SetFreeze(false);
    }
}

// The delay is held between 0 and 5 seconds: "-1" becomes 0 and "60" becomes 5. "nan" needs its
// own care, since comparisons with it are false and a plain clamp would let it through.
TEST_F(RewardViewTest, TheRemoteDelayOfThePlainClaimIsBounded)
{
    struct Case
    {
        const char* remote;
        float expected;
    };
    for (const Case& c : {Case{"-1", 0.0f}, Case{"0", 0.0f}, Case{"0.5", 0.5f}, Case{"2", 2.0f},
                          Case{"5", 5.0f}, Case{"60", 5.0f}, Case{"nan", 0.0f}})
    {
        SetRemoteDelay(c.remote);
        RewardView* view = Open(ERewardCategory::star, {{Coin, 10}}, true);
        ASSERT_NE(view, nullptr);
        // Called directly to start the wait at once, without sitting through the box animation in
        // every case.
        view->ShowBtns();
        EXPECT_EQ(Visible(view->_btnTxtClaim.Get()), c.expected == 0.0f) << c.remote;
        if (c.expected > 0.0f)
        {
            // Checked on both sides of the limit: for "2" the claim is still hidden at 1.9 s and
            // visible at 2.05 s.
            StepSeconds(c.expected - 0.1f);
            EXPECT_FALSE(Visible(view->_btnTxtClaim.Get())) << c.remote;
            StepSeconds(0.15);
            EXPECT_TRUE(Visible(view->_btnTxtClaim.Get())) << c.remote;
        }
        view->CloseSelf();
        Step(1);
    }
}

TEST_F(RewardViewTest, AHuntBagOffersOnlyTheClaim)
{
    RewardView* view = Open(ERewardCategory::diamond_hunt, {{Coin, 5}}, false, ESpineType::Bag);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Visible(view->_rectBag.Get()));
    EXPECT_FALSE(Visible(view->_rectBox.Get()));
    EXPECT_FALSE(Visible(view->_btnClaimAD.Get()));
    EXPECT_TRUE(Visible(view->_btnClaim.Get()));
    // The bag's glow turns once its effects start (1.0 s flight + 0.7 s).
    StepSeconds(1.75);
    EXPECT_TRUE(Visible(view->_rotateBagBack.Get()));
    StepSeconds(1.5);
    EXPECT_TRUE(view->AreBtnsShown());
    // The text claim belongs to the ad offer, so without an ad it stays hidden even after the
    // buttons are shown.
    EXPECT_FALSE(Visible(view->_btnTxtClaim.Get()));
}

TEST_F(RewardViewTest, TheAdCreditsTheRewardsAgainAndCountsThemUpThenCloses)
{
    // The theme sits between two countable rewards, so the count-up has to skip it and still reach
    // the hint behind it.
    RewardView* view = Open(ERewardCategory::level, {{Coin, 25}, {Theme, 1}, {Hint, 1}}, true);
    ASSERT_NE(view, nullptr);
    // Read after opening, so the first credit is already included and the 25 expected below is the
    // ad's alone.
    const int32_t coins = Record().Coin();
    StepSeconds(3.0);
    ASSERT_TRUE(view->AreBtnsShown());
    Tap(view->_btnClaimAD);
    EXPECT_EQ(CountEvent("chest_ads_collect_clk"), 1);
    // The ad becomes ready only after the tap, so the popup has to wait for it; the steps give it
    // time to notice.
    ads->rewardedReady = true;
    Step(3);
    ASSERT_TRUE(ads->onRewarded);
    EXPECT_EQ(ads->shown.back(), "rewarded level_chest");
    // The reward arrives before the ad closes, and the credit depends on this callback.
    ads->onRewarded();
    ads->onClose();
    EXPECT_EQ(Record().Coin(), coins + 25);
    // Rewards are credited in list order, so the last report belongs to the hint.
    EXPECT_EQ(CurrencyReports().back(),
              "earn hint 1 bal " + std::to_string(Record().PropHint()) + " reward/ads ad_reward");
    EXPECT_FALSE(ButtonsUsable(view));
    StepSeconds(3.55);
    // 25 counts up to 50 and the hint from 1 to 2.
    EXPECT_EQ(CellTexts(view), (std::vector<std::string>{"x50", "x1", "x2"}))
        << "the theme does not count up";
    EXPECT_EQ(closed, 0);
    // Closing follows the count-up without a tap, between 3.55 s and 3.65 s after the ad closed.
    StepSeconds(0.1);
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardViewTest, ADeclinedAdCreditsNothingMore)
{
    RewardView* view = Open(ERewardCategory::star, {{Coin, 25}}, true);
    ASSERT_NE(view, nullptr);
    const int32_t coins = Record().Coin();
    StepSeconds(3.0);
    Tap(view->_btnClaimAD);
    ads->rewardedReady = true;
    Step(3);
    ASSERT_TRUE(ads->onClose);
    // Closing without the reward callback is how a declined ad looks here. The popup must stay
    // open with usable buttons, so the player can still claim.
    ads->onClose();
    Step(3);
    EXPECT_EQ(Record().Coin(), coins);
    EXPECT_TRUE(View() != nullptr);
    EXPECT_TRUE(ButtonsUsable(view));
}

TEST_F(RewardViewTest, ALevelChestThemeIsUnlockedAfterTheRowAndItsPopupOpensHalfASecondLater)
{
    std::vector<int32_t> unlocked;
    std::vector<int32_t> shown;
    std::function<void()> themeClosed;
    RewardThemes::Set(std::make_unique<RecordingThemes>(&unlocked, &shown, &themeClosed));
    RewardView* view = Open(ERewardCategory::level, {{Coin, 25}, {Hint, 1}, {Theme, 1}}, true);
    ASSERT_NE(view, nullptr);
    // The unlock falls between 2.3 s and 2.45 s, once the row is in place. The popup is still
    // absent at 2.85 s and there at 2.95 s, which fits the half-second wait.
    StepSeconds(2.3);
    EXPECT_TRUE(unlocked.empty());
    StepSeconds(0.15);
    EXPECT_EQ(unlocked, std::vector<int32_t>{Theme});
    EXPECT_FALSE(view->ViewCanvasGroup()->BlocksRaycasts()) << "no input while the theme popup comes";
    StepSeconds(0.4);
    EXPECT_TRUE(shown.empty());
    StepSeconds(0.1);
    EXPECT_EQ(shown, std::vector<int32_t>{Theme});
    // The reward popup is made transparent rather than closed, since it has to come back when the
    // theme popup ends.
    EXPECT_EQ(view->ViewCanvasGroup()->Alpha(), 0.0f);
    EXPECT_TRUE(view->ViewCanvasGroup()->BlocksRaycasts());
    // The theme has moved to its own popup, so only its cell disappears from the row.
    EXPECT_FALSE(Visible(view->RewardItemViews()[2].Get()));
    EXPECT_TRUE(Visible(view->RewardItemViews()[0].Get()));
    themeClosed();
    EXPECT_EQ(view->ViewCanvasGroup()->Alpha(), 1.0f);
}

TEST_F(RewardViewTest, AThemeOnlyTheOtherChestsOrAnUnavailableBundleOpensNoThemePopup)
{
    std::vector<int32_t> unlocked;
    std::vector<int32_t> shown;
    std::function<void()> themeClosed;
    auto themes = std::make_unique<RecordingThemes>(&unlocked, &shown, &themeClosed);
    // Set while the test still owns the object; the move below gives it away.
    themes->available = false;
    RewardThemes::Set(std::move(themes));
    ASSERT_NE(Open(ERewardCategory::level, {{Theme, 1}}, true), nullptr);
    StepSeconds(3.5);
    EXPECT_EQ(unlocked, std::vector<int32_t>{Theme}) << "unlocked, waiting for its bundle";
    EXPECT_TRUE(shown.empty());
    // Input is blocked while a theme popup is expected, so it must be released when none comes, or
    // the player would be stuck.
    EXPECT_TRUE(View()->ViewCanvasGroup()->BlocksRaycasts());
    View()->CloseSelf();
    ASSERT_NE(Open(ERewardCategory::star, {{Theme, 1}}, true), nullptr);
    StepSeconds(3.5);
    EXPECT_EQ(unlocked.size(), 1u) << "only the level chest hands on a theme";
}

TEST_F(RewardViewTest, ClosingHandsTheCellsBackToThePool)
{
    RewardView* view = Open(ERewardCategory::star, {{Coin, 25}, {Hint, 1}}, false);
    ASSERT_NE(view, nullptr);
    Engine::ObjectPool* pool = Engine::ObjectPool::Find("Reward");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->SpawnedCount(), 2);
    view->CloseSelf();
    // No step lies between closing and this check: the cells must go back during the close itself.
    EXPECT_EQ(pool->SpawnedCount(), 0);
    EXPECT_EQ(view->_imgRewardTitle->FillAmount(), 0.0f);
    // The next showing takes the same cells again.
    const int idle = pool->IdleCount("ItemView");
    ASSERT_NE(Open(ERewardCategory::star, {{Coin, 5}}, false), nullptr);
    EXPECT_EQ(pool->IdleCount("ItemView"), idle - 1);
}

TEST_F(RewardViewTest, WithoutItsDataThePopupLogsAndCloses)
{
    // No data is passed. The closing callback must still run, so that a caller waiting on the
    // popup can carry on.
    mgr->ShowView<RewardView>([this] { ++closed; });
    Step(3, 0.01f);
    EXPECT_TRUE(log.Contains("[RewardView.OnShow] InputParameter viewData is null or not is RewardViewData. "
                             "Please Check Code!!!"));
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardViewTest, BackIsIgnored)
{
    ASSERT_NE(Open(ERewardCategory::star, {{Coin, 25}}, false), nullptr);
    // Leaving is possible only through the popup's own buttons, so back must not dismiss it.
    PressBack();
    EXPECT_NE(View(), nullptr);
}
} // namespace

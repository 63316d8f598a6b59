/*
 * Drives the ad loading view against a scripted ad service whose readiness flags and callbacks the
 * tests work by hand. Open() shows the view and arms it with a reward action that counts into
 * rewards; a test then makes an ad ready, steps frames and reads ads->shown. Firing onRewarded,
 * onClose or onDismissed afterwards shows when the reward is granted. The cases turn on a delay of
 * about 5 s: before it only a rewarded ad is taken, and at it a loaded interstitial steps in and
 * the cancel button appears.
 */
#include "Views/AD/ADLoadingView.h"

#include "Engine/Core/Time.h"
#include "Views/LevelDialogFixture.h"

#include <optional>

namespace
{
using namespace ViewsTest;
using VornFramework::ERadsCategory;
using VornFramework::AD::ADLoadingView;

class ADLoadingViewTest : public LevelDialogFixture
{
protected:
    // Opens the view for a hint and arms it as the booster buttons do.
    ADLoadingView* Open()
    {
        // Captured by reference in the callback below, so the view has to arrive during the step
        // that follows, before this function returns.
        ADLoadingView* opened = nullptr;
        mgr->ShowView<ADLoadingView>(std::function<void(ADLoadingView*)>(
            [&](ADLoadingView* view)
            {
                opened = view;
                view->SetADAction(ERadsCategory::hint, [this] { ++rewards; });
            }));
        // The template loads on the next frame.
        Step(1, 0.01f);
        EXPECT_NE(opened, nullptr);
        return opened;
    }
    bool CancelShown(ADLoadingView* view) { return view->_btnCancel->GetGameObject()->ActiveInHierarchy(); }

    // How often the armed action ran, the measure of a granted reward in these tests.
    int rewards = 0;
};

struct AdCase
{
    const char* name;
    std::optional<float> rewardedAt;     // seconds after opening when a rewarded ad loads
    std::optional<float> interstitialAt; // the same for an interstitial
    const char* shown;                   // what the view put on screen, "" for nothing
};

void PrintTo(const AdCase& c, std::ostream* os)
{
    *os << c.name;
}

class ADLoadingChoiceTest : public ADLoadingViewTest, public ::testing::WithParamInterface<AdCase>
{
};

TEST_P(ADLoadingChoiceTest, ShowsTheAdThatIsLoadedInTime)
{
    const AdCase& c = GetParam();
    ADLoadingView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(CancelShown(view));
    // Up to 7 s in steps of 0.05 s, enough to pass the delay. Readiness is set before each step,
    // so the view sees it in that same frame. With a rewarded ad at 2 s and an interstitial from
    // the start, the view passes over the interstitial until t reaches 2 and then shows the
    // rewarded ad.
    for (float t = 0.0f; t < 7.0f; t += 0.05f)
    {
        ads->rewardedReady = c.rewardedAt && t >= *c.rewardedAt;
        ads->interstitialReady = c.interstitialAt && t >= *c.interstitialAt;
        Step(1, 0.05f);
        if (!ads->shown.empty())
            break;
    }
    const std::string shown = ads->shown.empty() ? "" : ads->shown.front();
    EXPECT_EQ(shown, c.shown);
    // One ad at most: a view that has shown an ad does not ask for another.
    EXPECT_EQ(ads->shown.size(), shown.empty() ? 0u : 1u);
    ads->interstitialReady = true;
    Step(20, 0.05f);
    EXPECT_EQ(ads->shown.size(), shown.empty() ? 0u : 1u) << "an interstitial after the delay is no fallback";
    // A rewarded ad loading now is shown only by a view that has shown nothing yet.
    ads->rewardedReady = true;
    Step(5, 0.05f);
    EXPECT_EQ(ads->shown.size(), 1u);
    // No callback of the ad was fired, and showing an ad alone grants nothing.
    EXPECT_EQ(rewards, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, ADLoadingChoiceTest,
    ::testing::Values(AdCase{"RewardedSoon", 0.25f, {}, "rewarded hint"},
                      AdCase{"InterstitialAtTheDelay", {}, 0.0f, "interstitial fallback_hint"},
                      AdCase{"RewardedBeforeTheDelayWins", 2.0f, 0.0f, "rewarded hint"},
                      AdCase{"NothingLoaded", {}, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ADLoadingViewTest, ARewardedAdIsShownAtTheThirdPollAndItsRewardRunsOnce)
{
    ADLoadingView* view = Open();
    ASSERT_NE(view, nullptr);
    ads->rewardedReady = true;
    Step(2, 0.1f);
    Step(1, 0.1f);
    ASSERT_EQ(ads->shown, (std::vector<std::string>{"rewarded hint"}));
    ads->onRewarded();
    // A second report of the same reward must not run the action again.
    ads->onRewarded();
    ads->onClose();
    Step(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(view->IsActived());
    EXPECT_FALSE(CancelShown(view)) << "closed before the delay: no cancel button";
}

TEST_F(ADLoadingViewTest, TheFallbackInterstitialGrantsTheRewardOnceWhenDismissed)
{
    ADLoadingView* view = Open();
    ASSERT_NE(view, nullptr);
    ads->interstitialReady = true;
    // Just past the delay, when the view makes its choice for the interstitial.
    StepSeconds(5.1);
    ASSERT_EQ(ads->shown, (std::vector<std::string>{"interstitial fallback_hint"}));
    EXPECT_TRUE(view->IsAdShown());
    EXPECT_TRUE(CancelShown(view));
    // For the fallback, being dismissed is what earns the reward, as an interstitial reports none.
    // The second call checks that it is granted only once.
    ads->onDismissed();
    ads->onDismissed();
    Step(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(view->IsActived());
}

TEST_F(ADLoadingViewTest, CancelGrantsNothingAndIsReported)
{
    ADLoadingView* view = Open();
    ASSERT_NE(view, nullptr);
    StepSeconds(5.1);
    ASSERT_TRUE(CancelShown(view));
    Tap(view->_btnCancel);
    EXPECT_FALSE(view->IsActived());
    EXPECT_EQ(CountEvent("rads_load_cancel"), 1);
    EXPECT_EQ(rewards, 0);
}

TEST_F(ADLoadingViewTest, WithoutAnAdServiceOnlyTheCancelIsOffered)
{
    TestSupport::RemoveScriptedAds();
    // The service is gone, so nothing in this test may go through ads from here on.
    ads = nullptr;
    ADLoadingView* view = Open();
    ASSERT_NE(view, nullptr);
    StepSeconds(6.0);
    EXPECT_TRUE(view->IsActived());
    EXPECT_TRUE(CancelShown(view));
    Tap(view->_btnCancel);
    EXPECT_EQ(rewards, 0);
}
} // namespace

namespace
{
TEST_F(ADLoadingViewTest, PollingAndTheFallbackDelayRunOnUnscaledTime)
{
    // Scaled time now stands still, so whatever the view does below can only come from unscaled
    // time.
    Engine::Time::SetTimeScale(0.0f);
    ADLoadingView* view = Open();
    ASSERT_NE(view, nullptr);
    ads->interstitialReady = true;
    StepSeconds(5.1);
    EXPECT_EQ(ads->shown, (std::vector<std::string>{"interstitial fallback_hint"}));
    EXPECT_TRUE(CancelShown(view));
    // The scale is global and would otherwise stay at 0 for the tests that follow.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(ADLoadingViewTest, ARewardJustAfterTheCloseStillGrantsButALateOneDoesNot)
{
    struct Row
    {
        float secondsAfterClose;
        int rewards;
    };
    // The rows lie on both sides of the period in which a late reward still counts: 1.5 s after
    // the close it is granted, 2.5 s after it is not.
    for (const Row row : {Row{0.0f, 1}, Row{1.5f, 1}, Row{2.5f, 0}})
    {
        SCOPED_TRACE(row.secondsAfterClose);
        rewards = 0;
        ADLoadingView* view = Open();
        ASSERT_NE(view, nullptr);
        ads->rewardedReady = true;
        Step(3, 0.1f);
        ASSERT_TRUE(ads->onClose);
        ads->onClose();
        // Turns seconds into frames of 0.1 s, with 0.5 added to round: 1.5 s gives 15 frames, 2.5
        // s gives 25, and 0 s gives none, so the reward then comes right after the close.
        Step(static_cast<int>(row.secondsAfterClose * 10 + 0.5f), 0.1f);
        EXPECT_FALSE(view->IsActived());
        ads->onRewarded();
        Step(2);
        EXPECT_EQ(rewards, row.rewards);
        ads->rewardedReady = false;
        // Cleared so that the check of onClose in the next row proves that a new ad was shown.
        ads->onClose = nullptr;
    }
}

TEST_F(ADLoadingViewTest, ARewardOfAnEarlierOpeningDoesNotGrantTheNextOne)
{
    ADLoadingView* view = Open();
    ASSERT_NE(view, nullptr);
    ads->rewardedReady = true;
    Step(3, 0.1f);
    ASSERT_TRUE(ads->onRewarded);
    ads->onClose();
    ads->rewardedReady = false;
    Step(2);

    // The same view object is used again, so the callback kept from the first ad still reaches a
    // live, waiting view. No rewarded ad is ready in this opening, which leaves onRewarded as the
    // one from before.
    ASSERT_EQ(Open(), view);
    ads->onRewarded();
    Step(2);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(view->IsActived()) << "the new wait goes on";
}
} // namespace

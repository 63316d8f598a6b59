// The ad-free pass in the booted game, headless, bought from the local test store (which answers
// "success") with ads on the simulated mediation network: the banner strip goes at once,
// interstitials stop, rewarded ads stay, the store drops its ad-free cell; the next start of the
// game loads rewarded ads only.
#include "GameData/AD/LevelInterstitialUtil.h"
#include "Support/PumpFrames.h"
#include "Views/AD/ADLoadingView.h"
#include "Views/AD/TestAdLevelFixture.h"
#include "Views/Main/MainFragment.h"
#include "Views/Store/ProductCellView.h"
#include "Views/Store/StoreView.h"
#include "VornFramework/UI/CheckBannerSafeArea.h"
#include "VornSDK/VornSDK.h"

namespace
{
using namespace LevelTest;
using VornFramework::AD::ADLoadingView;
using VornFramework::AD::LevelInterstitialUtil;
using VornFramework::UIModule::GameViewMgr;

class NoAdsPassTest : public TestAdLevelFixture
{
protected:
    Engine::LaunchOptions MakeOptions() override
    {
        Engine::LaunchOptions options = TestAdLevelFixture::MakeOptions();
        options.storeFile = (dir / "store" / "purchases.json").string();
        return options;
    }

    // The store over whatever is on screen, once the purchases are ready.
    static StoreView* OpenStore()
    {
        if (!TestSupport::PumpFrames([] { return Vorn::VornSDK::IsIAPReady(); }))
            return nullptr;
        GameViewMgr* mgr = GameViewMgr::Instance();
        mgr->ShowView<StoreView>();
        StepUntil([&] { return mgr->IsViewShow<StoreView>(); }, 60);
        return Shown<StoreView>();
    }
    static bool AdFreeCellShown(StoreView* store)
    {
        return store->ADView != nullptr && store->ADView->GetGameObject()->ActiveInHierarchy();
    }
    // A tap on the store's ad-free cell, and the store's answer.
    static void BuyThePass()
    {
        StoreView* store = OpenStore();
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(AdFreeCellShown(store));
        Press(store->ADView->_btnBuy->GetGameObject());
        ASSERT_TRUE(TestSupport::PumpFrames([] { return Player().NoAD(); })) << "the purchase ends";
        Step();
    }
    // Home's Play at the player's level, up to the running level; whether a test ad came first.
    static bool PlayFromHomeShowedAnAd(MainView* home)
    {
        bool adShown = false;
        Press(home->_mainFragment->_btnLevel->GetGameObject());
        StepUntil(
            [&]
            {
                adShown = adShown || FullscreenAd() != nullptr;
                return View() != nullptr && LevelView::IsLevelRuning;
            },
            60 * 10);
        return adShown;
    }
    // A hint with no stock and no coins: paid by a rewarded ad, watched to its end.
    static void HintPaidByARewardedAd()
    {
        ASSERT_TRUE(StepUntil([] { return Vorn::VornSDK::IsRewardAdReady(); }, 60 * 5));
        SetItem(HintID, 0);
        SetItem(CoinID, 0);
        EventCount<EventPropUse> uses;
        Tap(View()->_propBtnHint.Get());
        ASSERT_TRUE(StepUntil([] { return FullscreenAd() != nullptr; }, 60)) << "the rewarded ad opens";
        CloseTheTestAd();
        StepSeconds(0.5f);
        EXPECT_EQ(uses.count, 1) << "the hint is paid";
        EXPECT_EQ(Shown<ADLoadingView>(), nullptr);
    }
};

TEST_F(NoAdsPassTest, ThePassEndsTheBannerAtOnceAndInterstitialsButKeepsRewardedAds)
{
    MainView* home = HomeAt(8);
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(StepUntil([] { return Vorn::VornSDK::IsInterstitialAdReady(); }, 60 * 5));
    // Pacing past its first refusal after a start: Play would now put an interstitial first.
    LevelInterstitialUtil::Reset();
    ASSERT_FALSE(LevelInterstitialUtil::CheckCanPlayInterstitial());
    ASSERT_TRUE(LevelInterstitialUtil::CheckCanPlayInterstitial());

    ASSERT_TRUE(StartLevel(8));
    ASSERT_TRUE(StepUntil([] { return BannerStrip() != nullptr; }, 60 * 5)) << "the banner runs";
    BuyThePass();
    EXPECT_EQ(BannerStrip(), nullptr) << "the strip is gone on the purchase's frame";
    EXPECT_FALSE(Vorn::VornSDK::IsBannerVisible());
    Step(2);
    EXPECT_EQ(View()->GetGameObject()->GetComponent<VornFramework::CheckBannerSafeArea>()->LastBannerHeight,
              0.0f)
        << "the level takes the strip's room back";
    StoreView* store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(AdFreeCellShown(store));
    EXPECT_TRUE(store->CoinViews.front()->GetGameObject()->ActiveInHierarchy());
    GameViewMgr::Instance()->CloseView<StoreView>();

    home = GoHome(8);
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(PlayFromHomeShowedAnAd(home));
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(LevelController::Instance().Level, 8);
    StepSeconds(2.0f);
    EXPECT_EQ(BannerStrip(), nullptr) << "a new level shows no banner";
    HintPaidByARewardedAd();
}

TEST_F(NoAdsPassTest, AfterARestartAdsStartRewardedOnly)
{
    ASSERT_NE(HomeAt(8), nullptr);
    BuyThePass();
    App::GameBoot::Shutdown();
    ASSERT_TRUE(App::GameBoot::Start(MakeOptions()));
    ASSERT_NE(HomeAt(8), nullptr);
    ASSERT_TRUE(StepUntil([] { return Vorn::VornSDK::IsRewardAdReady(); }, 60 * 5)) << "ads start";
    ASSERT_TRUE(StartLevel(8));
    StepSeconds(3.0f);
    EXPECT_FALSE(Vorn::VornSDK::IsInterstitialAdReady()) << "no interstitial is even loaded";
    EXPECT_EQ(BannerStrip(), nullptr);
    EXPECT_FALSE(Vorn::VornSDK::IsBannerVisible());
    HintPaidByARewardedAd();
}
} // namespace

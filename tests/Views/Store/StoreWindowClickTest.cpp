// A real window under X (Xvfb in CI): the local test store asks before it sells, and a mouse
// click sent by xdotool on its Buy completes the purchase.
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/EventSystem.h"
#include "GameData/Player/GameGlobalData.h"
#include "Platform/Billing/StoreConfirmWindow.h"
#include "Support/TempDir.h"
#include "Support/XPointerLock.h"
#include "Views/Store/IAPRewardView.h"
#include "Views/Store/ProductCellView.h"
#include "Views/Store/StoreView.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornSDK/VornSDK.h"

#include <gtest/gtest.h>

// clang-format off
#include "Support/XWindowClick.h"
// clang-format on

namespace
{
using TestSupport::TickUntil;
using VornFramework::UIModule::GameViewMgr;

// Boots the game in a window, asks for the first coin pack by calling OnBuyProduct directly and
// leaves only the confirmation to a real mouse click. Where no click can be sent or no window
// opened, the test is skipped instead of failed.
TEST(StoreWindowClick, AClickOnTheStoresBuyCompletesThePurchase)
{
    if (!TestSupport::CanClickWindows())
        GTEST_SKIP() << "needs an X display and xdotool";
    // A local of the test, so it lasts through the boot, the click and the shutdown.
    TestSupport::XPointerLock pointer;
    EngineTest::TempDir dir;
    Engine::Debug::SetEchoToStderr(false);
    Engine::LaunchOptions options;
    options.dataDir = (dir / "data").string();
    options.storeFile = (dir / "store" / "purchases.json").string();
    const TestSupport::EWindowBoot boot = TestSupport::BootInWindow(options);
    // A failed boot fails the test; only a missing window is a reason to skip.
    ASSERT_NE(boot, TestSupport::EWindowBoot::Failed);
    if (boot == TestSupport::EWindowBoot::NoWindow)
        GTEST_SKIP() << "no window could be opened";
    ASSERT_TRUE(TickUntil([] { return Vorn::VornSDK::IsIAPReady(); }, 20));
    GameViewMgr* mgr = GameViewMgr::Instance();
    mgr->ShowView<StoreView>();
    ASSERT_TRUE(TickUntil([&] { return mgr->IsViewShow<StoreView>(); }, 10));
    StoreView* store = mgr->GetView<StoreView>();
    ASSERT_FALSE(store->CoinViews.empty());
    store->CoinViews.front()->OnBuyProduct();
    // The confirm window takes some ticks to come up, so its Buy object can only be looked up
    // after this wait.
    ASSERT_TRUE(TickUntil([] { return Platform::StoreConfirmWindow::Current() != nullptr; }, 10));
    Engine::GameObject* buy = Platform::StoreConfirmWindow::Current()->Find("Panel/Buy");
    ASSERT_NE(buy, nullptr);

    ASSERT_TRUE(TestSupport::ClickWindowAt(Engine::EventSystem::ScreenPointOf(buy)));
    // The results are copied into locals while the game is still up, because Shutdown ends the run
    // that the views and the player data belong to.
    const bool rewarded = TickUntil([&] { return mgr->IsViewShow<IAPRewardView>(); }, 10);
    const int iapCoins = VornFramework::GameGlobalData::PlayerData()->IapCoin();
    const bool closed = Platform::StoreConfirmWindow::Current() == nullptr;
    App::GameBoot::Shutdown();
    EXPECT_TRUE(rewarded);
    EXPECT_TRUE(closed);
    EXPECT_EQ(iapCoins, 100);
}
} // namespace

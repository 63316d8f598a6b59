// The store in the booted game: the home coin label opens it, a coin pack is bought through the
// local test store (headless, it answers "success"), credited once and shown.
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "GameData/IAP/IAPConfig.h"
#include "Views/Level/LevelFixture.h"
#include "Views/Main/MainView.h"
#include "Views/Reward/ItemView.h"
#include "Views/Store/IAPLoadingView.h"
#include "Views/Store/IAPRewardView.h"
#include "Views/Store/ProductCellView.h"
#include "Views/Store/StoreView.h"
#include "Vorn.Runtime/IAP/IAPModel.h"
#include "VornFramework/UI/CoinLabel.h"
#include "VornSDK/VornSDK.h"

#include <filesystem>

namespace
{
using namespace LevelTest;
using VornFramework::UIModule::GameViewMgr;

// Boots the level fixture's game with a purchase file of its own and adds the way from a running
// level to the open store.
class StoreFlowTest : public LevelFixture
{
protected:
    Engine::LaunchOptions MakeOptions() override
    {
        Engine::LaunchOptions options = LevelFixture::MakeOptions();
        options.storeFile = (dir / "store" / "purchases.json").string();
        options.screenshot = "unused.png";
        return options;
    }

    // Injects a tap at the centre of the target's world rectangle, then runs two steps for the UI
    // to handle it. The assert leaves only Tap itself, so after a null target the calling test
    // carries on with the failure recorded.
    static void Tap(Engine::Component* target)
    {
        ASSERT_NE(target, nullptr);
        Engine::Input::InjectTap(target->GetGameObject()->GetRectTransform()->WorldRect().Center());
        Step(2);
    }

    // The home screen of a level-5 player, then its coin label.
    StoreView* OpenStore()
    {
        // The fixture comes up inside a level, so that is quit and its view closed before the home
        // screen is shown.
        LevelController::Instance().LevelQuit();
        GameViewMgr* mgr = GameViewMgr::Instance();
        mgr->CloseView<LevelView>();
        Player().SetLevel(5);
        mgr->ShowView<MainView>();
        Step(30);
        MainView* home = mgr->GetView<MainView>();
        // ASSERT macros need a function that returns void, so a missing home screen or label is
        // passed on as null and the tests check the pointer before they use the store.
        if (home == nullptr || !home->_coinLabel.Get())
            return nullptr;
        Tap(home->_coinLabel->_btnAddItem.Get());
        StepUntil([&] { return mgr->IsViewShow<StoreView>(); }, 120);
        Step(30);
        return mgr->GetView<StoreView>();
    }
};

TEST_F(StoreFlowTest, CoinLabelOpensTheStoreAndACoinPackIsBoughtOnce)
{
    ASSERT_TRUE(StepUntil([] { return Vorn::VornSDK::IsIAPReady(); }, 600));
    StoreView* store = OpenStore();
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->ADView, nullptr);
    EXPECT_TRUE(store->ADView->GetGameObject()->ActiveInHierarchy());
    ASSERT_EQ(store->BundleViews.size(), 2u);
    ASSERT_EQ(store->CoinViews.size(), 4u);
    EXPECT_EQ(store->CoinViews[0]->_txtPrice->GetText(), "$0.99");
    EXPECT_EQ(store->CoinViews[1]->_txtBonus->GetText(), "20%\nBonus");

    std::filesystem::create_directories("screenshots");
    Engine::Renderer::RequestScreenshot("screenshots/store.png");
    // The request is carried out by a frame, so one has to run before the result is read.
    Step();
    EXPECT_TRUE(Engine::Renderer::LastScreenshotSucceeded());

    // Read before the tap, because the credit is checked as a difference: 250 coins here must be
    // 350 once the reward shows.
    const int coins = Player().Coin();
    Tap(store->CoinViews[0]->_btnBuy.Get());
    GameViewMgr* mgr = GameViewMgr::Instance();
    ASSERT_TRUE(StepUntil([&] { return mgr->IsViewShow<IAPRewardView>(); }, 300));
    Step(30);
    EXPECT_FALSE(mgr->IsViewShow<StoreView>());
    EXPECT_FALSE(mgr->IsViewShow<IAPLoadingView>());
    EXPECT_EQ(Player().Coin(), coins + 100);
    EXPECT_EQ(Player().IapCoin(), 100);
    EXPECT_EQ(Vorn::IAPModel::Load().PurchaseCount(), 1);
    IAPRewardView* reward = mgr->GetView<IAPRewardView>();
    // Index 1 is read below, so two item slots must exist. A pack of coins alone fills the first
    // slot and leaves the second switched off.
    ASSERT_GE(reward->_itemViews.size(), 2u);
    EXPECT_TRUE(reward->_itemViews[0]->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(reward->_itemViews[0]->TxtNum->GetText(), "x100");
    EXPECT_FALSE(reward->_itemViews[1]->GetGameObject()->ActiveSelf());
    Step(20);
    Engine::Renderer::RequestScreenshot("screenshots/store_reward.png");
    Step();
    Tap(reward->_btnClaim.Get());
    Step(10);
    EXPECT_FALSE(mgr->IsViewShow<IAPRewardView>());
    // The coins were already credited when the reward view came up. A claim that credited them
    // again would show here as coins + 200.
    EXPECT_EQ(Player().Coin(), coins + 100);
}
TEST_F(StoreFlowTest, EveryTagWordLeavesRoomAtBothEndsOfItsBadge)
{
    StoreView* store = OpenStore();
    ASSERT_NE(store, nullptr);
    // Bundles, coin packs and the ad cell are gathered under their common ProductCellView type, so
    // one loop measures them all.
    std::vector<ProductCellView*> cells(store->BundleViews.begin(), store->BundleViews.end());
    cells.insert(cells.end(), store->CoinViews.begin(), store->CoinViews.end());
    cells.push_back(store->ADView);
    int words = 0;
    for (ProductCellView* cell : cells)
    {
        ASSERT_NE(cell, nullptr);
        if (!cell->_imgTag->GetGameObject()->ActiveInHierarchy())
            continue;
        ++words;
        // A baked word spans its picture's width; the badge's rounded ends need a margin.
        const Engine::Rect word = cell->_imgTag->GetRectTransform()->WorldRect();
        const Engine::Rect badge = cell->_imgBgTag->GetRectTransform()->WorldRect();
        // A quarter of the height lets the margin scale with the badge: one 40 high from x 100 to
        // 220 leaves the word the span from 110 to 210.
        const float margin = badge.height / 4.0f;
        EXPECT_GE(word.x, badge.x + margin) << cell->Product().Name;
        EXPECT_LE(word.XMax(), badge.XMax() - margin) << cell->Product().Name;
    }
    // Hidden tags are skipped above, so without this count the test would pass with no tag
    // measured at all.
    EXPECT_GE(words, 2) << "the catalogue's tagged products";
}
} // namespace

// A real window under X (Xvfb in CI): the local test store asks before it sells, and a mouse
// click sent by xdotool on its Buy completes the purchase.
#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/EngineBootstrap.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SdlRenderBackend.h"
#include "Engine/UI/Button.h"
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

#include <SDL2/SDL.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <thread>

// Last: it brings in X11's headers, whose macros (None, Bool) clash with GoogleTest's names.
// clang-format off
#include <SDL2/SDL_syswm.h>
// clang-format on

namespace
{
using VornFramework::UIModule::GameViewMgr;

template <class P> bool TickUntil(P done, int seconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline)
    {
        Engine::Application::Tick(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

TEST(StoreWindowClick, AClickOnTheStoresBuyCompletesThePurchase)
{
    if (!std::getenv("DISPLAY") || std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs an X display and xdotool";
    TestSupport::XPointerLock pointer;
    EngineTest::TempDir dir;
    Engine::Debug::SetEchoToStderr(false);
    Engine::LaunchOptions options;
    options.dataDir = (dir / "data").string();
    options.storeFile = (dir / "store" / "purchases.json").string();
    ASSERT_TRUE(App::GameBoot::Start(options));
    if (!Engine::EngineBootstrap::HasWindow())
    {
        App::GameBoot::Shutdown();
        GTEST_SKIP() << "no window could be opened";
    }
    ASSERT_TRUE(TickUntil([] { return Vorn::VornSDK::IsIAPReady(); }, 20));
    GameViewMgr* mgr = GameViewMgr::Instance();
    mgr->ShowView<StoreView>();
    ASSERT_TRUE(TickUntil([&] { return mgr->IsViewShow<StoreView>(); }, 10));
    StoreView* store = mgr->GetView<StoreView>();
    ASSERT_FALSE(store->CoinViews.empty());
    store->CoinViews.front()->OnBuyProduct();
    ASSERT_TRUE(TickUntil([] { return Platform::StoreConfirmWindow::Current() != nullptr; }, 10));
    Engine::GameObject* buy = Platform::StoreConfirmWindow::Current()->Find("Panel/Buy");
    ASSERT_NE(buy, nullptr);

    // Screen points are window pixels with y up.
    auto& backend = static_cast<Engine::SdlRenderBackend&>(Engine::Renderer::Backend());
    // Beside where other window tests open theirs, so clicks meet only this one.
    SDL_SetWindowPosition(backend.Window(), 700, 40);
    for (int i = 0; i < 10; ++i)
        Engine::Application::Tick(1.0f / 60.0f);
    const Engine::Vector2 point = Engine::EventSystem::ScreenPointOf(buy);
    int width = 0, height = 0;
    SDL_GetWindowSize(backend.Window(), &width, &height);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(backend.Window(), &info));
    const std::string command = "xdotool mousemove --window " + std::to_string(info.info.x11.window) + " " +
                                std::to_string(std::lround(point.x)) + " " +
                                std::to_string(std::lround(height - point.y)) +
                                " sleep 0.2 click 1 >/dev/null 2>&1 &";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const bool rewarded = TickUntil([&] { return mgr->IsViewShow<IAPRewardView>(); }, 10);
    const int iapCoins = VornFramework::GameGlobalData::PlayerData()->IapCoin();
    const bool closed = Platform::StoreConfirmWindow::Current() == nullptr;
    App::GameBoot::Shutdown();
    EXPECT_TRUE(rewarded);
    EXPECT_TRUE(closed);
    EXPECT_EQ(iapCoins, 100);
}
} // namespace

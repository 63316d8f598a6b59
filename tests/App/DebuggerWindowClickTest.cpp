// A real window under X (Xvfb in CI): with the developer panel open on Info, a mouse click sent by
// xdotool on the Remote tab (hovering first) switches the panel to it.
#include "App/LocalServerGame.h"
#include "GameServices/VornSDKService.h"
#include "Support/XPointerLock.h"
#include "VornDebugger/DebuggerViewRoot.h"
#include "VornDebugger/VornSDKDebugger.h"
#include "VornSDK/VornSDK.h"

#include <algorithm>
#include <gtest/gtest.h>

// Last: see the header.
// clang-format off
#include "Support/XWindowClick.h"
// clang-format on

namespace
{
using TestSupport::TickUntil;
using DebuggerWindowClick = AppTest::LocalServerGame;

const Vorn::UITabItem* TabNamed(const Vorn::DebuggerViewRoot& view, const std::string& name)
{
    const auto& tabs = view.DisplayedTabs();
    auto found =
        std::find_if(tabs.begin(), tabs.end(), [&](const auto& tab) { return tab->Label() == name; });
    return found == tabs.end() ? nullptr : found->get();
}

TEST_F(DebuggerWindowClick, AClickOnTheRemoteTabSwitchesToIt)
{
    if (!TestSupport::CanClickWindows())
        GTEST_SKIP() << "needs an X display and xdotool";
    TestSupport::XPointerLock pointer;
    Engine::LaunchOptions options;
    options.dataDir = Data().string();
    options.contentHost = server->RootUrl();
    const TestSupport::EWindowBoot boot = TestSupport::BootInWindow(options);
    ASSERT_NE(boot, TestSupport::EWindowBoot::Failed);
    if (boot == TestSupport::EWindowBoot::NoWindow)
        GTEST_SKIP() << "no window could be opened";
    ASSERT_TRUE(TickUntil([] { return Vorn::VornSDK::IsServiceReady(); }, 20));
    VornFramework::VornSDKService::ShowDebugger();
    auto view = Vorn::DebuggerViewRoot::Instance();
    ASSERT_TRUE(view->OptionsShown());
    const Vorn::UITabItem* remote = TabNamed(*view, "Remote");
    ASSERT_NE(remote, nullptr);
    ASSERT_TRUE(TickUntil([&] { return remote->ScreenRect.width > 0.0f; }, 5)) << "the bar is painted";
    EXPECT_FALSE(remote->Selected());

    auto& backend = static_cast<Engine::SdlRenderBackend&>(Engine::Renderer::Backend());
    int width = 0, height = 0;
    SDL_GetWindowSize(backend.Window(), &width, &height);
    const Engine::Rect rect = remote->ScreenRect;
    // The click helper takes y up from the window's bottom.
    ASSERT_TRUE(TestSupport::ClickWindowAt(
        {rect.x + rect.width / 2, static_cast<float>(height) - (rect.y + rect.height / 2)}));
    const bool switched = TickUntil(
        [&]
        {
            const Vorn::UITabItem* tab = TabNamed(*view, "Remote");
            return tab && tab->Selected();
        },
        10);
    Vorn::VornSDKDebugger::Reset();
    App::GameBoot::Shutdown();
    EXPECT_TRUE(switched);
}
} // namespace

// A real window under X (Xvfb in CI): the desktop's full-screen test ad counts down, then a
// mouse click sent by xdotool on its close button closes it.
#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/EngineBootstrap.h"
#include "Engine/UI/EventSystem.h"
#include "Platform/Ads/AdsPlatform.h"
#include "Platform/Ads/SimulatedMediationService.h"
#include "Platform/Ads/TestAdScreen.h"
#include "Support/TempDir.h"
#include "Support/XPointerLock.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

// Last: see the header.
// clang-format off
#include "Support/XWindowClick.h"
// clang-format on

namespace
{
using TestSupport::TickUntil;

TEST(TestAdWindowClick, AMouseClickOnTheCloseButtonClosesTheTestAd)
{
    // Both skips exist because a machine without X, or one where no window opens, can't run this
    // test at all; a boot that returns Failed still fails it.
    if (!TestSupport::CanClickWindows())
        GTEST_SKIP() << "needs an X display and xdotool";
    TestSupport::XPointerLock pointer;
    EngineTest::TempDir dir;
    Engine::Debug::SetEchoToStderr(false);
    std::filesystem::create_directories(dir / "data");
    // Written before the boot, which is given this folder. The one-second countdown keeps the wait
    // for the close button short.
    std::ofstream(dir / "data" / Platform::MediationSettings::FileName)
        << R"({"rewarded": {"countdown_seconds": 1, "latency_ms": 0}, "callbacks": "frame"})";
    const TestSupport::EWindowBoot boot = TestSupport::BootInWindow(dir / "data");
    ASSERT_NE(boot, TestSupport::EWindowBoot::Failed);
    if (boot == TestSupport::EWindowBoot::NoWindow)
        GTEST_SKIP() << "no window could be opened";
    auto service =
        std::dynamic_pointer_cast<Platform::SimulatedMediationService>(Platform::AdsPlatform::Mediation());
    ASSERT_NE(service, nullptr);
    auto* screen = dynamic_cast<Platform::TestAdScreen*>(service->Presenter());
    ASSERT_NE(screen, nullptr);
    const std::string unit = "window-test-rewarded";
    service->InitializeSdk();
    ASSERT_TRUE(TickUntil([&] { return service->IsInitialized(); }, 10));
    service->LoadAd(Platform::EAdFormat::Rewarded, unit);
    ASSERT_TRUE(TickUntil([&] { return service->IsAdReady(Platform::EAdFormat::Rewarded, unit); }, 10));
    service->ShowAd(Platform::EAdFormat::Rewarded, unit, "window", "");
    // Fullscreen() can be null when no ad is on the screen; the null is passed on to the assertion
    // below instead of being dereferenced.
    Engine::GameObject* close = screen->Fullscreen() ? screen->Fullscreen()->Find("Close") : nullptr;
    ASSERT_NE(close, nullptr);
    // The close button is inactive while the ad counts down, so the click has to wait for it to
    // become active.
    ASSERT_TRUE(TickUntil([&] { return close->ActiveSelf(); }, 10)) << "the countdown ends";

    ASSERT_TRUE(TestSupport::ClickWindowAt(Engine::EventSystem::ScreenPointOf(close)));
    const bool closed = TickUntil([&] { return !service->HasOpenAd(); }, 10);
    const auto& calls = service->Calls();
    // HasOpenAd() turning false only says that the ad is gone; the recorded call shows that it
    // went through CloseOpenAd. Both results are kept as plain bools, because the service is let
    // go and the game shut down before they are checked.
    const bool byClose = std::find(calls.begin(), calls.end(), "CloseOpenAd") != calls.end();
    service.reset();
    App::GameBoot::Shutdown();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(byClose);
}
} // namespace

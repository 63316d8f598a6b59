// A real window under X (Xvfb in CI): the desktop's full-screen test ad counts down, then a
// mouse click sent by xdotool on its close button closes it.
#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/EngineBootstrap.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SdlRenderBackend.h"
#include "Engine/UI/EventSystem.h"
#include "Platform/Ads/AdsPlatform.h"
#include "Platform/Ads/SimulatedMediationService.h"
#include "Platform/Ads/TestAdScreen.h"
#include "Support/TempDir.h"
#include "Support/XPointerLock.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>

// Last: it brings in X11's headers, whose macros (None, Bool) clash with GoogleTest's names.
// clang-format off
#include <SDL2/SDL_syswm.h>
// clang-format on

namespace
{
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

TEST(TestAdWindowClick, AMouseClickOnTheCloseButtonClosesTheTestAd)
{
    if (!std::getenv("DISPLAY") || std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs an X display and xdotool";
    TestSupport::XPointerLock pointer;
    EngineTest::TempDir dir;
    Engine::Debug::SetEchoToStderr(false);
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / Platform::MediationSettings::FileName)
        << R"({"rewarded": {"countdown_seconds": 1, "latency_ms": 0}, "callbacks": "frame"})";
    Engine::LaunchOptions options;
    options.dataDir = (dir / "data").string();
    ASSERT_TRUE(App::GameBoot::Start(options));
    if (!Engine::EngineBootstrap::HasWindow())
    {
        App::GameBoot::Shutdown();
        GTEST_SKIP() << "no window could be opened";
    }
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
    Engine::GameObject* close = screen->Fullscreen() ? screen->Fullscreen()->Find("Close") : nullptr;
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(TickUntil([&] { return close->ActiveSelf(); }, 10)) << "the countdown ends";

    const Engine::Vector2 point = Engine::EventSystem::ScreenPointOf(close);
    auto& backend = static_cast<Engine::SdlRenderBackend&>(Engine::Renderer::Backend());
    // Beside where other window tests open theirs, so clicks meet only this one.
    SDL_SetWindowPosition(backend.Window(), 700, 40);
    for (int i = 0; i < 10; ++i)
        Engine::Application::Tick(1.0f / 60.0f);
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
    const bool closed = TickUntil([&] { return !service->HasOpenAd(); }, 10);
    const auto& calls = service->Calls();
    const bool byClose = std::find(calls.begin(), calls.end(), "CloseOpenAd") != calls.end();
    service.reset();
    App::GameBoot::Shutdown();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(byClose);
}
} // namespace

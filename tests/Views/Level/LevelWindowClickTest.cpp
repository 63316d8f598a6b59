// A real window under X (Xvfb in CI): a mouse click sent by xdotool on a tile of a running level
// selects it, and the select frame shows on it.
#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/EngineBootstrap.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SdlRenderBackend.h"
#include "Engine/UI/EventSystem.h"
#include "GameData/StorageConfig/MainLevelConfig.h"
#include "Support/TempDir.h"
#include "Support/XPointerLock.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Views/Level/Board/BoardDrawing.h"
#include "Views/Level/Board/TileView.h"
#include "Views/Level/LevelController.h"
#include "Views/Level/LevelView.h"
#include "Views/Level/Tutorial/LevelTutorials.h"
#include "VornFramework/UIModule/GameViewMgr.h"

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
using TileGamePlay::LevelController;

LevelView* View()
{
    auto* mgr = VornFramework::UIModule::GameViewMgr::Instance();
    LevelView* view = mgr ? mgr->GetView<LevelView>() : nullptr;
    return view && view->IsActived() ? view : nullptr;
}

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

TEST(LevelWindowClick, AMouseClickOnATileSelectsItAndShowsTheFrame)
{
    if (!std::getenv("DISPLAY") || std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs an X display and xdotool";
    TestSupport::XPointerLock pointer;
    EngineTest::TempDir dir;
    Engine::Debug::SetEchoToStderr(false);
    LevelController::SetLevelSeed(7);
    Engine::LaunchOptions options;
    options.dataDir = (dir / "data").string();
    ASSERT_TRUE(App::GameBoot::Start(options));
    if (!Engine::EngineBootstrap::HasWindow())
    {
        App::GameBoot::Shutdown();
        GTEST_SKIP() << "no window could be opened";
    }
    ASSERT_TRUE(TickUntil([] { return View() && LevelView::IsLevelRuning; }, 20));
    // Level 3 as a player who has seen its booster introduction: no message holds the tiles.
    TileGamePlay::ThirdLevelTutorial::SetIsHasFinishThirdLevelTutorial(true);
    bool ready = false;
    VornFramework::MainLevelConfig::Instance()->PlayLevelNoTransition(3, [&] { ready = true; });
    ASSERT_TRUE(TickUntil([&] { return ready; }, 10));
    LevelController::Instance().OnLevelAnimShow(false);
    auto pair = View()->Board().FindCanMatchTile();
    ASSERT_TRUE(pair);
    auto* tile = dynamic_cast<TileGamePlay::TileView*>(pair->first->View);
    ASSERT_NE(tile, nullptr);

    // Screen points are window pixels with y up.
    const Engine::Vector2 point = Engine::EventSystem::ScreenPointOf(tile->_rectTile->GetGameObject());
    int width = 0, height = 0;
    auto& backend = static_cast<Engine::SdlRenderBackend&>(Engine::Renderer::Backend());
    // Beside where other window tests open theirs, so clicks meet only this one.
    SDL_SetWindowPosition(backend.Window(), 700, 40);
    for (int i = 0; i < 10; ++i)
        Engine::Application::Tick(1.0f / 60.0f);
    SDL_GetWindowSize(backend.Window(), &width, &height);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(backend.Window(), &info));
    const std::string command = "xdotool mousemove --window " + std::to_string(info.info.x11.window) + " " +
                                std::to_string(std::lround(point.x)) + " " +
                                std::to_string(std::lround(height - point.y)) +
                                " sleep 0.2 click 1 >/dev/null 2>&1 &";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const bool selected =
        TickUntil([&] { return TileGamePlay::TileMatchHelper::SelectTile1() == pair->first; }, 10);
    Engine::GameObject* frame = View()->_boardDrawing->RectSelect->GetGameObject();
    const bool framed = frame->ActiveInHierarchy() && frame->Parent() == tile->_rectTile->GetGameObject();
    App::GameBoot::Shutdown();
    LevelController::SetLevelSeed(std::nullopt);
    EXPECT_TRUE(selected);
    EXPECT_TRUE(framed);
}
} // namespace

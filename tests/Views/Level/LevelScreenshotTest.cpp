// Screenshots of the level screen for review, drawn by the software renderer at 540 x 960 into
// screenshots/ beside the tests: a level with a rocket pair and a hint showing.
#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Render/Renderer.h"
#include "Engine/TempDir.h"
#include "GameData/StorageConfig/MainLevelConfig.h"
#include "TileGamePlay/RocketTileInstance.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Views/Level/LevelController.h"
#include "Views/Level/LevelView.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{
using TileGamePlay::LevelController;

LevelView* View()
{
    auto* mgr = VornFramework::UIModule::GameViewMgr::Instance();
    LevelView* view = mgr ? mgr->GetView<LevelView>() : nullptr;
    return view && view->IsActived() ? view : nullptr;
}

template <class P> bool StepUntil(P done, int frames)
{
    for (int i = 0; i < frames && !done(); ++i)
        Engine::Application::Tick(1.0f / 60.0f);
    return done();
}

TEST(LevelScreenshot, ALevelWithRocketsAndAHintShowing)
{
    EngineTest::TempDir dir;
    Engine::Debug::SetEchoToStderr(false);
    Engine::Time::SetManualRealtime(true);
    LevelController::SetLevelSeed(7);
    Engine::LaunchOptions options;
    options.headless = true;
    options.screenshot = "unused.png";
    options.dataDir = (dir / "data").string();
    ASSERT_TRUE(App::GameBoot::Start(options));
    ASSERT_TRUE(StepUntil([] { return View() && LevelView::IsLevelRuning; }, 900));
    bool ready = false;
    // Level 4 holds a rocket pair.
    VornFramework::MainLevelConfig::Instance()->PlayLevelNoTransition(4, [&] { ready = true; });
    ASSERT_TRUE(StepUntil([&] { return ready; }, 120));
    LevelController::Instance().OnLevelAnimShow(false);
    bool rockets = false;
    for (const auto& entry : View()->Board().TileDict())
        rockets = rockets || entry.Id == TileGamePlay::RocketTileInstance::RocketTileID;
    EXPECT_TRUE(rockets);
    View()->Board().FindPairMatchTile();
    // A moment into the hint's swing.
    StepUntil([] { return false; }, 20);
    ASSERT_TRUE(TileGamePlay::TileMatchHelper::IsTiping);
    std::filesystem::create_directories("screenshots");
    const std::string path = "screenshots/level_rockets_hint.png";
    Engine::Renderer::RequestScreenshot(path);
    Engine::Application::Tick(1.0f / 60.0f);
    EXPECT_TRUE(Engine::Renderer::LastScreenshotSucceeded());
    App::GameBoot::Shutdown();
    LevelController::SetLevelSeed(std::nullopt);
    Engine::Time::SetManualRealtime(false);
    EXPECT_TRUE(std::filesystem::exists(path));
}
} // namespace

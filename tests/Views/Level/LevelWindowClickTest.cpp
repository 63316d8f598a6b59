// A real window under X (Xvfb in CI): a mouse click sent by xdotool on a tile of a running level
// selects it, and the select frame shows on it.
#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/EngineBootstrap.h"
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

#include <gtest/gtest.h>

// Last: see the header.
// clang-format off
#include "Support/XWindowClick.h"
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

using TestSupport::TickUntil;

TEST(LevelWindowClick, AMouseClickOnATileSelectsItAndShowsTheFrame)
{
    if (!TestSupport::CanClickWindows())
        GTEST_SKIP() << "needs an X display and xdotool";
    TestSupport::XPointerLock pointer;
    EngineTest::TempDir dir;
    Engine::Debug::SetEchoToStderr(false);
    LevelController::SetLevelSeed(7);
    const TestSupport::EWindowBoot boot = TestSupport::BootInWindow(dir / "data");
    ASSERT_NE(boot, TestSupport::EWindowBoot::Failed);
    if (boot == TestSupport::EWindowBoot::NoWindow)
        GTEST_SKIP() << "no window could be opened";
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
    ASSERT_TRUE(
        TestSupport::ClickWindowAt(Engine::EventSystem::ScreenPointOf(tile->_rectTile->GetGameObject())));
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

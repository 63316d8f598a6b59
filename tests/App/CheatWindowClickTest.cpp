// A real window under X (Xvfb in CI): with developer mode on, a mouse click sent by xdotool on
// the cheat menu's floating button opens the Main window.
#include "App/DeveloperMode.h"
#include "App/GameBoot.h"
#include "Cheat/CheatController.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/EventSystem.h"
#include "Support/TempDir.h"
#include "Support/XPointerLock.h"

#include <filesystem>
#include <gtest/gtest.h>

// Last: see the header.
// clang-format off
#include "Support/XWindowClick.h"
// clang-format on

namespace
{
using TestSupport::TickUntil;

TEST(CheatWindowClick, AMouseClickOnTheOpenButtonOpensTheMainWindow)
{
    if (!TestSupport::CanClickWindows())
        GTEST_SKIP() << "needs an X display and xdotool";
    TestSupport::XPointerLock pointer;
    EngineTest::TempDir dir;
    Engine::Debug::SetEchoToStderr(false);
    std::filesystem::create_directories(dir / "data");
    AppTest::StoreDeveloperMode((dir / "data").string());
    const TestSupport::EWindowBoot boot = TestSupport::BootInWindow(dir / "data");
    ASSERT_NE(boot, TestSupport::EWindowBoot::Failed);
    if (boot == TestSupport::EWindowBoot::NoWindow)
        GTEST_SKIP() << "no window could be opened";
    CheatController& cheat = CheatController::Instance();
    auto button = [&cheat]
    { return cheat.CheatRoot() ? cheat.CheatRoot()->Find("CheatOpenButton") : nullptr; };
    ASSERT_TRUE(TickUntil([&] { return button() != nullptr; }, 20)) << "the launch builds the menu";

    ASSERT_TRUE(TestSupport::ClickWindowAt(Engine::EventSystem::ScreenPointOf(button())));
    const bool opened =
        TickUntil([&] { return cheat.GetOpenPanel(CheatController::MainWindowName) != nullptr; }, 10);
    App::GameBoot::Shutdown();
    EXPECT_TRUE(opened);
}
} // namespace

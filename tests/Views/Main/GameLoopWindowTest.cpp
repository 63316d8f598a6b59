// The new player's first loop in a window, each step a real mouse click through the X server:
// the level-1 skip, the level-end claim and the chest screen's Next into level 2.
#include "App/GameBoot.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Support/TempDir.h"
#include "Support/XPointerLock.h"
#include "Views/Chest/ChestProgressView.h"
#include "Views/Level/LevelController.h"
#include "Views/Level/LevelEndView.h"
#include "Views/Level/LevelView.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <gtest/gtest.h>

// clang-format off
#include "Support/XWindowClick.h"
// clang-format on

namespace
{
using TestSupport::TickUntil;
using TileGamePlay::LevelController;
using VornFramework::UIModule::GameViewMgr;

// Null while the view manager does not exist yet, and also for a view the manager still holds but
// that is not active, so a non-null result means the view is up.
template <class T> T* Shown()
{
    GameViewMgr* mgr = GameViewMgr::Instance();
    T* view = mgr ? mgr->GetView<T>() : nullptr;
    return view && view->IsActived() ? view : nullptr;
}

// A second of frames, for the screen to come to rest before the next click.
bool Settle()
{
    // The condition never holds, so the wait runs to its full limit. Settle then returns true,
    // which lets it stand inside the && chains below.
    TickUntil([] { return false; }, 1);
    return true;
}

// False for a null target, so a missing button ends the chain it stands in without a click.
bool ClickOn(const Engine::Component* target)
{
    return target && TestSupport::ClickWindowAt(Engine::EventSystem::ScreenPointOf(target->GetGameObject()));
}

// After the boot each step only records a flag, and a later step runs only if the one before it
// worked. No assertion can then leave the test before the shutdown.
TEST(GameLoopWindow, SkipClaimAndNextByMouseClicksLeadIntoLevelTwo)
{
    if (!TestSupport::CanClickWindows())
        GTEST_SKIP() << "needs an X display and xdotool";
    TestSupport::XPointerLock pointer;
    // Declared before the boot, so the data folder outlives the game that writes to it.
    EngineTest::TempDir dir;
    Engine::Debug::SetEchoToStderr(false);
    const TestSupport::EWindowBoot boot = TestSupport::BootInWindow(dir / "data");
    ASSERT_NE(boot, TestSupport::EWindowBoot::Failed);
    if (boot == TestSupport::EWindowBoot::NoWindow)
        GTEST_SKIP() << "no window could be opened";
    auto level = [](int32_t n)
    { return Shown<LevelView>() && LevelController::Instance().Level == n && LevelView::IsLevelRuning; };
    bool skipped = false, skipGone = false, claimed = false, nextLevel = false;
    if (TickUntil([&] { return level(1); }, 20) && Settle())
    {
        skipped = ClickOn(Shown<LevelView>()->_btnGuideSkip.Get()) &&
                  TickUntil([] { return Shown<LevelEndView>() != nullptr; }, 10);
        // Read only once the level end is up, with the level view still active beneath it.
        skipGone = skipped && !Shown<LevelView>()->_btnGuideSkip->GetGameObject()->ActiveInHierarchy();
    }
    if (skipped && Settle())
        claimed = ClickOn(Shown<LevelEndView>()->_btnClaim.Get()) &&
                  TickUntil([] { return Shown<ChestProgressView>() != nullptr; }, 10);
    if (claimed)
    {
        ChestProgressView* chests = Shown<ChestProgressView>();
        // The buttons count as ready at full alpha; a click is sent only after that and a further
        // second of rest.
        nextLevel = TickUntil([&] { return chests->_cgBtns->Alpha() == 1.0f; }, 10) && Settle() &&
                    ClickOn(chests->_btnNext.Get()) && TickUntil([&] { return level(2); }, 20);
    }
    // The expectations need only the flags, so the game can close first.
    App::GameBoot::Shutdown();
    EXPECT_TRUE(skipped) << "a click on Skip wins level 1";
    EXPECT_TRUE(skipGone) << "the skip button is not left over the level end";
    EXPECT_TRUE(claimed) << "a click on Claim leads to the chest screen";
    EXPECT_TRUE(nextLevel) << "a click on Next starts level 2";
}
} // namespace

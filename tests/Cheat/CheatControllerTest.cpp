/*
 * Checks how CheatController starts the menu and opens and closes its windows, on the one instance
 * that the whole test program shares. With the cheat flag off, the start and show calls must
 * change nothing; with it on, the first call takes effect and repeats add nothing. Windows are
 * looked up by name, and null stands for one that isn't open. As other tests may have run before,
 * some expectations are compared with a snapshot taken at the beginning, and the tests end with
 * the flag off and their windows closed.
 */
#include "Cheat/CheatController.h"

#include "Cheat/CheatTask.h"
#include "Cheat/CheatWindowData.h"
#include "Cheat/CheatWindowUIBase.h"
#include "Cheat/Reporter/LogReporter.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "GameServices/VornSDKService.h"
#include "Support/LogCapture.h"
#include "Vorn.Runtime/Log/Log.h"

#include <gtest/gtest.h>

namespace
{
// The game's categories in bar order; other tests of this program add windows and categories of
// their own, which are left out here.
std::vector<std::string> GameCategories()
{
    std::vector<std::string> names;
    // rfind with position 0 matches only at the start of the name, so this drops just the names
    // that begin with "CheatTaskTest".
    for (const std::string& name :
         CheatController::Instance().GetWindow(CheatController::MainWindowName).GetCategory())
        if (name.rfind("CheatTaskTest", 0) != 0)
            names.push_back(name);
    return names;
}

size_t RowCount(const std::string& category)
{
    const auto* rows =
        CheatController::Instance().GetWindow(CheatController::MainWindowName).GetCategoryContent(category);
    // A category that doesn't exist has no content object and counts as having no rows.
    return rows == nullptr ? 0 : rows->Count();
}

// The controller is a process-wide singleton: developer mode off comes first, then on.
TEST(CheatControllerTest, OutsideDeveloperModeNothingHappensAndInsideEachStartsOnce)
{
    Engine::Debug::SetEchoToStderr(false);
    EngineTest::LogCapture log;
    Vorn::LogLevel level = Vorn::Log::GetLogLevel();
    // Info lines must get through to the capture, or finding no "[Cheat]" line below would prove
    // little. The old level is put back at the end.
    Vorn::Log::SetLogLevel(Vorn::LogLevel::Info);
    CheatController& cheat = CheatController::Instance();

    // Other tests of this program may have started the menu already: off changes nothing of it.
    const bool wasReporterCreated = cheat.IsLogReporterCreated();
    const bool wasInitialized = cheat.IsInitialized();
    const std::vector<std::string> categories = GameCategories();
    VornFramework::VornSDKService::SetCheatFlag(false);
    cheat.InitLogReporter();
    cheat.Initialize();
    cheat.ShowLevelWindow();
    cheat.ShowMainWindow();
    EXPECT_EQ(cheat.IsLogReporterCreated(), wasReporterCreated);
    EXPECT_EQ(cheat.IsInitialized(), wasInitialized);
    EXPECT_EQ(log.CountContaining("[Cheat]"), 0u);
    EXPECT_EQ(GameCategories(), categories);
    EXPECT_EQ(cheat.GetOpenWindow(CheatController::MainWindowName), nullptr);
    EXPECT_EQ(cheat.GetOpenWindow(CheatController::LevelWindowName), nullptr);

    VornFramework::VornSDKService::SetCheatFlag(true);
    // The second round must be without effect; the single "Reporter" line and the row counts below
    // would show a repeated start.
    for (int i = 0; i < 2; ++i)
    {
        cheat.InitLogReporter();
        cheat.Initialize();
    }
    EXPECT_TRUE(cheat.IsLogReporterCreated());
    EXPECT_TRUE(cheat.IsInitialized());
    // The capture began with this test, so a reporter created earlier has left no line in it and
    // none is expected.
    EXPECT_EQ(log.CountContaining("Reporter"), wasReporterCreated ? 0u : 1u);
    if (!wasReporterCreated)
        EXPECT_TRUE(LogReporter::InstanceExists());
    EXPECT_EQ(GameCategories(), (std::vector<std::string>{"Info", "Modules", "配置", "Time", "AD", "Rate"}));
    EXPECT_EQ(RowCount("Time"), 8u) << "a second Initialize adds no rows";
    EXPECT_EQ(RowCount("Rate"), 9u);

    for (int i = 0; i < 2; ++i)
        cheat.ShowLevelWindow();
    auto levelWindow = cheat.GetOpenWindow(CheatController::LevelWindowName);
    ASSERT_NE(levelWindow, nullptr);
    // `levelWindow` still holds the first window, so a replacement couldn't sit at the same
    // address, and equal pointers do mean the same window.
    cheat.ShowLevelWindow();
    EXPECT_EQ(cheat.GetOpenWindow(CheatController::LevelWindowName), levelWindow) << "one Level window";
    // A name the controller has no window for opens nothing and doesn't fail.
    cheat.ShowWindow("Other");
    EXPECT_EQ(cheat.GetOpenWindow("Other"), nullptr);

    cheat.CloseWindow(CheatController::LevelWindowName);
    EXPECT_EQ(cheat.GetOpenWindow(CheatController::LevelWindowName), nullptr);
    // Closing a window that is already closed must be harmless.
    cheat.CloseWindow(CheatController::LevelWindowName);

    // The default store is shared with later tests, which would otherwise find what this one left
    // there.
    Engine::PreferenceStore::Default().DeleteAll();
    VornFramework::VornSDKService::SetCheatFlag(false);
    Vorn::Log::SetLogLevel(level);
}

TEST(CheatControllerTest, TheOpenButtonOpensMainOnceOnItsFirstCategoryAndAgainAfterClose)
{
    Engine::Debug::SetEchoToStderr(false);
    VornFramework::VornSDKService::SetCheatFlag(true);
    CheatController& cheat = CheatController::Instance();
    cheat.Initialize();
    // Without this, a category remembered from an earlier test would be opened instead of the
    // first one in the bar.
    CheatWindowUIBase::ForgetSavedCategories();

    cheat.ShowMainWindow();
    auto main = cheat.GetOpenWindow(CheatController::MainWindowName);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->CurrentCategory(), GameCategories().front());
    cheat.ShowMainWindow();
    EXPECT_EQ(cheat.GetOpenWindow(CheatController::MainWindowName), main);

    // The chosen category outlives its window: the next Main opens on "Time", not on the first
    // category again.
    main->ClickCategory("Time");
    main->ClickClose();
    EXPECT_EQ(cheat.GetOpenWindow(CheatController::MainWindowName), nullptr);
    cheat.ShowMainWindow();
    ASSERT_NE(cheat.GetOpenWindow(CheatController::MainWindowName), nullptr);
    EXPECT_EQ(cheat.GetOpenWindow(CheatController::MainWindowName)->CurrentCategory(), "Time");
    cheat.CloseWindow(CheatController::MainWindowName);
    VornFramework::VornSDKService::SetCheatFlag(false);
}
} // namespace

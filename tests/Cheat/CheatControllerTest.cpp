#include "Cheat/CheatController.h"

#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "GameServices/VornSDKService.h"
#include "Support/LogCapture.h"
#include "Vorn.Runtime/Log/Log.h"

#include <gtest/gtest.h>

namespace
{
// The controller is a process-wide singleton: developer mode off comes first, then on.
TEST(CheatControllerTest, OutsideDeveloperModeNothingHappensAndInsideEachStartsOnce)
{
    Engine::Debug::SetEchoToStderr(false);
    EngineTest::LogCapture log;
    Vorn::LogLevel level = Vorn::Log::GetLogLevel();
    Vorn::Log::SetLogLevel(Vorn::LogLevel::Info);
    CheatController& cheat = CheatController::Instance();

    VornFramework::VornSDKService::SetCheatFlag(false);
    cheat.InitLogReporter();
    cheat.Initialize();
    cheat.ShowLevelWindow();
    EXPECT_FALSE(cheat.IsLogReporterCreated());
    EXPECT_FALSE(cheat.IsInitialized());
    EXPECT_EQ(log.CountContaining("[Cheat]"), 0u);

    VornFramework::VornSDKService::SetCheatFlag(true);
    for (int i = 0; i < 2; ++i)
    {
        cheat.InitLogReporter();
        cheat.Initialize();
    }
    EXPECT_TRUE(cheat.IsLogReporterCreated());
    EXPECT_TRUE(cheat.IsInitialized());
    EXPECT_EQ(log.CountContaining("Reporter"), 1u);
    EXPECT_EQ(log.CountContaining("CheatRoot"), 1u);
    cheat.ShowLevelWindow();
    EXPECT_EQ(log.CountContaining("\"Level\""), 1u);

    Engine::PreferenceStore::Default().DeleteAll();
    Vorn::Log::SetLogLevel(level);
}
} // namespace

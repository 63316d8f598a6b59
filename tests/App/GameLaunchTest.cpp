// The whole launch as the executable runs it, headless from an empty data folder: the steps in
// their order and the route of the splash screen, with the cloud platform ready, failing or
// never answering.
#include "App/GameLaunch.h"

#include "App/DeveloperMode.h"
#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/StorageConfig/MainLevelHooks.h"
#include "GameServices/VornSDKService.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"
#include "Views/Main/MainView.h"
#include "Views/Splash/SplashView.h"
#include "VornFramework/Launch/GameLaunchProgress.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornSDK/Internal/CoreServices.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace
{
using VornFramework::EGameLaunchProgress;
using VornFramework::GameLaunchProgress;
using VornFramework::MainLevelHooks;

// Boots the game inside the test process and ticks it by hand until the splash screen logs that
// the launch is complete. Boot adds a progress listener before GameBoot::Start, so the steps are
// recorded from the first one, then puts recording hooks in place of the level controller's; the
// tests compare what both collected. Hooks, clock mode and log switch belong to the process, so
// TearDown puts them back. A test that boots twice has to shut down, remove its listener and clear
// the recorded vectors in between.
class GameLaunchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        Engine::Time::SetManualRealtime(true);
    }
    // The level controller installs these at start; here they record what the route asks of them.
    void RecordLevelStarts()
    {
        MainLevelHooks::SetInitLevel(
            [this](VornFramework::ELevelType, int32_t level, std::optional<TileGamePlay::LevelData>,
                   std::function<void()> loaded)
            {
                // Reporting the level as loaded at once lets the route go on to show it without a
                // real level. The callback may be empty, and calling an empty std::function
                // throws.
                startedLevels.push_back(level);
                if (loaded)
                    loaded();
            });
        MainLevelHooks::SetLevelAnimShow([this](bool withAnim) { levelShows.push_back(withAnim); });
    }
    void TearDown() override
    {
        App::GameBoot::Shutdown();
        MainLevelHooks::Reset();
        Engine::Time::SetManualRealtime(false);
        // A boot outside developer mode leaves logging off, which would blind the log checks of
        // the tests that follow.
        Engine::Debug::SetEnabled(true);
    }

    // Boots the game with developer mode on and runs up to maxFrames, stopping once routed.
    bool Boot(int maxFrames, bool developer = true)
    {
        _options.headless = true;
        _options.dataDir = (dir / "data").string();
        AppTest::StoreDeveloperMode(_options.dataDir, developer);
        progressId = GameLaunchProgress::AddLaunchProgressListener([this](EGameLaunchProgress p)
                                                                   { steps.push_back(p); });
        // The capture keeps lines from earlier boots in the same test. Without this baseline a
        // second Boot would count as routed at frame 0.
        _routesBefore = log.CountContaining(kRouted);
        if (!App::GameBoot::Start(_options))
            return false;
        // Has to follow Start, which installs the real hooks, and precede the first Tick, so that
        // no level start goes unrecorded.
        RecordLevelStarts();
        for (frames = 0; frames < maxFrames && !Routed(); ++frames)
            Engine::Application::Tick(1.0f / App::GameBoot::kFrameRate);
        // True means only that Start succeeded. If the route never completed, frames equals
        // maxFrames, so callers check frames or the steps as well.
        return true;
    }
    static constexpr const char* kRouted = "[Game] [SplashView] --- GameLaunch Complete";
    bool Routed() const { return log.CountContaining(kRouted) > _routesBefore; }
    int IndexOf(EGameLaunchProgress p) const
    {
        // A step that never came gives steps.size(), which would pass as "later" in the order
        // checks; the count of each step is what catches it.
        return static_cast<int>(std::find(steps.begin(), steps.end(), p) - steps.begin());
    }
    void ExpectTheTenStepsInOrder() const
    {
        // Ten entries in all and one of each value from 0 to 9 rule out both repeats and unknown
        // values. The size check also guards front() against an empty vector.
        ASSERT_EQ(steps.size(), 10u);
        EXPECT_EQ(steps.front(), EGameLaunchProgress::GameSetting);
        for (int v = 0; v < 10; ++v)
            EXPECT_EQ(std::count(steps.begin(), steps.end(), static_cast<EGameLaunchProgress>(v)), 1) << v;
        // Only these pairs have a fixed order; steps not compared here may come in any order after
        // GameSetting.
        EXPECT_LT(IndexOf(EGameLaunchProgress::GameData), IndexOf(EGameLaunchProgress::GameScene));
        EXPECT_LT(IndexOf(EGameLaunchProgress::GameData), IndexOf(EGameLaunchProgress::GameView));
        EXPECT_LT(IndexOf(EGameLaunchProgress::SDK), IndexOf(EGameLaunchProgress::Firebase));
        for (auto later : {EGameLaunchProgress::GameConfig, EGameLaunchProgress::GameSound,
                           EGameLaunchProgress::GameTheme, EGameLaunchProgress::GameModule})
            EXPECT_LT(IndexOf(EGameLaunchProgress::Firebase), IndexOf(later)) << static_cast<int>(later);
    }

    // One folder serves all boots of a test, so a second Boot is the same player coming back.
    EngineTest::TempDir dir;
    EngineTest::LogCapture log;
    Engine::LaunchOptions _options;
    std::vector<EGameLaunchProgress> steps;
    std::vector<int> startedLevels;
    std::vector<bool> levelShows;
    // Holds the latest listener only; the next Boot overwrites it, so remove the old one first.
    int progressId = 0;
    int frames = 0;
    size_t _routesBefore = 0;
};

TEST_F(GameLaunchTest, ANewPlayerGoesStraightIntoLevelOneAndAReturningOneSeesTheHomeScreen)
{
    ASSERT_TRUE(Boot(300));
    EXPECT_EQ(log.CountContaining("[Game] --- Launch :: InitService"), 1u);
    ExpectTheTenStepsInOrder();
    // Fewer than 300 frames shows that the loop ended by routing and not by running out.
    EXPECT_LT(frames, 300);
    // The level starts once its theme is in place, then the screen comes in without sliding.
    Engine::Application::Tick(1.0f / 60);
    Engine::Application::Tick(1.0f / 60);
    EXPECT_EQ(startedLevels, std::vector<int>{1});
    EXPECT_EQ(levelShows, std::vector<bool>{false});
    EXPECT_EQ(Engine::SceneManager::GetSceneByBuildIndex(0), nullptr) << "the splash scene is gone";
    EXPECT_NE(Engine::SceneManager::GetSceneByBuildIndex(1), nullptr);

    // The level has to outlive the shutdown: the second run logs PlayerLevel:5 and opens the home
    // screen instead of a level.
    VornFramework::GameGlobalData::PlayerData()->SetLevel(5);
    App::GameBoot::Shutdown();
    // Boot adds a listener of its own; with the old one still registered each step would be
    // recorded twice, 20 entries instead of 10.
    GameLaunchProgress::RemoveLaunchProgressListener(progressId);
    steps.clear();
    startedLevels.clear();
    ASSERT_TRUE(Boot(300));
    ExpectTheTenStepsInOrder();
    EXPECT_EQ(log.CountContaining("PlayerLevel:5"), 1u);
    EXPECT_TRUE(startedLevels.empty());
    auto* home = VornFramework::UIModule::GameViewMgr::Instance()->GetView<MainView>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->IsActived());
}

TEST_F(GameLaunchTest, OutsideDeveloperModeTheLogIsSilentButTheStepsStillCount)
{
    // With the log silent, Boot may never see the routed line and then uses up its 300 frames, so
    // frames is not checked here.
    ASSERT_TRUE(Boot(300, false));
    EXPECT_FALSE(Engine::Debug::IsEnabled());
    Engine::Debug::SetEnabled(true);
    ExpectTheTenStepsInOrder();
    EXPECT_EQ(startedLevels, std::vector<int>{1});
}

TEST_F(GameLaunchTest, WithoutTheCloudPlatformTheSecondHalfStartsAfterTheWait)
{
    struct Case
    {
        const char* name;
        bool fails;
    } cases[] = {{"check fails", true}, {"check never answers", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        steps.clear();
        startedLevels.clear();
        // Replaces the cloud start before the boot that will call it. One case reports a failed
        // check, the other drops the callbacks without an answer.
        Vorn::Detail::CoreServices::SetCloudStart(
            [fails = c.fails](Vorn::Detail::CloudStartCallbacks callbacks)
            {
                if (fails)
                    callbacks.onDepsCheckResult(false);
            });
        // Allows 600 frames for the wait plus the 300 an ordinary launch gets.
        ASSERT_TRUE(Boot(60 * 10 + 300));
        // Routing before frame 600 would mean the wait was cut short. This holds for the failed
        // check too: an early "no" does not shorten it.
        EXPECT_GT(frames, 60 * 10 - 1);
        ExpectTheTenStepsInOrder();
        Engine::Application::Tick(1.0f / 60);
        Engine::Application::Tick(1.0f / 60);
        EXPECT_EQ(startedLevels, std::vector<int>{1});
        App::GameBoot::Shutdown();
        GameLaunchProgress::RemoveLaunchProgressListener(progressId);
    }
}

TEST_F(GameLaunchTest, ModuleStartsStopAtTheFirstFailureAndTheStepIsStillReported)
{
    GameLaunchProgress::Reset();
    progressId =
        GameLaunchProgress::AddLaunchProgressListener([this](EGameLaunchProgress p) { steps.push_back(p); });
    std::vector<std::string> ran;
    // The second module throws, so the third never runs. The exception stays inside StartModules,
    // which logs it once and still reports GameModule.
    VornFramework::GameLaunch::StartModules({[&] { ran.push_back("rush"); },
                                             [&]() -> void { throw std::runtime_error("hunt"); },
                                             [&] { ran.push_back("cheat"); }});
    EXPECT_EQ(ran, std::vector<std::string>{"rush"});
    EXPECT_EQ(steps, std::vector<EGameLaunchProgress>{EGameLaunchProgress::GameModule});
    EXPECT_EQ(log.CountContaining("hunt"), 1u);
    GameLaunchProgress::Reset();
}

TEST_F(GameLaunchTest, WithoutASplashViewNothingStarts)
{
    // Clears the scene objects so that the search for a SplashView finds none; StartUp then gives
    // up before the SDK service is started.
    Engine::Application::Reset();
    EXPECT_FALSE(VornFramework::GameLaunch::StartUp());
    EXPECT_EQ(log.CountContaining("Object.FindObjectOfType<SplashView> is null"), 1u);
    EXPECT_FALSE(VornFramework::VornSDKService::Instance().IsStarted());
}
TEST_F(GameLaunchTest, AViewRootThatCannotLoadIsLoggedAndTheStepStillCounts)
{
    Engine::Application::Reset();
    const std::string assets = Engine::Application::AssetsPath();
    // The temporary folder holds no assets, so the load must fail. The cache is cleared as well,
    // or a template loaded by an earlier test could still be served.
    Engine::Application::SetAssetsPath(dir.Path().string());
    Engine::ObjectTemplate::ClearCache();
    bool done = false;
    std::make_shared<VornFramework::GameLaunch>()->InitGameView([&] { done = true; });
    Engine::Application::Tick(1.0f / 60);
    EXPECT_TRUE(done);
    EXPECT_EQ(log.CountContaining("[Game] --- Load ViewRoot Failed"), 1u);
    // The assets path and the template cache are shared by the whole process, so later tests need
    // both put back.
    Engine::Application::SetAssetsPath(assets);
    Engine::ObjectTemplate::ClearCache();
}
} // namespace

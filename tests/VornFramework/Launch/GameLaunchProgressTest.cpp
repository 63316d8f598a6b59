/*
 * Checks the static launch tracker by handing it tasks and watching what its listeners hear.
 * InitAsyncTask gives each task a done callback; reporting through it informs the progress
 * listeners and, once no task is open, the completion listeners. The tracker is shared by the
 * whole process, so the fixture resets it around each test and then adds two listeners that record
 * into its own fields.
 */
#include "VornFramework/Launch/GameLaunchProgress.h"

#include "Engine/Debug.h"
#include "Support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace
{
using VornFramework::EGameLaunchProgress;
using VornFramework::GameLaunchProgress;

class GameLaunchProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        GameLaunchProgress::Reset();
        GameLaunchProgress::AddLaunchProgressListener([this](EGameLaunchProgress p) { heard.push_back(p); });
        GameLaunchProgress::AddAsyncTaskCompleteListener([this] { ++allDone; });
    }
    // Both listeners capture the fixture, so they must not stay registered after it is destroyed.
    void TearDown() override { GameLaunchProgress::Reset(); }

    std::vector<EGameLaunchProgress> heard;
    int allDone = 0;
};

TEST_F(GameLaunchProgressTest, ATaskThatFinishesAtOnceReportsBeforeTheCallReturns)
{
    std::vector<std::string> order;
    // The task calls done inside InitAsyncTask, so the open count goes 0, 1, 0 before the next
    // line runs.
    GameLaunchProgress::InitAsyncTask([](std::function<void()> done) { done(); },
                                      EGameLaunchProgress::GameConfig, [&] { order.push_back("finish"); });
    EXPECT_EQ(heard, std::vector<EGameLaunchProgress>{EGameLaunchProgress::GameConfig});
    EXPECT_EQ(order, std::vector<std::string>{"finish"});
    EXPECT_EQ(allDone, 1);
    EXPECT_EQ(GameLaunchProgress::AsyncLaunchInitTask(), 0);
}

TEST_F(GameLaunchProgressTest, TheCompleteEventComesEachTimeNoTaskIsLeftOpen)
{
    // Keeping the done callbacks lets the test finish the tasks in reverse order: two open, one
    // after view, none after scene.
    std::function<void()> scene, view;
    GameLaunchProgress::InitAsyncTask([&](std::function<void()> done) { scene = done; },
                                      EGameLaunchProgress::GameScene, nullptr);
    GameLaunchProgress::InitAsyncTask([&](std::function<void()> done) { view = done; },
                                      EGameLaunchProgress::GameView, nullptr);
    EXPECT_EQ(GameLaunchProgress::AsyncLaunchInitTask(), 2);
    view();
    EXPECT_EQ(allDone, 0);
    scene();
    // A second report of the same task counts for nothing.
    scene();
    EXPECT_EQ(allDone, 1);
    EXPECT_EQ(heard, (std::vector<EGameLaunchProgress>{EGameLaunchProgress::GameView,
                                                       EGameLaunchProgress::GameScene}));
    // A task started after the count fell to zero opens a new round, so completion is heard a
    // second time.
    GameLaunchProgress::InitAsyncTask([](std::function<void()> done) { done(); },
                                      EGameLaunchProgress::GameSound, nullptr);
    EXPECT_EQ(allDone, 2);
}

TEST_F(GameLaunchProgressTest, ATaskOrListenerThatThrowsIsLoggedAndTheStepStillCounts)
{
    EngineTest::LogCapture log;
    GameLaunchProgress::AddLaunchProgressListener([](EGameLaunchProgress)
                                                  { throw std::runtime_error("splash"); });
    // Registered after the throwing listener, so a count of 1 proves that the throw did not cut
    // off the listeners behind it.
    int later = 0;
    GameLaunchProgress::AddLaunchProgressListener([&](EGameLaunchProgress) { ++later; });
    // This task throws without ever calling done, yet its step is still reported, so a failed load
    // cannot hold up the launch.
    GameLaunchProgress::InitAsyncTask([](std::function<void()>) { throw std::runtime_error("load"); },
                                      EGameLaunchProgress::GameTheme, nullptr);
    EXPECT_EQ(heard, std::vector<EGameLaunchProgress>{EGameLaunchProgress::GameTheme});
    EXPECT_EQ(later, 1);
    EXPECT_EQ(log.CountContaining("load"), 1u);
    EXPECT_EQ(log.CountContaining("splash"), 1u);
}

} // namespace

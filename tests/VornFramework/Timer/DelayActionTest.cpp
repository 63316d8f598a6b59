/*
 * Checks delayed calls and the pool of runners that carry them: a call takes a runner, waits in
 * real time, runs its action and gives the runner back. Runners may outlive a test, so the checks
 * compare pool and runner counts with each other or use lower bounds, and don't expect exact
 * totals.
 */
#include "VornFramework/Timer/DelayAction.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Support/LogLines.h"
#include "Vorn.Runtime/FrameFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace
{
using Vorn::DelayAction;

class DelayActionTest : public VornTest::FrameFixture
{
};

TEST_F(DelayActionTest, SubMillisecondDelayRunsInsideCall)
{
    int calls = 0;
    // 0.0004 s is 0.4 ms, less than one whole millisecond, so the action runs before Call returns
    // and no frame is needed.
    DelayAction::Call(0.0004f, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // Straight back into the pool.
    EXPECT_EQ(DelayAction::PoolCount(), DelayAction::RunnerCount());
    EXPECT_GE(DelayAction::RunnerCount(), 1u);
}

TEST_F(DelayActionTest, OverlappingCallsUseTwoRunnersThenBothArePooled)
{
    std::vector<int> order;
    // The longer delay is started first, so the final order of 1, 2 proves that actions run by due
    // time and not by call order.
    DelayAction::Call(0.25f, [&] { order.push_back(2); });
    DelayAction::Call(0.15f, [&] { order.push_back(1); });
    EXPECT_EQ(DelayAction::RunnerCount() - DelayAction::PoolCount(), 2u); // two runners busy
    Frames(1);
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1}));
    Frames(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(DelayAction::PoolCount(), DelayAction::RunnerCount());
    EXPECT_GE(DelayAction::RunnerCount(), 2u);
}

TEST_F(DelayActionTest, DelaysFollowRealTimeNotTheTimeScale)
{
    int calls = 0;
    // At scale 0 scaled time stands still, and an action that followed it would never fall due.
    Engine::Time::SetTimeScale(0.0f);
    DelayAction::Call(0.2f, [&] { ++calls; });
    Frames(3);
    // The scale is global, so it goes back to 1 for the tests that follow.
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayActionTest, ThrowingCallbackIsLoggedAndTheRunnerReturns)
{
    EngineTest::LogCapture log;
    DelayAction::Call(0.1f, [] { throw std::runtime_error("late failure"); });
    Frames(3);
    const std::vector<std::string> exceptions = VornTest::Texts(log, Engine::ELogType::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("late failure"), std::string::npos);
    // The throw must not keep the runner out of the pool, or each failing action would cost one
    // for good.
    EXPECT_EQ(DelayAction::PoolCount(), DelayAction::RunnerCount());
}
} // namespace

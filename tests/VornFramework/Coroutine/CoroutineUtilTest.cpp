/*
 * Runs callbacks after a delay in seconds or frames and checks when they fire, by stepping the
 * engine frame by frame. The delays are coroutines owned by a host component: a shared singleton
 * or a Host made by the test. Scaled time drives the ones in seconds, and a handle, or the end of
 * the host, cancels them.
 */
#include "VornFramework/Coroutine/CoroutineUtil.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Support/LogLines.h"
#include "Vorn.Runtime/FrameFixture.h"
#include "VornFramework/Extensions/EngineExtensions.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using VornFramework::CoroutineUtil;
using VornFramework::EngineExtensions;

// An empty behaviour that does nothing but own the delayed calls started on it.
class Host : public Engine::Behaviour
{
};

class DelayedCallTest : public VornTest::FrameFixture
{
};

TEST_F(DelayedCallTest, WholeNumberCountsSeconds)
{
    int calls = 0;
    CoroutineUtil* util = CoroutineUtil::Instance();
    ASSERT_NE(util, nullptr);
    EXPECT_EQ(util->GetGameObject()->Name(), "(Singleton)CoroutineUtil");
    EXPECT_EQ(util->GetGameObject()->GetScene(), Engine::SceneManager::DontDestroyOnLoadScene());
    // The whole number 8 means seconds here, while the EngineExtensions call with a whole number
    // counts frames.
    util->StartDelayed(8, [&] { ++calls; });
    Frames(79);
    EXPECT_EQ(calls, 0);
    // A frame lasts about a tenth of a second, so 79 frames make some 7.9 seconds and 81 some 8.1.
    // The margin on both sides absorbs rounding in the summed time.
    Frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, SecondsAreScaledTime)
{
    int calls = 0;
    CoroutineUtil::Instance()->StartDelayed(0.3f, [&] { ++calls; });
    Engine::Time::SetTimeScale(0.0f);
    // Ten frames would be well past 0.3 seconds, but with a time scale of zero the delay does not
    // advance.
    Frames(10);
    EXPECT_EQ(calls, 0);
    Engine::Time::SetTimeScale(1.0f);
    Frames(4);
    EXPECT_EQ(calls, 1);
    // A prepared wait, reused.
    Engine::WaitForSeconds wait{0.2f};
    // Both calls get the same wait object and must still fire separately, taking the count from 1
    // to 3.
    CoroutineUtil::Instance()->StartDelayed(wait, [&] { ++calls; });
    CoroutineUtil::Instance()->StartDelayed(wait, [&] { ++calls; });
    Frames(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(DelayedCallTest, StopCancelsADelayedCallByItsHandle)
{
    int calls = 0;
    Engine::RoutineHandle handle = CoroutineUtil::Instance()->StartDelayed(0.2f, [&] { ++calls; });
    CoroutineUtil::Instance()->Stop(handle);
    Frames(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayedCallTest, FrameCounts)
{
    Host* host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    std::vector<int> calls;
    // A delay of zero frames runs the callback inside this call, before any frame passes.
    EngineExtensions::StartDelayed(host, 0, [&] { calls.push_back(0); });
    EXPECT_EQ(calls, (std::vector<int>{0})); // at once
    EngineExtensions::StartDelayed(host, 1, [&] { calls.push_back(1); });
    EngineExtensions::StartDelayed(host, 3, [&] { calls.push_back(3); });
    EXPECT_EQ(calls.size(), 1u);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
    // One frame has already passed, so two more complete the delay of three.
    Frames(2);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 3}));
    Vorn::CoroutineHelper::Instance()->StartDelayedWithFrame(0, [&] { calls.push_back(9); });
    EXPECT_EQ(calls.back(), 9);
}

TEST_F(DelayedCallTest, DelayedCallsStopWithTheirHostAndSurviveThrowing)
{
    Engine::GameObject* object = Engine::GameObject::Create("Host");
    Host* host = object->AddComponent<Host>();
    int calls = 0;
    EngineExtensions::StartDelayed(host, 0.2f, [&] { ++calls; });
    // Destroying the object ends the pending call, though its time runs out within the five frames
    // that follow.
    Engine::GameObject::Destroy(object);
    Frames(5);
    EXPECT_EQ(calls, 0);

    EngineTest::LogCapture log;
    Engine::RoutineHandle failing = Vorn::CoroutineHelper::Instance()->StartDelayed(
        0.1f, [] { throw std::runtime_error("callback failed"); });
    Frames(2);
    const std::vector<std::string> exceptions = VornTest::Texts(log, Engine::ELogType::Exception);
    // The exception ends the routine and is logged once; it does not escape from the frame loop.
    EXPECT_FALSE(failing.IsRunning());
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("callback failed"), std::string::npos);
}
} // namespace

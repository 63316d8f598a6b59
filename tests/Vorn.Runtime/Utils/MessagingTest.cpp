/*
 * Exercises the ways work and messages reach the main thread: the native callback host, the event
 * bus, the dispatcher's queue and its background workers, plus the replaceable network probe.
 * Handlers append to a local list, and the tests compare that list before and after advancing
 * frames, which separates immediate delivery from delivery deferred to a frame. Worker threads are
 * joined or waited for before results are read. Handler failures and unknown events are checked
 * through the captured log.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Support/LogLines.h"
#include "Vorn.Runtime/FrameFixture.h"
#include "Vorn.Runtime/Utils/EventBus.h"
#include "Vorn.Runtime/Utils/MainThreadDispatcher.h"
#include "Vorn.Runtime/Utils/NetworkUtil.h"
#include "Vorn.Runtime/Utils/VornSDKCallback.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
class MessagingTest : public VornTest::FrameFixture
{
protected:
    EngineTest::LogCapture _log;
    // Rebuilt from the capture on each call, so it reflects what has been logged up to that
    // moment.
    std::vector<std::string> Errors() const { return VornTest::Problems(_log); }
};

TEST_F(MessagingTest, NativeMessageHostCallsEveryHandler)
{
    Vorn::VornSDKCallback* host = Vorn::VornSDKCallback::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetGameObject()->Name(), "VornCallback");
    EXPECT_EQ(host->GetGameObject()->GetScene(), Engine::SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(Vorn::VornSDKCallback::Instance(), host);
    std::vector<std::string> heard;
    // Registered first on purpose: the two handlers after it must still hear the message although
    // this one throws.
    host->AddCallback([](const std::string&) { throw std::runtime_error("bad handler"); });
    int id = host->AddCallback([&](const std::string& m) { heard.push_back("a:" + m); });
    host->AddCallback([&](const std::string& m) { heard.push_back("b:" + m); });
    host->OnCallback("consent$1");
    // Only the throwing handler and "b" are left for the next message, so "a:late" must not
    // appear.
    host->RemoveCallback(id);
    // From another thread: delivered on the main thread, next frame.
    std::thread([] { Vorn::VornSDKCallback::Post("late"); }).join();
    // Post has returned and its thread has ended, yet nothing new is heard: the message waits for
    // the next frame.
    EXPECT_EQ(heard.size(), 2u);
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:consent$1", "b:consent$1", "b:late"}));
    EXPECT_EQ(Errors().size(), 2u); // the broken handler, twice
}

TEST_F(MessagingTest, EventBusNormalAndMainThreadHandlers)
{
    Vorn::EventBus* bus = Vorn::EventBus::Instance();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->GetGameObject(), Vorn::VornSDKCallback::Instance()->GetGameObject());
    std::vector<std::string> heard;
    // This handler runs inside Send itself, while the one bound below waits for a frame.
    bus->Bind("ad",
              [&](const std::any& body) { heard.push_back("now:" + std::any_cast<std::string>(body)); });
    int later = bus->BindOnMainThread("ad", [&](const std::any& body)
                                      { heard.push_back("frame:" + std::any_cast<std::string>(body)); });
    // The body has to be a std::string. A bare literal would be stored as const char*, and the
    // any_cast in the handlers would throw.
    bus->Send("ad", std::string("shown"));
    EXPECT_EQ(heard, (std::vector<std::string>{"now:shown"}));
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"now:shown", "frame:shown"}));
    bus->UnBindOnMainThread("ad", later);
    bus->Send("ad", std::string("again"));
    // The frame gives the removed handler its chance to run; without it, a failed unbind would go
    // unnoticed.
    Frames(1);
    EXPECT_EQ(heard.back(), "now:again");

    bus->Send("nobody");
    // Asserted rather than expected, because the next line indexes the first entry.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "[EventBus] EventBus:: Fire event [nobody] not found");
}

TEST_F(MessagingTest, DispatcherRunsQueuedAndDelayedActionsOnTheMainThread)
{
    auto main = std::this_thread::get_id();
    Vorn::MainThreadDispatcher::Current();
    std::vector<std::string> ran;
    // Joined at once, so the captured locals outlive the thread and both of its actions are queued
    // before the one added below.
    std::thread(
        [&]
        {
            Vorn::MainThreadDispatcher::QueueOnMainThread(
                [&]
                {
                    EXPECT_EQ(std::this_thread::get_id(), main);
                    ran.push_back("queued");
                });
            Vorn::MainThreadDispatcher::QueueOnMainThread([&] { ran.push_back("from worker, 0.2 s"); }, 0.2f);
        })
        .join();
    Vorn::MainThreadDispatcher::QueueOnMainThread([&] { ran.push_back("0.3 s"); }, 0.3f);
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"queued"}));
    // The worker's delay counts from the first frame that sees it (the clock is the main
    // thread's), so both delayed actions fall due at 0.3 s.
    Frames(1);
    EXPECT_EQ(ran.size(), 1u);
    Frames(5);
    // The order matters too: of two actions due at the same time, the one queued first runs first.
    EXPECT_EQ(ran, (std::vector<std::string>{"queued", "from worker, 0.2 s", "0.3 s"}));
}

TEST_F(MessagingTest, RunAsyncNeverMakesTheCallerWait)
{
    // Shared with the workers, not borrowed from this frame: a worker still unlocking the mutex
    // after its last count must not outlive what it touches.
    struct Gate
    {
        std::mutex m;
        std::condition_variable cv;
        // Read and written only while m is held.
        bool release = false;
        // Atomic because the test thread reads it without taking the mutex.
        std::atomic<int> done{0};
    };
    auto gate = std::make_shared<Gate>();
    // Twice as many actions as workers, all blocked: the caller still returns at once.
    for (int i = 0; i < 16; ++i)
        Vorn::MainThreadDispatcher::RunAsync(
            [gate]
            {
                {
                    std::unique_lock lock(gate->m);
                    // The predicate covers spurious wake-ups and also actions that start only
                    // after notify_all: they find release already true and do not sleep.
                    gate->cv.wait(lock, [&] { return gate->release; });
                }
                ++gate->done;
            });
    // No action can have counted yet, since release is still false. This line is reached only if
    // RunAsync did not wait for them.
    EXPECT_EQ(gate->done.load(), 0);
    {
        // Setting the flag under the mutex closes the gap between a worker's check of it and its
        // going to sleep, in which a notification would be lost.
        std::lock_guard lock(gate->m);
        gate->release = true;
    }
    gate->cv.notify_all();
    // Bounded wait for the real worker threads.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // If an action never finishes, the loop ends at the deadline and the count below fails instead
    // of the test hanging.
    while (gate->done.load() < 16 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(gate->done.load(), 16);
}

TEST_F(MessagingTest, ReachabilityProbe)
{
    EXPECT_TRUE(Vorn::NetworkUtil::IsNetAvailable());
    Vorn::NetworkUtil::SetReachabilityProbe([] { return false; });
    EXPECT_FALSE(Vorn::NetworkUtil::IsNetAvailable());
    // A null probe brings back the default answer and keeps the static override from reaching
    // other tests.
    Vorn::NetworkUtil::SetReachabilityProbe(nullptr);
    EXPECT_TRUE(Vorn::NetworkUtil::IsNetAvailable());
}
} // namespace

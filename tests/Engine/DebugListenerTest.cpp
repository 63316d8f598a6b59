/*
 * Covers removal of a log listener while it is being called, both from another thread, where
 * removal must wait, and from inside the call, where waiting for itself would hang.
 */
#include "Engine/Debug.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace
{
using Engine::Debug;
using Engine::ELogType;

class DebugListenerTest : public ::testing::Test
{
protected:
    void SetUp() override { Debug::SetEchoToStderr(false); }
    void TearDown() override { Debug::SetEchoToStderr(true); }
};

// The owner of a listener (a log window, a capture) frees it right after removing it: a call
// still running on a worker's thread must end first.
TEST_F(DebugListenerTest, RemovingWaitsForACallRunningOnAnotherThread)
{
    std::atomic<bool> entered{false}, release{false}, finished{false};
    std::atomic<int> calls{0};
    const int id = Debug::AddListener(
        [&](ELogType, std::string_view message)
        {
            ++calls;
            if (message != "slow")
                return;
            entered = true;
            while (!release)
                std::this_thread::yield();
            finished = true;
        });
    std::thread logger([] { Debug::Log("slow"); });
    // Removal may start only once the listener is known to be running, or there would be no call
    // to wait for.
    while (!entered)
        std::this_thread::yield();
    std::atomic<bool> removed{false};
    std::thread remover(
        [&]
        {
            Debug::RemoveListener(id);
            removed = true;
        });
    for (int i = 0; i < 10000 && !removed; ++i)
        std::this_thread::yield();
    EXPECT_FALSE(removed) << "returned while the call ran";
    // Must come before the joins: the remover waits for the listener, and the listener waits for
    // this flag.
    release = true;
    remover.join();
    logger.join();
    EXPECT_TRUE(finished);
    Debug::Log("after");
    EXPECT_EQ(calls, 1);
}

TEST_F(DebugListenerTest, AListenerMayRemoveItselfWhileItRuns)
{
    int calls = 0;
    int id = 0;
    // The listener captures id by reference, so it reads the value assigned here by the time the
    // first message arrives.
    id = Debug::AddListener(
        [&](ELogType, std::string_view)
        {
            ++calls;
            Debug::RemoveListener(id);
        });
    Debug::Log("one");
    Debug::Log("two");
    EXPECT_EQ(calls, 1);
}
} // namespace

/*
 * Posts actions from worker threads and from within another action, then steps frames to check
 * when and where they run. Post only queues; the frame drains the queue on the main thread in
 * posting order. Actions queued during a drain wait for the next frame, and one that throws does
 * not hold up those behind it.
 */
#include "Engine/Core/MainThreadQueue.h"

#include "CoreFixture.h"

#include <stdexcept>
#include <thread>

namespace CoreTest
{
using Engine::MainThreadQueue;

class MainThreadQueueTest : public CoreFixture
{
};

TEST_F(MainThreadQueueTest, ActionsFromOtherThreadsRunOnTheFrameInPostingOrder)
{
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);
    bool allOnMain = true;

    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back(
            [&, t]
            {
                for (int i = 0; i < kPerThread; ++i)
                    MainThreadQueue::Post(
                        [&, t, i]
                        {
                            // These plain variables do without a lock because the actions run one
                            // after another on the frame, after the posters have been joined.
                            allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                            seen[static_cast<size_t>(t)].push_back(i);
                        });
            });
    for (auto& poster : posters)
        poster.join();
    EXPECT_EQ(MainThreadQueue::PendingCount(), static_cast<size_t>(kThreads * kPerThread));
    EXPECT_TRUE(seen[0].empty()) << "nothing runs before the frame";

    Step();
    EXPECT_TRUE(allOnMain);
    // Order is checked per poster: how the four threads interleave is up to the scheduler, but the
    // numbers of one thread must arrive as 0 to 499.
    for (const auto& list : seen)
    {
        ASSERT_EQ(list.size(), static_cast<size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i)
            EXPECT_EQ(list[static_cast<size_t>(i)], i);
    }
    EXPECT_EQ(MainThreadQueue::PendingCount(), 0u);
}

TEST_F(MainThreadQueueTest, PostedWhileDrainingRunsNextFrameAndThrowsAreLogged)
{
    std::vector<std::string> order;
    MainThreadQueue::Post(
        [&]
        {
            order.push_back("first");
            // Posted while the queue is being drained, so the drain has to stop at the actions
            // that were there when it began.
            MainThreadQueue::Post([&] { order.push_back("posted during drain"); });
        });
    MainThreadQueue::Post([] { throw std::runtime_error("bad action"); });
    MainThreadQueue::Post([&] { order.push_back("after the throw"); });

    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "after the throw"}));
    EXPECT_EQ(log.CountContaining("bad action"), 1u);
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "after the throw", "posted during drain"}));
}
} // namespace CoreTest

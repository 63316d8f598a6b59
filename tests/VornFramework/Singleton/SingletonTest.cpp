/*
 * Checks the singleton base class through three small subclasses: one counts constructions and
 * Init calls, one is slow to construct, and one throws from Init. Instance creates the object on
 * the first read and then runs Init on it. The objects and counters last for the whole process, so
 * each subclass is used by a single test.
 */
#include "VornFramework/Singleton/Singleton.h"

#include "Engine/Debug.h"
#include "Support/LogLines.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{
std::atomic<int> gConstructed{0};
std::atomic<int> gInits{0};

class Counter : public VornFramework::Singleton<Counter>
{
public:
    Counter() { ++gConstructed; }
    // Starts at -1 so that 42 proves two things: Init ran, and Field already had its initialiser
    // by then. A virtual call from the base constructor could give neither.
    int SeenInInit = -1;
    int Field = 42;

protected:
    void Init() override
    {
        ++gInits;
        SeenInInit = Field;
    }
};

class SlowCounter : public VornFramework::Singleton<SlowCounter>
{
public:
    // Atomic because, if the creation were not guarded, several threads could be in the
    // constructor at once.
    static inline std::atomic<int> Constructed{0};
    static inline std::atomic<int> Spin{0};
    SlowCounter()
    {
        ++Constructed;
        // Widen the window in which a second thread could slip in.
        for (int i = 0; i < 200000; ++i)
            Spin.fetch_add(1, std::memory_order_relaxed);
    }
};

class Failing : public VornFramework::Singleton<Failing>
{
    friend class Vorn::Singleton<Failing>;
    Failing() = default;

protected:
    void Init() override { throw std::runtime_error("init failed"); }

public:
    int Value = 7;
};

TEST(SingletonTest, InitRunsOnceOnFirstReadWithFieldsInitialised)
{
    // Holds only while nothing else in the process has read Counter before this test.
    EXPECT_EQ(gConstructed, 0);
    Counter& first = Counter::Instance();
    Counter& second = Counter::Instance();
    first.Touch();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(gConstructed, 1);
    EXPECT_EQ(gInits, 1);
    EXPECT_EQ(first.SeenInInit, 42);
}

TEST(SingletonTest, ConcurrentFirstReadsCreateOne)
{
    std::vector<std::thread> threads;
    // Each thread writes to its own slot, so the vector needs no lock; the joins make the slots
    // readable afterwards.
    std::vector<SlowCounter*> seen(8, nullptr);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&seen, i] { seen[i] = &SlowCounter::Instance(); });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(SlowCounter::Constructed, 1);
    for (SlowCounter* p : seen)
        EXPECT_EQ(p, seen[0]);
}

TEST(SingletonTest, ThrowingInitIsLoggedAndInstanceStays)
{
    Engine::Debug::SetEchoToStderr(false);
    EngineTest::LogCapture log;
    // The exception from Init does not reach the caller, which still gets a usable object.
    Failing& f = Failing::Instance();
    EXPECT_EQ(f.Value, 7);
    EXPECT_EQ(&Failing::Instance(), &f);
    const std::vector<std::string> lines = VornTest::Texts(log, Engine::ELogType::Exception);
    // Two reads but one logged exception: the failed Init is not tried again.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("init failed"), std::string::npos);
}
} // namespace

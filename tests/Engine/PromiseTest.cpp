/*
 * Checks how promises settle, chain, fail, combine and are freed. Continuations run directly
 * inside Resolve or Reject, or at once when added to a settled promise, so the tests look at
 * results on the next line without waiting or ticking. Each Then, Catch or Finally gives a further
 * promise, and values or errors travel along that chain.
 */
#include "Engine/Promise.h"

#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>

using Engine::Promise;
using EngineTest::LogCapture;

TEST(PromiseTest, SettlesOnceAndRunsContinuationsAddedBeforeAndAfter)
{
    Promise<int> p;
    std::vector<std::string> seen;
    p.Then([&](const int& v) { seen.push_back("before " + std::to_string(v)); });
    EXPECT_TRUE(p.IsPending());
    EXPECT_TRUE(p.Resolve(3));
    // Only the first settling counts: later calls return false and the value stays 3.
    EXPECT_FALSE(p.Resolve(4));
    EXPECT_FALSE(p.Reject("late"));
    p.Then([&](const int& v) { seen.push_back("after " + std::to_string(v)); });
    p.Catch([&](const std::string&) { seen.push_back("catch"); });
    EXPECT_EQ(seen, (std::vector<std::string>{"before 3", "after 3"}));
    ASSERT_NE(p.Value(), nullptr);
    EXPECT_EQ(*p.Value(), 3);
}

TEST(PromiseTest, ChainsValuesPromisesAndRejections)
{
    Promise<int> source;
    Promise<std::string> inner;
    std::string result;
    std::string caught;
    source.Then([](const int& v) { return v * 2; })
        .Then(
            [&](const int& v)
            {
                result = std::to_string(v);
                return inner;
            })
        .Then([&](const std::string& s) { result += s; })
        .Catch([&](const std::string& e) { caught = e; });
    source.Resolve(21);
    // The second Then returns a promise, so the chain waits for it: 21 doubled gives "42" now, and
    // the "!" is added only once inner resolves.
    EXPECT_EQ(result, "42");
    inner.Resolve("!");
    EXPECT_EQ(result, "42!");
    EXPECT_TRUE(caught.empty());

    // A rejection skips every Then and reaches the Catch at the end.
    Promise<void> failing;
    bool ran = false;
    failing.Then([&] { ran = true; })
        .Then([&] { ran = true; })
        .Catch([&](const std::string& e) { caught = e; });
    failing.Reject("HTTP 404");
    EXPECT_FALSE(ran);
    EXPECT_EQ(caught, "HTTP 404");
}

TEST(PromiseTest, ThrowingContinuationIsLoggedAndRejectsItsResult)
{
    LogCapture log;
    Promise<int> p;
    std::string caught;
    bool finallyRan = false;
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void.
    p.Then([](const int&) -> int { throw std::runtime_error("bad record"); })
        .Catch([&](const std::string& e) { caught = e; })
        .Finally([&] { finallyRan = true; });
    p.Catch([](const std::string&) {});
    // An int is thrown here to cover exceptions that do not derive from std::exception.
    p.Finally([] { throw 5; });
    EXPECT_NO_THROW(p.Resolve(1));
    EXPECT_EQ(caught, "bad record");
    EXPECT_TRUE(finallyRan);
    // One line for each throw: the runtime_error is logged even though a Catch handles it, and the
    // thrown 5 is the second.
    EXPECT_EQ(log.Problems().size(), 2u);
}

TEST(PromiseTest, AllKeepsOrderAndRejectsOnFirstFailure)
{
    Promise<int> a, b, c;
    std::vector<int> values;
    Promise<int>::All({a, b, c}).Then([&](const std::vector<int>& v) { values = v; });
    // Settled in the order c, a, b, yet the values come out in list order, and only once the last
    // one is in.
    c.Resolve(3);
    a.Resolve(1);
    EXPECT_TRUE(values.empty());
    b.Resolve(2);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));

    Promise<int> d, e;
    std::string caught;
    Promise<int>::All({d, e}).Catch([&](const std::string& r) { caught = r; });
    e.Reject("timeout");
    // A value that arrives after the failure no longer changes the outcome.
    d.Resolve(1);
    EXPECT_EQ(caught, "timeout");

    bool emptyResolved = false;
    // With nothing to wait for, an empty list resolves immediately instead of staying pending for
    // ever.
    Promise<int>::All({}).Then([&](const std::vector<int>& v) { emptyResolved = v.empty(); });
    EXPECT_TRUE(emptyResolved);
}

TEST(PromiseTest, AChainThatNeverSettlesIsFreedWithItsLastCopy)
{
    // Every continuation below holds a copy of this pointer, so the weak pointer expires only if
    // all of them are destroyed.
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    {
        Engine::Promise<int> never;
        never.Then([held](int) { return *held; }).Catch([held](const std::string&) {}).Finally([held] {});
        never.Catch([held](const std::string&) {});
        never.Forward(Engine::Promise<int>());
        auto all = Engine::Promise<int>::All({never, Engine::Promise<int>()});
        all.Then([held](const std::vector<int>&) {});
        // Gives up the test's own reference. From here only the captures keep the int alive, and a
        // cycle between linked promises would keep it past the block.
        held.reset();
    }
    EXPECT_TRUE(watch.expired());
}

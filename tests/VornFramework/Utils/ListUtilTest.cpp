/*
 * Checks random, avoiding and weighted picks from lists, with seeded generators so that a run can
 * be repeated. Certain outcomes are compared directly; distributions are counted over thousands of
 * draws and compared as shares, within a tolerance. For int lists 0 means that nothing was picked,
 * which is why the lists hold no zeros.
 */
#include "VornFramework/Utils/ListUtil.h"

#include "Engine/Debug.h"
#include "Support/LogLines.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace
{
using VornFramework::ListUtil;
using V = std::vector<int>;

class GameListUtilTest : public ::testing::Test
{
protected:
    void SetUp() override { Engine::Debug::SetEchoToStderr(false); }

    EngineTest::LogCapture _log;
    std::vector<std::string> Errors() const { return VornTest::Texts(_log, Engine::ELogType::Error); }
};

TEST_F(GameListUtilTest, EmptyListsLogAndGiveDefaults)
{
    Vorn::Random r(1);
    // An index search gives -1, since 0 would be a valid index. The element picks below give the
    // default of the element type: 0 for int, nullptr for pointers.
    EXPECT_EQ(ListUtil::RandomIndex(V{}, &r), -1);
    EXPECT_EQ(ListUtil::RandomOne(V{}, &r), 0);
    EXPECT_EQ(ListUtil::RandomOneAvoid(V{}, 1, &r), 0);
    EXPECT_EQ(ListUtil::RandomListAvoid(V{}, V{1}, &r), 0);
    EXPECT_EQ(ListUtil::ProbabilityGetItem(V{}, std::vector<double>{1.0}, &r), 0);
    EXPECT_EQ(ListUtil::ProbabilityGetItem(V{}, V{1}, &r), 0);
    std::vector<std::string*> refs;
    EXPECT_EQ(ListUtil::RandomOne(refs, &r), nullptr);
    // Seven calls were made above, and each logs exactly one error.
    EXPECT_EQ(Errors(), std::vector<std::string>(7, "list is null or empty"));
}

TEST_F(GameListUtilTest, SeededGeneratorReproducesEveryPick)
{
    const V list{10, 20, 30, 40, 50, 60, 70};
    // Two generators with one seed stay in step only as long as every pick draws equally from
    // both, so a single stray draw would upset the later comparisons.
    Vorn::Random a(99);
    Vorn::Random b(99);
    for (int i = 0; i < 200; ++i)
    {
        ASSERT_EQ(ListUtil::RandomOne(list, &a), ListUtil::RandomOne(list, &b));
        ASSERT_EQ(ListUtil::RandomIndex(list, &a), ListUtil::RandomIndex(list, &b));
        // Three weights for seven elements: the weight list may be shorter than the list.
        ASSERT_EQ(ListUtil::ProbabilityGetItem(list, V{1, 2, 3}, &a),
                  ListUtil::ProbabilityGetItem(list, V{1, 2, 3}, &b));
    }
    // Without a generator the shared one is used, and nothing is logged.
    int v = ListUtil::RandomOne(list);
    // 0 would be the default, so a value from 10 up shows that an element was picked.
    EXPECT_GE(v, 10);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GameListUtilTest, AvoidingPicks)
{
    Vorn::Random r(5);
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_EQ(ListUtil::RandomOneAvoid(V{1, 2}, 1, &r), 2);
        EXPECT_EQ(ListUtil::RandomOneAvoid(V{1, 1}, 1, &r), 1); // every element avoided
        EXPECT_EQ(ListUtil::RandomListAvoid(V{1, 2, 3, 4}, V{1, 2, 4}, &r), 3);
        // With everything excluded this gives the default, whereas RandomOneAvoid above falls back
        // to an avoided element.
        EXPECT_EQ(ListUtil::RandomListAvoid(V{1, 2, 3}, V{1, 2, 3}, &r), 0);
    }
    // The avoid step moves to the next element without testing it: on [a, a, b] a draw of
    // index 0 still yields a (index 1); only index 1 and 2 give b.
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i)
        ++seen[ListUtil::RandomOneAvoid(V{7, 7, 8}, 7, &r)];
    EXPECT_NEAR(seen[7] / 3000.0, 1.0 / 3, 0.05);
    EXPECT_NEAR(seen[8] / 3000.0, 2.0 / 3, 0.05);
}

TEST_F(GameListUtilTest, RealProbabilities)
{
    // Draws at or above the total (0.5) give nothing.
    Vorn::Random r(11);
    std::map<int, int> seen;
    // A draw of 0.1 gives 1, 0.4 gives 2 and 0.7 gives 0. The third element has no weight and
    // never comes.
    for (int i = 0; i < 4000; ++i)
        ++seen[ListUtil::ProbabilityGetItem(V{1, 2, 3}, std::vector<double>{0.2, 0.3}, &r)];
    EXPECT_EQ(seen.count(3), 0u);
    EXPECT_NEAR(seen[0] / 4000.0, 0.5, 0.05);
    EXPECT_NEAR(seen[1] / 4000.0, 0.2, 0.05);
    EXPECT_NEAR(seen[2] / 4000.0, 0.3, 0.05);
    // Whatever lies above 1 is never reached.
    for (int i = 0; i < 500; ++i)
        EXPECT_NE(ListUtil::ProbabilityGetItem(V{1, 2}, std::vector<double>{1.0, 0.5}, &r), 2);
}

TEST_F(GameListUtilTest, IntegerWeights)
{
    Vorn::Random r(13);
    std::map<int, int> seen;
    // The weights add up to 100, so 1 is expected in 20% of the draws and 3 in 80%; a weight of 0
    // rules its element out.
    for (int i = 0; i < 4000; ++i)
        ++seen[ListUtil::ProbabilityGetItem(V{1, 2, 3}, V{20, 0, 80}, &r)];
    EXPECT_EQ(seen.count(2), 0u);
    EXPECT_NEAR(seen[1] / 4000.0, 0.2, 0.04);
    EXPECT_NEAR(seen[3] / 4000.0, 0.8, 0.04);
    // With no weight at all nothing can be picked.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(ListUtil::ProbabilityGetItem(V{1, 2}, V{0, 0}, &r), 0);
}

TEST_F(GameListUtilTest, SdkOperationsAreShared)
{
    // The upper bound is exclusive.
    EXPECT_EQ(ListUtil::CreateIntList(3, 7), (V{3, 4, 5, 6}));
    // Find returns the index of the match, not the element: 2 stands at index 1.
    EXPECT_EQ(ListUtil::Find(V{1, 2}, [](int v) { return v == 2; }), 1);
    EXPECT_TRUE(ListUtil::IsNullOrEmpty(V{}));
}
} // namespace

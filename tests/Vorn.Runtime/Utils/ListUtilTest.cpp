/*
 * Checks the ListUtil helpers on small vectors whose results can be worked out by hand. The cases
 * lean towards the edges: empty and null lists, indexes out of range, duplicates, ties and lists
 * with nothing to find. Where no element qualifies, the expected answer is the element type's
 * default value or -1 for an index, not an exception. The tests share no data, but the random one
 * changes process-wide state: the log echo and the pinned wall clock.
 */
#include "Vorn.Runtime/Utils/ListUtil.h"

#include "Engine/Debug.h"
#include "Support/LogLines.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Vorn::ListUtil;
using V = std::vector<int>;

TEST(SdkListUtilTest, ElementAccessAndSearch)
{
    const V list{4, 8, 15, 16};
    EXPECT_EQ(ListUtil::GetElement(list, 0), 4);
    EXPECT_EQ(ListUtil::GetElement(list, 3), 16);
    EXPECT_EQ(ListUtil::GetElement(list, 4), 0); // index equal to count
    // A negative index counts as out of range, just like one past the end, and gives the default
    // 0.
    EXPECT_EQ(ListUtil::GetElement(list, -1), 0);
    EXPECT_EQ(ListUtil::LastOneOrDef(V{}), 0);
    EXPECT_EQ(ListUtil::LastOneOrDef(list), 16);
    EXPECT_EQ(ListUtil::FirstOneOrDef(list), 4);
    EXPECT_EQ(ListUtil::Find(list, [](int v) { return v > 8; }), 2);
    EXPECT_EQ(ListUtil::Find(list, [](int v) { return v > 99; }), -1);
    EXPECT_EQ(ListUtil::FindFirstOrDefault(list, [](int v) { return v % 2 == 0; }), 4);
    EXPECT_EQ(ListUtil::FindLastOrDefault(list, [](int v) { return v % 2 == 0; }), 16);
    EXPECT_EQ(ListUtil::FilterList(list, [](int v) { return v % 4 == 0; }), (V{4, 8, 16}));
    EXPECT_TRUE(ListUtil::IsNullOrEmpty(V{}));
    // The cast gives the null pointer a list type, which a bare nullptr does not carry.
    EXPECT_TRUE(ListUtil::IsNullOrEmpty(static_cast<const V*>(nullptr)));
    EXPECT_FALSE(ListUtil::IsNullOrEmpty(&list));
    std::vector<std::string> names{"a", "b"};
    // Index 2 in a list of two is one past the end, so this repeats the range rule with a
    // non-numeric element type.
    EXPECT_EQ(ListUtil::GetElement(names, static_cast<int>(names.size())), "");
}

TEST(SdkListUtilTest, SetOperationsAndCounts)
{
    EXPECT_EQ(ListUtil::CreateIntList(3, 7), (V{3, 4, 5, 6}));
    // The three-argument form repeats the first value over the half-open range 2 to 5, so 5 - 2 =
    // 3 copies of 9.
    EXPECT_EQ(ListUtil::CreateIntList(9, 2, 5), (V{9, 9, 9}));
    EXPECT_TRUE(ListUtil::CreateIntList(4, 4).empty());
    // Order and duplicates come from the first list: both 2s stay although the second list holds
    // only one.
    EXPECT_EQ(ListUtil::IntersectList(V{1, 2, 2, 3}, V{2, 3}), (V{2, 2, 3}));
    // One 2 in the second list removes both 2s from the first; matches are not paired off.
    EXPECT_EQ(ListUtil::SubtractList(V{1, 2, 2, 3}, V{2}), (V{1, 3}));
    V super{1, 2, 2, 3};
    // Works in place and keeps only the elements that also occur in the second list.
    ListUtil::RemoveDifferenceSet(super, V{3});
    EXPECT_EQ(super, (V{3}));
    EXPECT_EQ(ListUtil::FindAllIndexes(V{5, 1, 5}, 5), (V{0, 2}));
    EXPECT_EQ(ListUtil::FindAllIndexes(V{5, 1, 5}, [](int v) { return v < 5; }), (V{1}));
    EXPECT_EQ(ListUtil::GetElementCount(V{5, 1, 5}, 5), 2);
    EXPECT_EQ(ListUtil::GetElementCount(V{5, 1, 5}, [](int v) { return v == 1; }), 1);
    EXPECT_EQ(ListUtil::CountElements(V{5, 1, 5}, [](int v) { return v > 0; }), 3);
    EXPECT_FALSE(ListUtil::IsAllElementsSame(V{}));
    // An empty list satisfies "all" even with a predicate that is never true, whereas
    // IsAllElementsSame above answers false for it.
    EXPECT_TRUE(ListUtil::IsAllElementsSatisfied(V{}, [](int) { return false; }));
    EXPECT_FALSE(ListUtil::IsAnyElementSatisfied(V{}, [](int) { return true; }));
    EXPECT_TRUE(ListUtil::IsAllElementsSame(V{7, 7}));
    EXPECT_TRUE(ListUtil::IsContainAllElements(V{1, 2}, V{}));
    EXPECT_FALSE(ListUtil::IsContainAllElements(V{1, 2}, V{2, 4}));
    EXPECT_FALSE(ListUtil::IsEqualLists(V{1, 2}, V{1, 2, 3}));
    EXPECT_TRUE(ListUtil::IsEqualLists(V{1, 2}, V{1, 2}));
    EXPECT_EQ(ListUtil::FindMaxItem(V{5, 9, 9}, [](int a, int b) { return a - b; }), 9);
    EXPECT_EQ(ListUtil::FindMinItem(V{}, [](int a, int b) { return a - b; }), 0);
    // Folds from left to right: 1 and 2 give 12, then 12 and 3 give 123. Another order would give
    // other digits.
    EXPECT_EQ(ListUtil::FoldList(V{1, 2, 3}, [](int a, int b) { return a * 10 + b; }), 123);
    EXPECT_EQ(ListUtil::FoldList(V{}, [](int a, int b) { return a + b; }), 0);
    // With a start value the result may have another type than the elements: ">" becomes ">1",
    // then ">12".
    EXPECT_EQ(ListUtil::FoldList(V{1, 2}, std::string(">"),
                                 [](std::string a, int b) { return a + std::to_string(b); }),
              ">12");
    EXPECT_EQ(ListUtil::MapList(V{1, 2}, [](int v) { return v * 2; }), (V{2, 4}));
    int sum = 0;
    ListUtil::MapList(V{1, 2}, [&](int v) { sum += v; });
    ListUtil::ForEach(V{3}, [&](int v) { sum += v; });
    // MapList with a void callback adds 1 + 2 and ForEach adds 3.
    EXPECT_EQ(sum, 6);
    V filled(3, 0);
    ListUtil::FillElements(filled, 4);
    EXPECT_EQ(filled, (V{4, 4, 4}));
    ListUtil::AddElementsToList(filled, V{5});
    ListUtil::AddElementsToList(filled, static_cast<const V*>(nullptr));
    EXPECT_EQ(filled, (V{4, 4, 4, 5}));
}

TEST(SdkListUtilTest, FirstOfEqualMaximaWins)
{
    struct Item
    {
        int rank;
        int id;
    };
    // Rank 9 is shared by ids 1 and 2, rank 0 by ids 3 and 4, so the id shows which of two equals
    // was returned. The earlier one must win for the minimum as well.
    std::vector<Item> items{{1, 0}, {9, 1}, {9, 2}, {0, 3}, {0, 4}};
    auto byRank = [](const Item& a, const Item& b) { return a.rank - b.rank; };
    EXPECT_EQ(ListUtil::FindMaxItem(items, byRank).id, 1);
    EXPECT_EQ(ListUtil::FindMinItem(items, byRank).id, 3);
}

TEST(SdkListUtilTest, RemoveAllNull)
{
    auto a = std::make_shared<int>(1);
    // The two adjacent nulls would expose a removal loop that skips the element after each one it
    // erases.
    std::vector<std::shared_ptr<int>> list{nullptr, a, nullptr, nullptr, a};
    ListUtil::RemoveAllNull(list);
    EXPECT_EQ(list.size(), 2u);
    std::vector<std::optional<int>> opts{1, std::nullopt, 3};
    ListUtil::RemoveAllNull(opts);
    EXPECT_EQ(opts.size(), 2u);
}

TEST(SdkListUtilTest, RandomPicks)
{
    Engine::Debug::SetEchoToStderr(false);
    EngineTest::LogCapture log;
    EXPECT_EQ(ListUtil::RandomOne(V{}), 0);
    EXPECT_EQ(ListUtil::RandomOne(V{}, 5), 0);
    EXPECT_EQ(ListUtil::Random(V{}), 0);
    const std::vector<std::string> errors = VornTest::Texts(log, Engine::ELogType::Error);
    // Each of the three calls on an empty list logs this error once and still returns 0.
    EXPECT_EQ(errors, (std::vector<std::string>(3, "list is null or empty")));

    // A seed reproduces the pick.
    const V list{10, 20, 30, 40, 50};
    for (uint64_t seed = 0; seed < 20; ++seed)
        EXPECT_EQ(ListUtil::RandomOne(list, seed), ListUtil::RandomOne(list, seed));
    // The unseeded pick draws from a generator seeded with the (pinned) time.
    Vorn::WallClock::SetFixed(1000);
    // With the clock held at 1000 both calls start from the same seed. On a running clock the time
    // could change between them and the picks differ.
    int first = ListUtil::RandomOne(list);
    EXPECT_EQ(ListUtil::RandomOne(list), first);
    // The pin is static state and would otherwise carry over into later tests.
    Vorn::WallClock::SetFixed(std::nullopt);

    EXPECT_EQ(ListUtil::RandomOneAvoid(V{}, 1, 77), 77);
    // The picks are random, so a single pass could succeed by luck; repeating makes a wrong pick
    // very likely to show.
    for (int i = 0; i < 50; ++i)
    {
        EXPECT_EQ(ListUtil::RandomOneAvoid(V{3}, 3, 0), 3); // one element equal to avoid
        EXPECT_EQ(ListUtil::RandomOneAvoid(V{1, 2}, 1, 0), 2);
    }
}
} // namespace

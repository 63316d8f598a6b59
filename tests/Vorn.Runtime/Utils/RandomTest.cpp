#include "Vorn.Runtime/Utils/Random.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace
{
using Vorn::Random;

TEST(RandomTest, SameSeedSameSequence)
{
    Random a(1704447000);
    Random b(1704447000);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(a.Next(0, 97), b.Next(0, 97));
    EXPECT_EQ(a.NextDouble(), b.NextDouble());
}

TEST(RandomTest, SequenceIsPinned)
{
    // Pinned so that a change of the draw (or of the engine) shows up: seeded boards must deal
    // the same tiles on every build.
    Random r(42);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i)
        draws.push_back(r.Next(0, 100));
    std::mt19937 reference(42);
    std::vector<int> expected;
    for (int i = 0; i < 8; ++i)
    {
        // Lemire's multiply-shift; rejection happens with probability 96/2^32, never here.
        expected.push_back(static_cast<int>((static_cast<uint64_t>(reference()) * 100) >> 32));
    }
    EXPECT_EQ(draws, expected);
}

TEST(RandomTest, RangesAndEdges)
{
    Random r(7);
    struct Case
    {
        int min;
        int max;
    };
    const Case cases[] = {{0, 1}, {3, 7}, {-5, 5}, {INT32_MIN, INT32_MAX}, {0, 2}};
    for (const Case& c : cases)
    {
        for (int i = 0; i < 2000; ++i)
        {
            int v = r.Next(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
        }
    }
    EXPECT_EQ(r.Next(5, 5), 5);
    EXPECT_EQ(r.Next(9, 2), 9);
    EXPECT_EQ(r.Next(0), 0);
    for (int i = 0; i < 2000; ++i)
    {
        double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

TEST(RandomTest, DrawsAreEvenlySpread)
{
    Random r(123);
    std::array<int, 6> counts{};
    const int n = 60000;
    for (int i = 0; i < n; ++i)
        ++counts[r.Next(0, 6)];
    // Chi-square with 5 degrees of freedom; 20.5 is the 0.1 % tail.
    double chi = 0;
    for (int c : counts)
        chi += (c - n / 6.0) * (c - n / 6.0) / (n / 6.0);
    EXPECT_LT(chi, 20.5);
}
} // namespace

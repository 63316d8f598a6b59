#pragma once

#include "Vorn.Runtime/Utils/ListUtil.h"
#include "VornFramework/Define/GameDefine.h"

namespace VornFramework
{
// The game's list helpers: the SDK's deterministic operations plus random picks that draw from
// the caller's generator, or from GameDefine::GameRandom when none is given (never from a new
// one, so a seeded generator reproduces every pick). An empty list logs "list is null or empty"
// and gives -1 (RandomIndex) or the default.
class ListUtil : public Vorn::ListUtil
{
public:
    // The SDK's time-seeded and engine-random picks do not belong to the game's list helpers.
    template <class L> static void Random(const L&) = delete;

    template <class L> static int RandomIndex(const L& list, Vorn::Random* random = nullptr)
    {
        if (ReportEmpty(list))
            return -1;
        return Gen(random).Next(Count(list));
    }

    template <class L> static Element<L> RandomOne(const L& list, Vorn::Random* random = nullptr)
    {
        if (ReportEmpty(list))
            return Element<L>{};
        return list[Gen(random).Next(Count(list))];
    }

    // A draw equal to avoid steps once to the next element (wrapping), untested.
    template <class L>
    static Element<L> RandomOneAvoid(const L& list, const Element<L>& avoid, Vorn::Random* random = nullptr)
    {
        if (ReportEmpty(list))
            return Element<L>{};
        int at = Gen(random).Next(Count(list));
        if (list[at] == avoid)
            at = (at + 1) % Count(list);
        return list[at];
    }

    // From a random start, the first element (cyclically) equal to no member of avoidList;
    // the default when every element is avoided.
    template <class L, class A>
    static Element<L> RandomListAvoid(const L& list, const A& avoidList, Vorn::Random* random = nullptr)
    {
        if (ReportEmpty(list))
            return Element<L>{};
        int count = Count(list);
        int start = Gen(random).Next(count);
        int at = start;
        do
        {
            if (!IsContainElement(avoidList, list[at]))
                return list[at];
            at = (at + 1) % count;
        } while (at != start);
        return Element<L>{};
    }

    // Element k for the first k at which the running sum of probabilities exceeds a draw in
    // [0, 1); the default when the probabilities run out first (they are not normalised).
    template <class L>
    static Element<L> ProbabilityGetItem(const L& list, const std::vector<double>& probabilities,
                                         Vorn::Random* random = nullptr)
    {
        if (ReportEmpty(list))
            return Element<L>{};
        double r = Gen(random).NextDouble();
        double sum = 0.0;
        for (size_t k = 0; k < probabilities.size() && k < std::ranges::size(list); ++k)
        {
            sum += probabilities[k];
            if (r < sum)
                return list[k];
        }
        return Element<L>{};
    }
    template <class L>
    static Element<L> ProbabilityGetItem(const L& list, const std::vector<float>& probabilities,
                                         Vorn::Random* random = nullptr)
    {
        return ProbabilityGetItem(list, std::vector<double>(probabilities.begin(), probabilities.end()),
                                  random);
    }

    // Element k for the first k at which the running sum of weights exceeds a draw in
    // [0, total); a zero total always gives the default.
    template <class L>
    static Element<L> ProbabilityGetItem(const L& list, const std::vector<int>& weights,
                                         Vorn::Random* random = nullptr)
    {
        if (ReportEmpty(list))
            return Element<L>{};
        int64_t total = 0;
        for (int w : weights)
            total += w;
        int64_t a = total > 0 ? DrawBelow(Gen(random), total) : 0;
        int64_t sum = 0;
        for (size_t k = 0; k < weights.size() && k < std::ranges::size(list); ++k)
        {
            sum += weights[k];
            if (a < sum)
                return list[k];
        }
        return Element<L>{};
    }

private:
    static Vorn::Random& Gen(Vorn::Random* random) { return random ? *random : GameDefine::GameRandom(); }
    static int64_t DrawBelow(Vorn::Random& random, int64_t total)
    {
        // Weights are 32-bit; their sum only passes 2^31 on absurd tables.
        return total <= INT32_MAX ? random.Next(static_cast<int32_t>(total))
                                  : static_cast<int64_t>(random.NextDouble() * static_cast<double>(total));
    }
};
} // namespace VornFramework

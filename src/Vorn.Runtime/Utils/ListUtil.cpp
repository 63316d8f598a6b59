/*
 * Builds integer lists and backs the templates' random picks with a time seed and one shared
 * generator.
 */
#include "Vorn.Runtime/Utils/ListUtil.h"

#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <atomic>

namespace Vorn
{
std::vector<int> ListUtil::CreateIntList(int start, int end)
{
    std::vector<int> out;
    // An end below start gives a negative difference, which the cast would turn into a huge size.
    if (end > start)
        out.reserve(static_cast<size_t>(end - start));
    for (int i = start; i < end; ++i)
        out.push_back(i);
    return out;
}

std::vector<int> ListUtil::CreateIntList(int value, int start, int end)
{
    return end > start ? std::vector<int>(static_cast<size_t>(end - start), value) : std::vector<int>{};
}

void ListUtil::LogEmpty()
{
    Log::E("list is null or empty");
}

uint64_t ListUtil::TimeSeed()
{
    return static_cast<uint64_t>(WallClock::NowMilliseconds());
}

Vorn::Random& ListUtil::Shared()
{
    // Seeded once, on the first call; later picks continue the same sequence.
    static Vorn::Random random(TimeSeed());
    return random;
}
} // namespace Vorn

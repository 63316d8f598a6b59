#include "Vorn.Runtime/Utils/WallClock.h"

#include <atomic>
#include <chrono>
#include <limits>

namespace Vorn
{
namespace
{
// min() marks "not pinned"; one atomic keeps reads lock-free from any thread.
constexpr int64_t kUnpinned = std::numeric_limits<int64_t>::min();
std::atomic<int64_t> gFixed{kUnpinned};
} // namespace

int64_t WallClock::NowMilliseconds()
{
    int64_t fixed = gFixed.load(std::memory_order_relaxed);
    if (fixed != kUnpinned)
        return fixed;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t WallClock::NowSeconds()
{
    int64_t ms = NowMilliseconds();
    // Floor division so that instants before 1970 still land in the right second.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

void WallClock::SetFixed(std::optional<int64_t> unixMilliseconds)
{
    gFixed.store(unixMilliseconds ? *unixMilliseconds : kUnpinned, std::memory_order_relaxed);
}

void WallClock::Advance(int64_t milliseconds)
{
    int64_t current = gFixed.load(std::memory_order_relaxed);
    while (current != kUnpinned &&
           !gFixed.compare_exchange_weak(current, current + milliseconds, std::memory_order_relaxed))
    {
    }
}

bool WallClock::IsFixed()
{
    return gFixed.load(std::memory_order_relaxed) != kUnpinned;
}
} // namespace Vorn

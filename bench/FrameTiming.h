#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// Frame times of the benchmarks that boot the game: wall-clock milliseconds and their 99th
// percentile.
namespace BenchFrames
{
using Clock = std::chrono::steady_clock;

inline double MillisecondsOf(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

inline double P99(std::vector<double> ms)
{
    if (ms.empty())
        return 0.0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, static_cast<size_t>(static_cast<double>(ms.size()) * 0.99))];
}
} // namespace BenchFrames

#pragma once

// Counts every allocation of the benchmark program that includes it (once), so a benchmark can
// show that a step makes none. The replaced operators free with free what they took with malloc.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace BenchAllocations
{
inline std::atomic<int64_t> gCount{0};
inline int64_t Count()
{
    return gCount.load(std::memory_order_relaxed);
}
} // namespace BenchAllocations

void* operator new(std::size_t size)
{
    BenchAllocations::gCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

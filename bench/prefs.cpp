// Preference store: one set + flush of a 1 KB string (the player record's size class), next to a
// bare SQLite upsert of the same row with the same journal settings, and their ratio.

#include "../tests/Support/TempDir.h"
#include "BareUpsert.h"
#include "Engine/Storage/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <sqlite3.h>
#include <string>

namespace
{
constexpr const char* kKey = "quorvelantix_player_data_v2";

using Bench::BareUpsert;

std::string Value(int i)
{
    std::string value(1024, 'x');
    value[static_cast<size_t>(i) % value.size()] = static_cast<char>('a' + i % 26);
    return value;
}

void BM_PreferenceSetFlush1KB(benchmark::State& state)
{
    EngineTest::TempDir dir;
    Engine::PreferenceStore store(dir.Path() / "preferences.db");
    int i = 0;
    for (auto _ : state)
    {
        store.SetString(kKey, Value(i++));
        if (!store.Flush())
            state.SkipWithError("flush failed");
    }
}
BENCHMARK(BM_PreferenceSetFlush1KB);

void BM_BareSqliteUpsert1KB(benchmark::State& state)
{
    EngineTest::TempDir dir;
    BareUpsert bare(dir.Path() / "bare.db", kKey);
    int i = 0;
    for (auto _ : state)
        if (!bare.Write(Value(i++)))
            state.SkipWithError("upsert failed");
}
BENCHMARK(BM_BareSqliteUpsert1KB);

// Both, interleaved in one loop so that disk and cache state are shared; reports store / bare.
void BM_StoreToBareRatio(benchmark::State& state)
{
    EngineTest::TempDir dir;
    Engine::PreferenceStore store(dir.Path() / "preferences.db");
    BareUpsert bare(dir.Path() / "bare.db", kKey);
    using Clock = std::chrono::steady_clock;
    Clock::duration storeTime{}, bareTime{};
    int i = 0;
    for (auto _ : state)
    {
        std::string value = Value(i++);
        auto t0 = Clock::now();
        store.SetString(kKey, value);
        store.Flush();
        auto t1 = Clock::now();
        bare.Write(value);
        auto t2 = Clock::now();
        storeTime += t1 - t0;
        bareTime += t2 - t1;
    }
    double storeUs = std::chrono::duration<double, std::micro>(storeTime).count() / static_cast<double>(i);
    double bareUs = std::chrono::duration<double, std::micro>(bareTime).count() / static_cast<double>(i);
    state.counters["store_us"] = storeUs;
    state.counters["bare_us"] = bareUs;
    state.counters["ratio"] = bareUs > 0 ? storeUs / bareUs : 0;
}
BENCHMARK(BM_StoreToBareRatio);
} // namespace

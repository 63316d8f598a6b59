// The player record saved on every change: a burst of 100 changes through the record's setters,
// each handing the whole record as JSON to the record writer, which stores and flushes it off the
// main thread (one change in ten is a star-chest count, which waits for the next flush, as the
// game does it), next to a bare SQLite upsert of the same text with the store's journal settings,
// in the same loop. Reports the main-thread time per change, its ratio to the bare upsert, the
// slowest single change and upsert of the run (a change must never cost the frame 1 ms), how many
// of each passed 1 ms, and the time from a burst's first change until all of it is flushed.
// BM_PlayerRecordOneChange: a single change, from the setter until it is committed, against
// building the same text and upserting it on the calling thread.

#include "../tests/Support/TempDir.h"
#include "BareUpsert.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PersistentData.h"
#include "Engine/Storage/PreferenceStore.h"
#include "GameData/Player/PlayerDataV2.h"
#include "GameData/Player/PlayerDataVersionHandler.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>
#include <string>

namespace
{
using Clock = std::chrono::steady_clock;
constexpr int kBurst = 100;

using Bench::BareUpsert;

void BM_PlayerRecordBurst(benchmark::State& state)
{
    EngineTest::TempDir dir;
    Engine::Debug::SetEchoToStderr(false);
    Engine::PreferenceStore::CloseDefault();
    Engine::PersistentData::SetOverride(dir.Path());
    auto record = VornFramework::PlayerDataVersionHandler().Resolve();
    BareUpsert bare(dir.Path() / "bare.db", VornFramework::PlayerDataV2::SAVE_KEY);

    Clock::duration recordTime{}, bareTime{}, slowest{}, bareSlowest{};
    int64_t changes = 0, recordOver = 0, bareOver = 0;
    // Control: building the same text alone, to tell the machine's own stalls from the save's.
    Clock::duration textSlowest{};
    int64_t textOver = 0;
    int coin = 0;
    Clock::duration durableTime{};
    int64_t bursts = 0;
    for (auto _ : state)
    {
        auto burstStart = Clock::now();
        for (int i = 0; i < kBurst; ++i)
        {
            auto t0 = Clock::now();
            if (i % 10 == 9)
                record->SetStarRewardTimes(record->StarRewardTimes() + 1);
            else
                record->SetCoin(++coin);
            auto t1 = Clock::now();
            std::string text = VornFramework::PlayerDataV2::From(*record).ToJsonText();
            auto tText = Clock::now();
            bare.Write(text);
            auto t2 = Clock::now();
            textSlowest = std::max(textSlowest, tText - t1);
            textOver += (tText - t1) > std::chrono::milliseconds(1);
            recordTime += t1 - t0;
            bareTime += t2 - t1;
            slowest = std::max(slowest, t1 - t0);
            bareSlowest = std::max(bareSlowest, t2 - t1);
            recordOver += (t1 - t0) > std::chrono::milliseconds(1);
            bareOver += (t2 - t1) > std::chrono::milliseconds(1);
            ++changes;
        }
        VornFramework::PlayerDataVersionHandler::WaitForSaves();
        durableTime += Clock::now() - burstStart;
        ++bursts;
    }
    auto us = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    double perChange = us(recordTime) / static_cast<double>(changes);
    double perUpsert = us(bareTime) / static_cast<double>(changes);
    state.counters["change_us"] = perChange;
    state.counters["bare_upsert_us"] = perUpsert;
    state.counters["ratio"] = perUpsert > 0 ? perChange / perUpsert : 0;
    state.counters["slowest_change_us"] = us(slowest);
    state.counters["slowest_upsert_us"] = us(bareSlowest);
    state.counters["changes_over_1ms"] = static_cast<double>(recordOver);
    state.counters["upserts_over_1ms"] = static_cast<double>(bareOver);
    state.counters["changes"] = static_cast<double>(changes);
    state.counters["slowest_text_us"] = us(textSlowest);
    state.counters["texts_over_1ms"] = static_cast<double>(textOver);
    state.counters["burst_durable_us"] = us(durableTime) / static_cast<double>(bursts);

    record.reset();
    VornFramework::PlayerDataVersionHandler::WaitForSaves();
    Engine::PreferenceStore::CloseDefault();
    Engine::PersistentData::SetOverride({});
}
BENCHMARK(BM_PlayerRecordBurst)->Unit(benchmark::kMicrosecond);

void BM_PlayerRecordOneChange(benchmark::State& state)
{
    EngineTest::TempDir dir;
    Engine::Debug::SetEchoToStderr(false);
    Engine::PreferenceStore::CloseDefault();
    Engine::PersistentData::SetOverride(dir.Path());
    auto record = VornFramework::PlayerDataVersionHandler().Resolve();
    VornFramework::PlayerDataVersionHandler::WaitForSaves();
    BareUpsert bare(dir.Path() / "bare.db", VornFramework::PlayerDataV2::SAVE_KEY);
    Clock::duration recordTime{}, bareTime{};
    int coin = 0;
    for (auto _ : state)
    {
        auto t0 = Clock::now();
        record->SetCoin(++coin);
        VornFramework::PlayerDataVersionHandler::WaitForSaves();
        auto t1 = Clock::now();
        bare.Write(VornFramework::PlayerDataV2::From(*record).ToJsonText());
        auto t2 = Clock::now();
        recordTime += t1 - t0;
        bareTime += t2 - t1;
    }
    auto us = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    const double n = static_cast<double>(state.iterations());
    state.counters["change_durable_us"] = us(recordTime) / n;
    state.counters["bare_upsert_us"] = us(bareTime) / n;
    state.counters["ratio"] = bareTime.count() > 0 ? us(recordTime) / us(bareTime) : 0;

    record.reset();
    VornFramework::PlayerDataVersionHandler::WaitForSaves();
    Engine::PreferenceStore::CloseDefault();
    Engine::PersistentData::SetOverride({});
}
BENCHMARK(BM_PlayerRecordOneChange)->Unit(benchmark::kMicrosecond);
} // namespace

// Preference store: one set + flush of a 1 KB string (the player record's size class), next to a
// bare SQLite upsert of the same row with the same journal settings, and their ratio.

#include "../tests/Engine/TempDir.h"
#include "Engine/Storage/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <sqlite3.h>
#include <string>

namespace
{
constexpr const char* kKey = "quorvelantix_player_data_v2";

// The same table, journal and sync settings as the store, with one prepared upsert.
class BareUpsert
{
public:
    explicit BareUpsert(const std::filesystem::path& file)
    {
        sqlite3_open(file.c_str(), &_db);
        sqlite3_exec(
            _db,
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
            "WITHOUT ROWID;",
            nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(
            _db,
            "INSERT INTO prefs(key, type, value) VALUES(?1, 2, ?2) ON CONFLICT(key) DO UPDATE SET "
            "type = excluded.type, value = excluded.value",
            -1, &_upsert, nullptr);
    }
    ~BareUpsert()
    {
        sqlite3_finalize(_upsert);
        sqlite3_close(_db);
    }
    bool Write(const std::string& value)
    {
        sqlite3_bind_text(_upsert, 1, kKey, -1, SQLITE_STATIC);
        sqlite3_bind_text(_upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        bool ok = sqlite3_step(_upsert) == SQLITE_DONE;
        sqlite3_reset(_upsert);
        return ok;
    }

private:
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
};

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
    BareUpsert bare(dir.Path() / "bare.db");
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
    BareUpsert bare(dir.Path() / "bare.db");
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

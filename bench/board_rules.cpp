// Board rules: the path search in Check mode, counting connectable pairs, dealing with the
// opening arrangement, and the shuffle, each against the literal per-pair scan (IsTileMatch on
// every pair of equal tiles, EPairScan::Literal) measured in the same run. A summary of the
// ratios and of the 99th percentiles follows the benchmark table.
#include "AllocationCounter.h"
#include "TileGamePlay/BoardView.h"
#include "TileGamePlay/LevelArrange.h"
#include "TileGamePlay/LevelStatistics.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/Random.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace TileGamePlay;
using Clock = std::chrono::steady_clock;

// The samples of one benchmark run, in microseconds and in the order taken. Mean and Percentile
// give 0 when there are none.
struct Timings
{
    std::vector<double> Micros;
    double Mean() const
    {
        double sum = 0;
        for (double m : Micros)
            sum += m;
        return Micros.empty() ? 0 : sum / Micros.size();
    }
    double Percentile(double p) const
    {
        if (Micros.empty())
            return 0;
        // Sorts a copy, so the samples keep their order. The index is p times the count, cut to
        // the last element: with 2000 samples, 0.99 picks index 1980, and 1.0 would give 2000 but
        // is held at 1999, the maximum.
        std::vector<double> sorted = Micros;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, static_cast<size_t>(p * sorted.size()))];
    }
};

// Carries the timings from the benchmarks to PrintSummary, keyed by name. When the library runs a
// benchmark more than once, the last run replaces the earlier ones.
std::map<std::string, Timings>& Results()
{
    static std::map<std::string, Timings> results;
    return results;
}

// Each benchmark calls this itself, directly or through TimeReshuffles, because a filter may
// select any one of them alone. Log writes would otherwise fall inside the timed spans.
void Quiet()
{
    Vorn::Log::SetLogFile(false);
    Vorn::Log::SetLogLevel(Vorn::LogLevel::Error);
}

// The largest level of the packaged file.
const LevelData& LargestLevel()
{
    // Read and parsed on the first call only. Callers share this one const record, so whoever
    // wants different settings has to copy it.
    static const LevelData level = []
    {
        std::ifstream in(std::string(VORN_SOURCE_ASSETS) + "/config/LevelArrange.json");
        std::stringstream text;
        text << in.rdbuf();
        const auto arrange = LevelArrange::FromJsonText(text.str());
        LevelData best;
        int32_t tiles = -1;
        for (LevelData data : arrange->Datas)
        {
            // FillData comes before the comparison because it completes the record from its raw
            // fields. Starting from -1 lets even a level without tiles be chosen, and the strict
            // comparison keeps the first of equally large levels.
            data.FillData();
            if (data.TotalTileNum > tiles)
            {
                tiles = data.TotalTileNum;
                best = data;
            }
        }
        return best;
    }();
    return level;
}

// The word returned becomes the end of a result's key, as in "count fast", and PrintSummary looks
// the pairs up by exactly these words.
const char* ScanName(EPairScan scan)
{
    return scan == EPairScan::Fast ? "fast" : "literal";
}

// Call it after the timed loop: each percentile sorts its own copy of the samples, and the whole
// set is then copied into Results.
void RecordSample(benchmark::State& state, const std::string& name, Timings& timings)
{
    state.counters["p50_us"] = timings.Percentile(0.50);
    state.counters["p99_us"] = timings.Percentile(0.99);
    state.counters["max_us"] = timings.Percentile(1.0);
    Results()[name] = timings;
}

// A full 10 x 14 board: every inner cell holds a tile, so only neighbours and ring-side tiles
// connect.
void BM_IsTileMatchCheckFullBoard(benchmark::State& state)
{
    Quiet();
    BoardGrid grid;
    // The 10 x 14 playing field plus a ring one cell wide on every side: x runs from 0 to 11 and y
    // from 0 to 15, and the cells on those limits are left empty so that paths can run around the
    // outside.
    grid.Build(12, 16);
    for (auto& block : grid.Blocks())
    {
        const bool ring = block.Coordinate.x == 0 || block.Coordinate.y == 0 || block.Coordinate.x == 11 ||
                          block.Coordinate.y == 15;
        block.State = ring ? BlockState::None : BlockState::Tile;
    }
    // The helper searches the grid set here and is called without one below, so grid has to
    // outlive the loop.
    TileMatchHelper::SetSearchGrid(&grid);
    Vorn::Random random(9);
    std::vector<std::pair<const BlockInstance*, const BlockInstance*>> pairs;
    // The pairs are drawn beforehand, so the loop times the path search and not the random
    // generator. The fixed seed gives the same pairs on every run.
    for (int i = 0; i < 4096; ++i)
        pairs.emplace_back(grid.GetBlock(random.Next(1, 11), random.Next(1, 15)),
                           grid.GetBlock(random.Next(1, 11), random.Next(1, 15)));
    size_t next = 0;
    int64_t matched = 0;
    const int64_t allocationsBefore = BenchAllocations::Count();
    for (auto _ : state)
    {
        const auto& [a, b] = pairs[next];
        // Wraps without a division: after 4095 comes 4096 & 4095 = 0. This holds only while the
        // number of pairs is a power of two and the mask is one less.
        next = (next + 1) & 4095;
        matched += TileMatchHelper::IsTileMatch(a, b, EMatchType::Check) ? 1 : 0;
    }
    benchmark::DoNotOptimize(matched);
    // The difference takes in allocations made by any thread during the loop, since the counter is
    // shared by the whole program.
    state.counters["allocations"] = static_cast<double>(BenchAllocations::Count() - allocationsBefore);
    // The library divides the iterations by the elapsed time and then inverts the result, which
    // gives seconds per call: a million calls in 0.05 s come out as 5e-8, or 50 ns.
    state.counters["ns_per_call"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IsTileMatchCheckFullBoard);

void BM_GetBoardTileMatchNum(benchmark::State& state)
{
    Quiet();
    // The benchmark argument is cast straight to the scan mode, so the 0 and 1 at the registration
    // have to stay in step with EPairScan.
    const auto scan = static_cast<EPairScan>(state.range(0));
    Vorn::Random random(11);
    BoardView board(random);
    board.SetTileStyleSpriteCount(30);
    board.SetPairScan(scan);
    board.Init(LargestLevel(), false);
    TileMarkList match, alone, fixed;
    Timings timings;
    int32_t pairs = 0;
    for (auto _ : state)
    {
        // The lists are emptied before the clock is read, so the recorded samples hold the count
        // alone. The library's own time column covers the whole loop body, resets included.
        match.Reset(256);
        alone.Reset(256);
        fixed.Reset(256, 20);
        const auto start = Clock::now();
        pairs = board.GetBoardTileMatchNum(match, alone, fixed);
        timings.Micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    state.counters["pairs"] = pairs;
    state.counters["tiles"] = board.GetTotalTileNum();
    RecordSample(state, std::string("count ") + ScanName(scan), timings);
}
BENCHMARK(BM_GetBoardTileMatchNum)->Arg(0)->Arg(1);

// Dealing the largest level with its opening arrangement, a fresh deal each iteration. The tile
// views (and with them the tiles' event subscriptions) wait for the picture atlas, which never
// loads here: BM_BuildWithTileListeners measures the whole build.
void BM_DealAndArrange(benchmark::State& state)
{
    Quiet();
    const auto scan = static_cast<EPairScan>(state.range(0));
    Vorn::Random random(13);
    BoardView board(random);
    board.SetTileStyleSpriteCount(30);
    board.SetPairScan(scan);
    // The loader drops the callback it is given without calling it, so the sprites never count as
    // loaded.
    board.SetTileStyleLoader([](std::function<void()>) {});
    Timings timings;
    int64_t passes = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        board.Init(LargestLevel(), false);
        timings.Micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        // Taken after the clock has been read, so it is not part of the sample; the mean per deal
        // is reported below.
        passes += LevelStatistics::BoardArrangeTimes;
    }
    state.counters["passes"] = static_cast<double>(passes) / static_cast<double>(state.iterations());
    RecordSample(state, std::string("deal+arrange ") + ScanName(scan), timings);
}
// A fixed count gives both scans 2000 samples, so their 99th percentiles are read at the same
// rank, with 19 samples above it.
BENCHMARK(BM_DealAndArrange)->Arg(0)->Arg(1)->Iterations(2000);

// Deal and opening arrangement of a full square board of the given side and number of picture
// kinds, a fresh deal each iteration.
void BM_DealAndArrangeFullBoard(benchmark::State& state)
{
    Quiet();
    const auto side = static_cast<int32_t>(state.range(0));
    const auto kinds = static_cast<int32_t>(state.range(1));
    LevelData level;
    level.ID = 2;
    level.Width = side;
    level.Height = side;
    // One '1' for each cell, so 256 for side 16 and 1024 for side 32. The length must follow Width
    // and Height, and FillData runs once all the raw fields are set.
    level.LayoutBitArray = std::string(static_cast<size_t>(side * side), '1');
    level.TileTypeNum = kinds;
    level.TileTypeRate = "1:1";
    level.InitConnectRate = 0.15;
    level.ShuffleConnectRate = 0.4;
    level.FillData();
    Vorn::Random random(23);
    BoardView board(random);
    board.SetTileStyleSpriteCount(kinds);
    board.SetTileStyleLoader([](std::function<void()>) {});
    Timings timings;
    int64_t passes = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        board.Init(level, false);
        timings.Micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        passes += LevelStatistics::BoardArrangeTimes;
    }
    state.counters["passes"] = static_cast<double>(passes) / static_cast<double>(state.iterations());
    // Builds keys such as "32x32, 4 kinds". PrintSummary lists the same strings by hand and passes
    // over a key it does not find, so a new size has to be added in both places.
    RecordSample(state,
                 std::to_string(side) + "x" + std::to_string(side) + ", " + std::to_string(kinds) + " kinds",
                 timings);
}
BENCHMARK(BM_DealAndArrangeFullBoard)
    ->Args({16, 16})
    ->Args({32, 16})
    ->Args({32, 4})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

// The whole build: deal, arrangement, and every tile subscribing to the event bus (and, on the
// next build, the old tiles leaving it).
void BM_BuildWithTileListeners(benchmark::State& state)
{
    Quiet();
    Vorn::Random random(13);
    BoardView board(random);
    // No replacement loader is set here, which is what separates this run from BM_DealAndArrange;
    // the seed, level and sprite count are the same.
    board.SetTileStyleSpriteCount(30);
    Timings timings;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        board.Init(LargestLevel(), false);
        timings.Micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    RecordSample(state, "build with listeners", timings);
}
BENCHMARK(BM_BuildWithTileListeners)->Iterations(500);

// Shuffles of the largest level's board dealt from the given record, over and over.
void TimeReshuffles(benchmark::State& state, const LevelData& level, uint64_t seed, const std::string& name)
{
    Quiet();
    const auto scan = static_cast<EPairScan>(state.range(0));
    Vorn::Random random(seed);
    BoardView board(random);
    board.SetTileStyleSpriteCount(30);
    board.SetPairScan(scan);
    board.Init(level, false);
    Timings timings;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        board.Reshuffle();
        timings.Micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    RecordSample(state, name + " " + ScanName(scan), timings);
}

void BM_Reshuffle(benchmark::State& state)
{
    TimeReshuffles(state, LargestLevel(), 17, "shuffle");
}
BENCHMARK(BM_Reshuffle)->Arg(0)->Arg(1)->Iterations(2000);

// The worst shuffle: a window no arrangement reaches, so the search runs to its cap.
void BM_ReshuffleUnreachableWindow(benchmark::State& state)
{
    // A copy, because the shared record also serves the other benchmarks. Only the two connection
    // rates change, so the tiles and layout match those of the plain shuffle.
    LevelData level = LargestLevel();
    level.InitConnectRate = 40.0;
    level.ShuffleConnectRate = 60.0;
    TimeReshuffles(state, level, 19, "capped shuffle");
}
BENCHMARK(BM_ReshuffleUnreachableWindow)->Arg(0)->Arg(1)->Iterations(300);

// Looks each result up with find, so benchmarks left out by a filter are skipped without adding
// empty entries to the map.
void PrintSummary()
{
    if (auto it = Results().find("build with listeners"); it != Results().end())
        std::printf("\nwhole build with tile listeners: mean %.1fus, p99 %.1fus\n", it->second.Mean(),
                    it->second.Percentile(0.99));
    for (const char* what : {"16x16, 16 kinds", "32x32, 16 kinds", "32x32, 4 kinds"})
    {
        if (auto it = Results().find(what); it != Results().end())
            std::printf("deal+arrange %s: mean %.1fus, p99 %.1fus\n", what, it->second.Mean(),
                        it->second.Percentile(0.99));
    }
    std::printf("\nlargest packaged level: %d (%dx%d, %d tiles)\n", LargestLevel().ID, LargestLevel().Width,
                LargestLevel().Height, LargestLevel().TotalTileNum);
    std::printf("%-16s %12s %12s %12s %12s %10s\n", "", "fast mean", "fast p99", "literal mean",
                "literal p99", "speed-up");
    for (const char* what : {"count", "deal+arrange", "shuffle", "capped shuffle"})
    {
        auto& results = Results();
        const auto fast = results.find(std::string(what) + " fast");
        const auto literal = results.find(std::string(what) + " literal");
        if (fast == results.end() || literal == results.end())
            continue;
        // The speed-up is literal mean over fast mean: 300 us against 100 us prints 3.00x. The
        // lower bound of 1e-9 keeps a zero mean from being divided by.
        std::printf("%-16s %10.1fus %10.1fus %10.1fus %10.1fus %9.2fx\n", what, fast->second.Mean(),
                    fast->second.Percentile(0.99), literal->second.Mean(), literal->second.Percentile(0.99),
                    literal->second.Mean() / std::max(1e-9, fast->second.Mean()));
    }
}
} // namespace

// A main of its own is needed to print the summary after the table. Initialize removes the flags
// it knows from argv, so whatever is left is an unknown argument and ends the program with 1.
// PrintSummary must follow the run, which is what fills Results.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    return 0;
}

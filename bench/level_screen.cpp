// The level screen on the largest packaged board (10 x 14 cells), the game booted in-process and
// drawn by the software renderer into a 540 x 960 surface, the level's generator on a fixed seed.
//   LevelFrame/Steady       one frame with nothing happening; counters: p99_ms, allocations/frame
//   LevelFrame/MatchEffect  one frame while a match's lines and stars fly (a pair is matched every
//                           60 frames); counter p99_ms over all frames
//   TapToEffect             a matching pair's second tap handed to the view, to its effect started
//   SetUpToTileViews        the level controller's set-up until every tile has its view
#include "AllocationCounter.h"
#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "FrameTiming.h"
#include "GameData/StorageConfig/MainLevelConfig.h"
#include "TileGamePlay/BoardView.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Views/Level/Board/TileView.h"
#include "Views/Level/LevelController.h"
#include "Views/Level/LevelView.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace
{
using BenchFrames::Clock;
using BenchFrames::MillisecondsOf;
using BenchFrames::P99;
using TileGamePlay::LevelController;
constexpr int kLargestLevel = 200;
constexpr float kStep = 1.0f / 60.0f;

LevelView* View()
{
    auto* mgr = VornFramework::UIModule::GameViewMgr::Instance();
    LevelView* view = mgr ? mgr->GetView<LevelView>() : nullptr;
    return view && view->IsActived() ? view : nullptr;
}

void Tick(int frames = 1)
{
    for (int i = 0; i < frames; ++i)
        Engine::Application::Tick(kStep);
}

// Boots once: headless frames, drawn offscreen (a screenshot path asks for real pictures).
bool Boot()
{
    static bool booted = []
    {
        Engine::Debug::SetEchoToStderr(false);
        Engine::Time::SetManualRealtime(true);
        LevelController::SetLevelSeed(7);
        Engine::LaunchOptions options;
        options.headless = true;
        options.screenshot = "unused.png";
        options.dataDir =
            (std::filesystem::temp_directory_path() / ("vorn-bench-level-" + std::to_string(::getpid())))
                .string();
        if (!App::GameBoot::Start(options))
            return false;
        for (int i = 0; i < 900 && !(View() && LevelView::IsLevelRuning); ++i)
            Tick();
        return View() != nullptr;
    }();
    return booted;
}

bool PlayLargest()
{
    bool ready = false;
    VornFramework::MainLevelConfig::Instance()->PlayLevelNoTransition(kLargestLevel, [&] { ready = true; });
    for (int i = 0; i < 120 && !ready; ++i)
        Tick();
    if (!ready)
        return false;
    LevelController::Instance().OnLevelAnimShow(false);
    Tick(2);
    return true;
}

bool MatchOnePair()
{
    auto pair = View()->Board().FindCanMatchTile();
    if (!pair)
        return false;
    auto* first = dynamic_cast<TileGamePlay::TileView*>(pair->first->View);
    auto* second = dynamic_cast<TileGamePlay::TileView*>(pair->second->View);
    if (!first || !second)
        return false;
    first->OnBlockClick();
    second->OnBlockClick();
    return true;
}

void LevelFrameSteady(benchmark::State& state)
{
    if (!Boot() || !PlayLargest())
    {
        state.SkipWithError("the level did not start");
        return;
    }
    Tick(120);
    std::vector<double> ms;
    int64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state)
    {
        const int64_t before = BenchAllocations::Count();
        const auto start = Clock::now();
        Tick();
        ms.push_back(MillisecondsOf(start));
        allocations += BenchAllocations::Count() - before;
        ++frames;
    }
    state.counters["p99_ms"] = P99(ms);
    state.counters["allocations/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(LevelFrameSteady)->Name("LevelFrame/Steady")->Iterations(600)->Unit(benchmark::kMillisecond);

void LevelFrameMatchEffect(benchmark::State& state)
{
    if (!Boot() || !PlayLargest())
    {
        state.SkipWithError("the level did not start");
        return;
    }
    std::vector<double> ms;
    int64_t frame = 0;
    for (auto _ : state)
    {
        if (frame++ % 60 == 0 && !MatchOnePair())
        {
            state.PauseTiming();
            PlayLargest();
            state.ResumeTiming();
        }
        const auto start = Clock::now();
        Tick();
        ms.push_back(MillisecondsOf(start));
    }
    state.counters["p99_ms"] = P99(ms);
}
BENCHMARK(LevelFrameMatchEffect)
    ->Name("LevelFrame/MatchEffect")
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

void TapToEffect(benchmark::State& state)
{
    if (!Boot() || !PlayLargest())
    {
        state.SkipWithError("the level did not start");
        return;
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        auto pair = View()->Board().FindCanMatchTile();
        if (!pair)
        {
            PlayLargest();
            pair = View()->Board().FindCanMatchTile();
        }
        auto* first = dynamic_cast<TileGamePlay::TileView*>(pair->first->View);
        auto* second = dynamic_cast<TileGamePlay::TileView*>(pair->second->View);
        first->OnBlockClick();
        state.ResumeTiming();
        second->OnBlockClick();
        state.PauseTiming();
        Tick(30);
        state.ResumeTiming();
    }
}
BENCHMARK(TapToEffect)->Iterations(40)->Unit(benchmark::kMicrosecond);

void SetUpToTileViews(benchmark::State& state)
{
    if (!Boot())
    {
        state.SkipWithError("the game did not start");
        return;
    }
    auto record = VornFramework::MainLevelConfig::Instance()->LoadLevelData(kLargestLevel);
    PlayLargest();
    for (auto _ : state)
    {
        // The screen is shown and its template loaded: what is timed is the set-up, the deal and
        // the tile views.
        bool ready = false;
        const auto start = Clock::now();
        LevelController::Instance().InitLevel(VornFramework::ELevelType::main, kLargestLevel, record,
                                              [&] { ready = true; });
        for (int i = 0; i < 10 && !ready; ++i)
            Tick();
        state.SetIterationTime(MillisecondsOf(start) / 1000.0);
        if (!ready)
            state.SkipWithError("the tile views were not made");
    }
}
BENCHMARK(SetUpToTileViews)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

// The launch, from process start to the route's first screen, each run on a fresh data folder.
//   ProcessToRoute/headless  the executable, headless, until the frame after the splash routes
//   ProcessToFirstFrame      the same executable stopped after its first frame: the baseline the
//                            launch adds to (engine start, scene, exit)
//   ProcessToRoute/window    the same in a window (offscreen video driver); frames are paced at
//                            60 per second, so the splash's hundred-frame bar sets most of it
//   InProcessToRoute         GameBoot::Start and unpaced frames until the splash has routed: the
//                            launch's own work, without exec and exit
#include "../tests/Support/GameRunner.h"
#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PersistentData.h"
#include "Engine/Storage/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
// The bar needs a hundred frames; the route comes a few frames later.
constexpr int kRouteFrames = 110;

std::filesystem::path FreshDataFolder(int run)
{
    return std::filesystem::temp_directory_path() /
           ("vorn-bench-launch-" + std::to_string(::getpid()) + "-" + std::to_string(run));
}

// False when the game could not run.
bool RunGame(std::vector<std::string> args, bool window)
{
    std::vector<std::string> env;
    if (window)
        env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "SDL_FRAMEBUFFER_ACCELERATION=0"};
    return TestSupport::RunGame(std::move(args), std::move(env)) == 0;
}

void Spawned(benchmark::State& state, int frames, bool window)
{
    int run = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto data = FreshDataFolder(run++);
        std::vector<std::string> args = {"--frames", std::to_string(frames), "--data-dir", data.string()};
        if (!window)
            args.insert(args.begin(), "--headless");
        state.ResumeTiming();
        bool ok = RunGame(args, window);
        state.PauseTiming();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        state.ResumeTiming();
        if (!ok)
        {
            state.SkipWithError("the game executable failed");
            break;
        }
    }
}

void ProcessToRouteHeadless(benchmark::State& state)
{
    Spawned(state, kRouteFrames, false);
}
BENCHMARK(ProcessToRouteHeadless)
    ->Name("ProcessToRoute/headless")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

void ProcessToFirstFrame(benchmark::State& state)
{
    Spawned(state, 1, false);
}
BENCHMARK(ProcessToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void ProcessToRouteWindow(benchmark::State& state)
{
    Spawned(state, kRouteFrames, true);
}
BENCHMARK(ProcessToRouteWindow)
    ->Name("ProcessToRoute/window")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void InProcessToRoute(benchmark::State& state)
{
    Engine::Debug::SetEchoToStderr(false);
    Engine::Time::SetManualRealtime(true);
    int run = 0;
    int64_t frames = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto data = FreshDataFolder(run++);
        Engine::LaunchOptions options;
        options.headless = true;
        options.dataDir = data.string();
        state.ResumeTiming();
        if (!App::GameBoot::Start(options))
        {
            state.SkipWithError("the game did not start");
            break;
        }
        for (int i = 0; i < kRouteFrames; ++i)
            Engine::Application::Tick(1.0f / App::GameBoot::kFrameRate);
        frames += kRouteFrames;
        state.PauseTiming();
        App::GameBoot::Shutdown();
        Engine::PreferenceStore::CloseDefault();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        state.ResumeTiming();
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(InProcessToRoute)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
} // namespace

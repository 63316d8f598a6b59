// The home screen, the game booted in-process and drawn by the software renderer into a
// 540 x 960 surface, the player at level 5.
//   HomeFirstShow            a home screen that does not exist yet shown: its template built
//                            (both tabs), the view set up and shown, and the first frame drawn;
//                            counter p99_ms
//   HomeFirstShow/Baseline   the same template built under the same layer and drawn once with the
//                            engine alone: no view manager, no home logic (the floor); p99_ms
//   HomeFrame/Steady         one frame of the shown home screen with nothing happening; p99_ms
#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "FrameTiming.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "Views/Level/LevelController.h"
#include "Views/Level/LevelView.h"
#include "Views/Main/MainView.h"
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
using VornFramework::UIModule::EViewLayer;
using VornFramework::UIModule::GameViewMgr;
constexpr float kStep = 1.0f / 60.0f;

void Tick(int frames = 1)
{
    for (int i = 0; i < frames; ++i)
        Engine::Application::Tick(kStep);
}

GameViewMgr* Mgr()
{
    return GameViewMgr::Instance();
}

MainView* Home()
{
    MainView* home = Mgr() ? Mgr()->GetView<MainView>() : nullptr;
    return home && home->IsActived() ? home : nullptr;
}

// Boots once into level 1, then leaves it for the home screen of a player at level 5; pictures
// are drawn offscreen (a screenshot path asks for them).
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
            (std::filesystem::temp_directory_path() / ("vorn-bench-home-" + std::to_string(::getpid())))
                .string();
        if (!App::GameBoot::Start(options))
            return false;
        for (int i = 0; i < 900 && !(Mgr() && Mgr()->IsViewShow<LevelView>() && LevelView::IsLevelRuning);
             ++i)
            Tick();
        Tick(5);
        LevelController::Instance().LevelQuit();
        Mgr()->CloseView<LevelView>();
        VornFramework::GameGlobalData::PlayerData()->SetLevel(5);
        Mgr()->ShowView<MainView>();
        Tick(60);
        return Home() != nullptr;
    }();
    return booted;
}

// Gone by the next frame, so the next show builds the screen anew.
void DestroyHome()
{
    if (MainView* home = Mgr()->GetView<MainView>())
        Engine::GameObject::Destroy(home->GetGameObject());
    Tick();
}

void HomeFirstShow(benchmark::State& state)
{
    if (!Boot())
    {
        state.SkipWithError("the home screen did not show");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state)
    {
        state.PauseTiming();
        DestroyHome();
        state.ResumeTiming();
        const auto start = Clock::now();
        Mgr()->ShowView<MainView>();
        Tick();
        ms.push_back(MillisecondsOf(start));
    }
    if (Home() == nullptr)
        state.SkipWithError("the home screen was not shown");
    state.counters["p99_ms"] = P99(ms);
}
BENCHMARK(HomeFirstShow)->Iterations(60)->Unit(benchmark::kMillisecond);

void HomeFirstShowBaseline(benchmark::State& state)
{
    if (!Boot())
    {
        state.SkipWithError("the home screen did not show");
        return;
    }
    DestroyHome();
    Engine::GameObject* layer = Mgr()->LayerRoot(EViewLayer::FixedLayer)->GetGameObject();
    std::vector<double> ms;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        Engine::GameObject* tree = Engine::InstantiateTemplate("Views/MainView", layer);
        Tick();
        ms.push_back(MillisecondsOf(start));
        state.PauseTiming();
        if (tree == nullptr)
        {
            state.SkipWithError("the template did not build");
            break;
        }
        Engine::GameObject::Destroy(tree);
        Tick();
        state.ResumeTiming();
    }
    state.counters["p99_ms"] = P99(ms);
    Mgr()->ShowView<MainView>();
    Tick();
}
BENCHMARK(HomeFirstShowBaseline)
    ->Name("HomeFirstShow/Baseline")
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

void HomeFrameSteady(benchmark::State& state)
{
    if (!Boot() || (Mgr()->ShowView<MainView>(), Tick(60), Home() == nullptr))
    {
        state.SkipWithError("the home screen did not show");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        Tick();
        ms.push_back(MillisecondsOf(start));
    }
    state.counters["p99_ms"] = P99(ms);
}
BENCHMARK(HomeFrameSteady)->Name("HomeFrame/Steady")->Iterations(600)->Unit(benchmark::kMillisecond);
} // namespace

// The game is shut down before the process ends: the engine's scene and update lists are
// statics whose destruction order at exit is not fixed.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    App::GameBoot::Shutdown();
    benchmark::Shutdown();
    return 0;
}

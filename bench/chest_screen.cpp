// The chest screen after a won level with its star chest opening, the game booted in-process and
// drawn by the software renderer into a 540 x 960 surface.
//   ChestFrame/PopupAnimating   one frame while the reward popup flies its box in, opens it and
//                               brings the row out (the popup is reopened once its buttons are
//                               up); counters p99_ms, max_ms
//   ChestFrame/EngineVsRawSdl   one such frame (the row coming out, effects playing) drawn by the
//                               engine in full, against the same quads drawn straight through
//                               SDL_Renderer (RawSdlFrame); ratio engine / raw as a counter
#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Render/Renderer.h"
#include "GameData/Config/GameConfig.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "GameData/Reward/StarRewardConfig.h"
#include "RawSdlFrame.h"
#include "Views/Chest/ChestProgressView.h"
#include "Views/Chest/ChestProgressViewData.h"
#include "Views/Level/LevelController.h"
#include "Views/Level/LevelView.h"
#include "Views/Reward/RewardView.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;
using VornFramework::UIModule::GameViewMgr;
constexpr float kStep = 1.0f / 60.0f;

void Tick(int frames = 1)
{
    for (int i = 0; i < frames; ++i)
        Engine::Application::Tick(kStep);
}

template <class V> V* Shown()
{
    V* view = GameViewMgr::Instance() ? GameViewMgr::Instance()->GetView<V>() : nullptr;
    return view && view->IsActived() ? view : nullptr;
}

// Boots once, leaves the first level for good and sets a star chest of 30.
bool Boot()
{
    static bool booted = []
    {
        Engine::Debug::SetEchoToStderr(false);
        Engine::Time::SetManualRealtime(true);
        TileGamePlay::LevelController::SetLevelSeed(7);
        Engine::LaunchOptions options;
        options.headless = true;
        options.screenshot = "unused.png";
        options.dataDir =
            (std::filesystem::temp_directory_path() / ("vorn-bench-chest-" + std::to_string(::getpid())))
                .string();
        if (!App::GameBoot::Start(options))
            return false;
        for (int i = 0; i < 900 && !(Shown<LevelView>() && LevelView::IsLevelRuning); ++i)
            Tick();
        TileGamePlay::LevelController::Instance().LevelQuit();
        GameViewMgr::Instance()->CloseView<LevelView>();
        auto stars = std::make_shared<VornFramework::StarRewardConfig>();
        stars->StarsConfig = {30};
        stars->RewardsConfig = {VornFramework::StarRewardItem{"90001,20|90005,1|90004,1", {}}};
        VornFramework::GameConfig::Instance().RegisterConfig(stars);
        Tick(10);
        return true;
    }();
    return booted;
}

// Level 7 just won with 17 stars on top of 25: the chest screen, until its popup shows.
bool OpenPopup()
{
    if (RewardView* popup = Shown<RewardView>())
        popup->CloseSelf();
    if (ChestProgressView* chests = Shown<ChestProgressView>())
        chests->CloseSelf();
    Tick();
    VornFramework::PlayerData& player = *VornFramework::GameGlobalData::PlayerData();
    player.SetLevel(8);
    player.SetStar(42);
    player.SetStarRewardTimes(0);
    GameViewMgr::Instance()->ShowViewByName("ChestProgressView",
                                            std::make_shared<ChestProgressViewData>(7, 25, 17));
    for (int i = 0; i < 120 && !Shown<RewardView>(); ++i)
        Tick();
    return Shown<RewardView>() != nullptr;
}

double P99(std::vector<double> ms)
{
    if (ms.empty())
        return 0.0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, static_cast<size_t>(ms.size() * 0.99))];
}

void PopupAnimating(benchmark::State& state)
{
    if (!Boot() || !OpenPopup())
    {
        state.SkipWithError("the reward popup did not open");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state)
    {
        if (Shown<RewardView>()->AreBtnsShown())
        {
            state.PauseTiming();
            OpenPopup();
            state.ResumeTiming();
        }
        const auto start = Clock::now();
        Tick();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["p99_ms"] = P99(ms);
    state.counters["max_ms"] = *std::max_element(ms.begin(), ms.end());
}
BENCHMARK(PopupAnimating)->Name("ChestFrame/PopupAnimating")->Iterations(600)->Unit(benchmark::kMillisecond);

void EngineVsRawSdl(benchmark::State& state)
{
    auto* backend = Boot() ? dynamic_cast<Engine::SdlRenderBackend*>(&Engine::Renderer::Backend()) : nullptr;
    if (backend == nullptr || !OpenPopup())
    {
        state.SkipWithError("no offscreen renderer or no popup");
        return;
    }
    // 2.1 s into the popup: the row is coming out and the effects are flying.
    Tick(126);
    Engine::Renderer::Invalidate();
    Tick();
    BenchFrames::RawSdlFrame raw(*backend, Engine::Renderer::FrameList().Commands());
    // Time frozen here: the engine draws this same picture in full each time.
    double engine = 0.0, direct = 0.0;
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        Engine::Renderer::Invalidate();
        Engine::Application::Tick(0.0f);
        const auto t1 = Clock::now();
        raw.Draw();
        const auto t2 = Clock::now();
        engine += std::chrono::duration<double, std::milli>(t1 - t0).count();
        direct += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engine / n;
    state.counters["raw_ms"] = direct / n;
    state.counters["ratio"] = direct > 0.0 ? engine / direct : 0.0;
    state.counters["quads"] = static_cast<double>(Engine::Renderer::FrameList().Size());
}
BENCHMARK(EngineVsRawSdl)->Name("ChestFrame/EngineVsRawSdl")->Iterations(300)->Unit(benchmark::kMillisecond);
} // namespace

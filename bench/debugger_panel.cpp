// The developer panel over the booted game, drawn by the software renderer into a 540 x 960
// surface (every frame drawn in full, the picture marked stale first).
//   DebuggerFrame/RemoteTab     one frame with the panel open on the Remote tab: the game's frame
//                               and the GUI pass that builds and draws the panel; p99_ms, rows
//   DebuggerFrame/ClosedVsPlain frames of the same screen before the panel was ever used (plain)
//                               and after it was opened and closed with the monitor hidden
//                               (closed): their means and closed / plain, and the GUI frames built
//                               while closed (none)
#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Gui/GuiLayer.h"
#include "Engine/Render/Renderer.h"
#include "FrameTiming.h"
#include "VornDebugger/AdStatus.h"
#include "VornDebugger/DebuggerViewRoot.h"
#include "VornDebugger/GlobalVars.h"
#include "VornDebugger/VornSDKDebugger.h"
#include "VornSDK/VornSDK.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace
{
using BenchFrames::Clock;
using BenchFrames::MillisecondsOf;
using BenchFrames::P99;
constexpr float kStep = 1.0f / 60.0f;

void FullFrame()
{
    Engine::Renderer::Invalidate();
    Engine::Application::Tick(kStep);
}

// Boots once, headless with pictures, until the SDK's services are ready and the first screen
// has settled.
bool Boot()
{
    static bool booted = []
    {
        Engine::Debug::SetEchoToStderr(false);
        Engine::Time::SetManualRealtime(true);
        Engine::LaunchOptions options;
        options.headless = true;
        options.screenshot = "unused.png";
        options.dataDir =
            (std::filesystem::temp_directory_path() / ("vorn-bench-debugger-" + std::to_string(::getpid())))
                .string();
        if (!App::GameBoot::Start(options))
            return false;
        for (int i = 0; i < 1200 && !Vorn::VornSDK::IsServiceReady(); ++i)
            Engine::Application::Tick(kStep);
        for (int i = 0; i < 120; ++i)
            Engine::Application::Tick(kStep);
        return Vorn::VornSDK::IsServiceReady();
    }();
    return booted;
}

template <class Frame> double MeanMilliseconds(int frames, Frame frame)
{
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i)
        frame();
    return MillisecondsOf(start) / frames;
}

// Runs first: the plain frames are those of a game that never used the panel.
void ClosedVsPlain(benchmark::State& state)
{
    if (!Boot())
    {
        state.SkipWithError("the SDK's services did not start");
        return;
    }
    constexpr int kFrames = 200;
    double plain = 0.0, closed = 0.0;
    int guiFrames = 0;
    bool opened = false;
    for (auto _ : state)
    {
        if (!opened)
        {
            plain += MeanMilliseconds(kFrames, FullFrame);
            state.PauseTiming();
            Vorn::VornSDKDebugger::ShowDebugger();
            Engine::Application::Tick(kStep);
            Vorn::DebuggerViewRoot::Instance()->OnCloseClicked();
            Vorn::AdStatus::HideMonitor();
            Engine::Application::Tick(kStep);
            opened = true;
            state.ResumeTiming();
            const int built = Engine::GuiLayer::FramesBuilt();
            closed += MeanMilliseconds(kFrames, FullFrame);
            guiFrames += Engine::GuiLayer::FramesBuilt() - built;
        }
    }
    state.counters["plain_ms"] = plain;
    state.counters["closed_ms"] = closed;
    state.counters["ratio"] = plain > 0.0 ? closed / plain : 0.0;
    state.counters["gui_frames_closed"] = guiFrames;
}
BENCHMARK(ClosedVsPlain)->Name("DebuggerFrame/ClosedVsPlain")->Iterations(1)->Unit(benchmark::kMillisecond);

void RemoteTab(benchmark::State& state)
{
    if (!Boot())
    {
        state.SkipWithError("the SDK's services did not start");
        return;
    }
    Vorn::VornSDKDebugger::ShowDebugger();
    Vorn::GlobalVars::Events::OnUIEvent().Raise(Vorn::GlobalVars::Events::EventTabClicked,
                                                Vorn::VornSDKDebugger::TAB_NAME_REMOTE);
    auto view = Vorn::DebuggerViewRoot::Instance();
    // Fonts baked for the glyphs met.
    for (int i = 0; i < 3; ++i)
        FullFrame();
    std::vector<double> ms;
    const int built = Engine::GuiLayer::FramesBuilt();
    for (auto _ : state)
    {
        const auto start = Clock::now();
        FullFrame();
        ms.push_back(MillisecondsOf(start));
    }
    if (!view->OptionsShown() || Engine::GuiLayer::FramesBuilt() - built != static_cast<int>(ms.size()))
        state.SkipWithError("the panel was not drawn every frame");
    state.counters["p99_ms"] = P99(ms);
    state.counters["rows"] = static_cast<double>(view->DisplayedOptions().size());
    view->OnCloseClicked();
}
BENCHMARK(RemoteTab)->Name("DebuggerFrame/RemoteTab")->Iterations(300)->Unit(benchmark::kMillisecond);
} // namespace

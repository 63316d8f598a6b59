// Frame cost of a full board screen: a UI tree of 300 images (48 of them buttons) and 100 texts on
// a 540 x 960 screen scaled from 1080 x 1920. Unless said otherwise every frame is drawn in full
// (the picture marked stale first), as on a screen that changes every frame.
//   EngineFrame/Null       one Application::Tick on the null backend: the engine's own overhead
//                          (behaviour passes, input, tree walk, draw-list build)
//   EngineFrame/Offscreen  the same with the software renderer drawing into a 540 x 960 surface
//   RawSdlQuads            the same quads drawn straight through SDL_Renderer as an SDL programmer
//                          would: each stretched region resampled once into a texture of its
//                          drawn size, opaque quads copied without blending, no clear under
//                          an opaque fill of the whole screen; no engine
//   OffscreenVsRawSdl      both in one loop, with the ratio engine / raw as a counter
//   StillVsFullFrame       a frame in which nothing changed against a full one, ratio as a counter
//   FramePacing            the frame loop at 60 fps with one icon moving, in a window when there is
//                          a display: intervals between presents (p50, p99, max) and how old
//                          a frame's input is when its picture is presented (p50)
//   StartupToFirstFrame    the executable, headless, from exec to exit after its first frame, each
//                          run in a fresh data folder; .../Window the same in a window

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/EngineBootstrap.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SdlRenderBackend.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "RawSdlFrame.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
using namespace Engine;
using BenchFrames::RawSdlFrame;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kStep = 1.0f / 60.0f;

GameObject* Rect(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size)
{
    GameObject* object = GameObject::Create(name, parent);
    object->GetRectTransform()->SetAnchoredPosition(pos);
    object->GetRectTransform()->SetSizeDelta(size);
    return object;
}

// A board of 48 tiles (cell, face, frame; the cell is a button), a header and footer of panels,
// icons and labels: 300 images and 100 texts in all. Returns the canvas.
GameObject* BuildBoardScreen()
{
    Application::Reset();
    Debug::SetEchoToStderr(false);
    Application::SetScreenSize({float(kWidth), float(kHeight)});
    RegisterBuiltinComponents();
    Application::AddFrameHook(EFramePhase::EarlyUpdate, [] { EngineBootstrap::PumpInput(); });
    Application::AddFrameHook(EFramePhase::Render, [] { EngineBootstrap::RenderFrame(); });

    auto atlas = SpriteAtlas::Load("ui_icons");
    const char* faces[] = {"star", "coin", "heart", "gift", "trophy", "gem", "bulb", "lock"};
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* background = Rect(canvas, "Background", {0, 0}, {1080, 1920})->AddComponent<Image>();
    background->SetColor(Color::FromBytes(43, 58, 103));

    int images = 1;
    int texts = 0;
    GameObject* board = Rect(canvas, "Board", {0, -40}, {1000, 1340});
    board->AddComponent<Image>()->SetSprite(atlas->GetSprite("panel"));
    static_cast<Image*>(board->GetComponent<Image>())->SetType(EImageType::Sliced);
    ++images;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 6; ++column)
        {
            Vector2 pos{-400.0f + column * 160.0f, 560.0f - row * 160.0f};
            GameObject* cell = Rect(board, "Cell", pos, {150, 150});
            auto* cellImage = cell->AddComponent<Image>();
            cellImage->SetSprite(atlas->GetSprite("panel"));
            cellImage->SetType(EImageType::Sliced);
            cell->AddComponent<Button>();
            auto* face = Rect(cell, "Face", {0, 0}, {120, 120})->AddComponent<Image>();
            face->SetSprite(atlas->GetSprite(faces[(row * 6 + column) % 8]));
            face->SetRaycastTarget(false);
            auto* frame = Rect(cell, "Frame", {0, 0}, {150, 150})->AddComponent<Image>();
            frame->SetColor(Color::FromBytes(255, 255, 255, 40));
            frame->SetRaycastTarget(false);
            images += 3;
        }
    // Header and footer: icon rows, counters and captions.
    for (int i = 0; images < 300; ++i)
    {
        float y = i % 2 == 0 ? 860.0f : -880.0f;
        float x = -480.0f + float((i / 2) % 12) * 88.0f;
        auto* icon = Rect(canvas, "Icon", {x, y + float(i / 24) * 20.0f}, {64, 64})->AddComponent<Image>();
        icon->SetSprite(atlas->GetSprite(faces[i % 8]));
        ++images;
    }
    for (int i = 0; texts < 100; ++i)
    {
        auto* label = Rect(canvas, "Label",
                           {-420.0f + float(i % 10) * 94.0f, 760.0f - float(i / 10) * 150.0f}, {90, 40})
                          ->AddComponent<Text>();
        label->SetText(i % 3 == 0 ? std::to_string(i * 7) : i % 3 == 1 ? "Lv " + std::to_string(i) : "x2");
        label->SetFontSize(30);
        label->SetColor(Color::White());
        label->SetAlignment(ETextAnchor::MiddleCenter);
        ++texts;
    }
    return canvas;
}

// A frame drawn and presented whatever changed.
void FullFrame()
{
    Renderer::Invalidate();
    Application::Tick(kStep);
}

void WarmUp()
{
    for (int i = 0; i < 3; ++i)
        FullFrame();
}

// Engine frames of the board on a backend.
void RunEngineFrames(benchmark::State& state, std::unique_ptr<IRenderBackend> backend)
{
    Renderer::SetBackend(std::move(backend));
    BuildBoardScreen();
    WarmUp();
    for (auto _ : state)
        FullFrame();
    state.counters["quads"] = double(Renderer::FrameList().Size());
    Application::Reset();
}

void EngineFrameNull(benchmark::State& state)
{
    RunEngineFrames(state, std::make_unique<NullRenderBackend>(kWidth, kHeight));
}
BENCHMARK(EngineFrameNull)->Name("EngineFrame/Null")->Unit(benchmark::kMillisecond);

void EngineFrameOffscreen(benchmark::State& state)
{
    RunEngineFrames(state, SdlRenderBackend::CreateOffscreen(kWidth, kHeight));
}
BENCHMARK(EngineFrameOffscreen)->Name("EngineFrame/Offscreen")->Unit(benchmark::kMillisecond);

// The board on the software renderer, warmed up, with the engine's frame kept for replaying.
struct OffscreenBoard
{
    SdlRenderBackend* backend = nullptr;

    OffscreenBoard()
    {
        auto owned = SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
        backend = owned.get();
        Renderer::SetBackend(std::move(owned));
        BuildBoardScreen();
        WarmUp();
        raw = std::make_unique<RawSdlFrame>(*backend, Renderer::FrameList().Commands());
        quads = Renderer::FrameList().Size();
    }
    ~OffscreenBoard()
    {
        raw.reset();
        Application::Reset();
    }
    std::unique_ptr<RawSdlFrame> raw;
    size_t quads = 0;
};

void RawSdlQuads(benchmark::State& state)
{
    OffscreenBoard board;
    for (auto _ : state)
        board.raw->Draw();
    state.counters["quads"] = double(board.quads);
}
BENCHMARK(RawSdlQuads)->Unit(benchmark::kMillisecond);

// Times two kinds of frame on the same board in one loop: their means in ms and first / second.
template <class First, class Second>
void TimeSideBySide(benchmark::State& state, const char* firstName, First first, const char* secondName,
                    Second second)
{
    using Clock = std::chrono::steady_clock;
    double a = 0.0, b = 0.0;
    for (auto _ : state)
    {
        auto t0 = Clock::now();
        first();
        auto t1 = Clock::now();
        second();
        auto t2 = Clock::now();
        a += std::chrono::duration<double, std::milli>(t1 - t0).count();
        b += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    double n = double(state.iterations());
    state.counters[firstName] = a / n;
    state.counters[secondName] = b / n;
    state.counters["ratio"] = b > 0.0 ? a / b : 0.0;
}

void OffscreenVsRawSdl(benchmark::State& state)
{
    OffscreenBoard board;
    TimeSideBySide(state, "engine_ms", FullFrame, "raw_ms", [&] { board.raw->Draw(); });
}
BENCHMARK(OffscreenVsRawSdl)->Unit(benchmark::kMillisecond);

// The same board, alternately left still and drawn in full.
void StillVsFullFrame(benchmark::State& state)
{
    OffscreenBoard board;
    const int64_t keptBefore = Renderer::FramesKept();
    TimeSideBySide(
        state, "still_ms", [] { Application::Tick(kStep); }, "full_ms", FullFrame);
    state.counters["kept"] = double(Renderer::FramesKept() - keptBefore) / double(state.iterations());
}
BENCHMARK(StillVsFullFrame)->Unit(benchmark::kMillisecond);

// The frame loop itself, paced at 60 fps for four seconds, with one icon moving so that every
// frame is presented.
void FramePacing(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const bool window = std::getenv("DISPLAY") && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    std::unique_ptr<IRenderBackend> backend;
    if (window)
    {
        SdlRenderBackend::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.vsync = false;
        backend = SdlRenderBackend::CreateWindowed(options);
    }
    if (!backend)
        backend = SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
    const bool windowed = std::string(backend->Name()) == "sdl-window";
    Renderer::SetBackend(std::move(backend));
    std::vector<double> intervals;
    // From the frame's input being read to its picture on screen.
    std::vector<double> inputAges;
    for (auto _ : state)
    {
        GameObject* canvas = BuildBoardScreen();
        Application::SetTargetFrameRate(60);
        GameObject* mover = GameObject::Create("Mover", canvas);
        mover->GetRectTransform()->SetSizeDelta({64, 64});
        mover->AddComponent<Image>();
        int frame = 0;
        Application::AddFrameHook(
            EFramePhase::Update,
            [&]
            {
                ++frame;
                mover->GetRectTransform()->SetAnchoredPosition({float(frame % 200) * 4.0f - 400.0f, 0.0f});
            });
        int64_t drawn = Renderer::FramesDrawn();
        Clock::time_point last{};
        Clock::time_point frameStart{};
        Application::AddFrameHook(EFramePhase::EarlyUpdate, [&] { frameStart = Clock::now(); });
        Application::AddFrameHook(
            EFramePhase::EndOfFrame,
            [&]
            {
                if (Renderer::FramesDrawn() == drawn)
                    return;
                drawn = Renderer::FramesDrawn();
                auto now = Clock::now();
                if (last != Clock::time_point{})
                    intervals.push_back(std::chrono::duration<double, std::milli>(now - last).count());
                last = now;
                inputAges.push_back(std::chrono::duration<double, std::milli>(now - frameStart).count());
            });
        RunOptions options;
        options.maxFrames = 240;
        Application::Run(options);
        Application::Reset();
    }
    auto at = [](std::vector<double>& values, double p)
    {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[std::min(values.size() - 1, size_t(p * values.size()))];
    };
    state.counters["p50_ms"] = at(intervals, 0.50);
    state.counters["p99_ms"] = at(intervals, 0.99);
    state.counters["max_ms"] = at(intervals, 1.0);
    state.counters["input_age_p50_ms"] = at(inputAges, 0.50);
    state.counters["window"] = windowed ? 1 : 0;
    Renderer::Shutdown();
    if (window)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(FramePacing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The game binary beside this one.
std::string GameExecutable()
{
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path() / "quorvelantix").string();
}

// Starts the game once per iteration, each in a data folder of its own (a first start).
void RunGame(benchmark::State& state, bool window)
{
    std::string exe = GameExecutable();
    if (window && !std::getenv("DISPLAY"))
    {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    auto root = std::filesystem::temp_directory_path() / ("vorn-bench-startup-" + std::to_string(getpid()));
    int run = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::string data = (root / std::to_string(run++)).string();
        std::vector<const char*> argv = {exe.c_str(), "--frames", "1", "--data-dir", data.c_str()};
        if (!window)
            argv.insert(argv.begin() + 1, "--headless");
        argv.push_back(nullptr);
        state.ResumeTiming();
        pid_t pid = 0;
        if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, const_cast<char**>(argv.data()), environ) != 0)
        {
            state.SkipWithError("cannot start the game executable");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        {
            state.SkipWithError("the game executable failed");
            break;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

void StartupToFirstFrame(benchmark::State& state)
{
    RunGame(state, false);
}
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void StartupToFirstFrameWindow(benchmark::State& state)
{
    RunGame(state, true);
}
BENCHMARK(StartupToFirstFrameWindow)
    ->Name("StartupToFirstFrame/Window")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
} // namespace

// Frame cost of a full board screen: a UI tree of 300 images (48 of them buttons) and 100 texts on
// a 540 x 960 screen scaled from 1080 x 1920.
//   EngineFrame/Null       one Application::Tick on the null backend: the engine's own overhead
//                          (behaviour passes, input, tree walk, draw-list build)
//   EngineFrame/Offscreen  the same with the software renderer drawing into a 540 x 960 surface
//   RawSdlQuads            the same quads drawn straight through SDL_Renderer, no engine
//   OffscreenVsRawSdl      both in one loop, with the ratio engine / raw as a counter
//   StartupToFirstFrame    the executable, headless, from exec to exit after its first frame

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

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
using namespace Engine;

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
// icons and labels: 300 images and 100 texts in all.
void BuildBoardScreen()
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
}

void WarmUp()
{
    for (int i = 0; i < 3; ++i)
        Application::Tick(kStep);
}

// Engine frames of the board on a backend.
void RunEngineFrames(benchmark::State& state, std::unique_ptr<IRenderBackend> backend)
{
    Renderer::SetBackend(std::move(backend));
    BuildBoardScreen();
    WarmUp();
    for (auto _ : state)
        Application::Tick(kStep);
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

// The engine's last frame, replayed with plain SDL calls on the same renderer and textures.
void DrawRaw(SdlRenderBackend& backend, const std::vector<DrawCommand>& commands)
{
    SDL_Renderer* renderer = backend.Renderer();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& c : commands)
    {
        if (SDL_Texture* texture = backend.GetSdlTexture(c.texture))
        {
            SDL_SetTextureColorMod(texture, uint8_t(c.color >> 24), uint8_t(c.color >> 16),
                                   uint8_t(c.color >> 8));
            SDL_SetTextureAlphaMod(texture, uint8_t(c.color));
            SDL_RenderCopyF(renderer, texture, &c.src, &c.dst);
        }
        else
        {
            SDL_SetRenderDrawColor(renderer, uint8_t(c.color >> 24), uint8_t(c.color >> 16),
                                   uint8_t(c.color >> 8), uint8_t(c.color));
            SDL_RenderFillRectF(renderer, &c.dst);
        }
    }
    SDL_RenderPresent(renderer);
}

// The board on the software renderer, warmed up, with the engine's frame kept for replaying.
struct OffscreenBoard
{
    SdlRenderBackend* backend = nullptr;
    std::vector<DrawCommand> commands;

    OffscreenBoard()
    {
        auto owned = SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
        backend = owned.get();
        Renderer::SetBackend(std::move(owned));
        BuildBoardScreen();
        WarmUp();
        commands = Renderer::FrameList().Commands();
    }
    ~OffscreenBoard() { Application::Reset(); }
};

void RawSdlQuads(benchmark::State& state)
{
    OffscreenBoard board;
    for (auto _ : state)
        DrawRaw(*board.backend, board.commands);
    state.counters["quads"] = double(board.commands.size());
}
BENCHMARK(RawSdlQuads)->Unit(benchmark::kMillisecond);

void OffscreenVsRawSdl(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    OffscreenBoard board;
    double engine = 0.0, raw = 0.0;
    for (auto _ : state)
    {
        auto t0 = Clock::now();
        Application::Tick(kStep);
        auto t1 = Clock::now();
        DrawRaw(*board.backend, board.commands);
        auto t2 = Clock::now();
        engine += std::chrono::duration<double, std::milli>(t1 - t0).count();
        raw += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    double n = double(state.iterations());
    state.counters["engine_ms"] = engine / n;
    state.counters["raw_ms"] = raw / n;
    state.counters["ratio"] = raw > 0.0 ? engine / raw : 0.0;
}
BENCHMARK(OffscreenVsRawSdl)->Unit(benchmark::kMillisecond);

// The game binary beside this one.
std::string GameExecutable()
{
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path() / "quorvelantix").string();
}

void StartupToFirstFrame(benchmark::State& state)
{
    std::string exe = GameExecutable();
    std::string data = (std::filesystem::temp_directory_path() / "vorn-bench-startup").string();
    const char* argv[] = {exe.c_str(), "--headless", "--frames", "1", "--data-dir", data.c_str(), nullptr};
    for (auto _ : state)
    {
        pid_t pid = 0;
        if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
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
    std::filesystem::remove_all(data, ec);
}
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
} // namespace

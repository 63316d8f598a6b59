// Theme backgrounds: the largest generated bundle opened, verified and built, and a theme clip's
// frame cost on a 540 x 960 screen. The bundles are the ones the build writes into
// <build>/themecontent (bench programs run from <build>/bin).
//   ThemeBundle/OpenVerify        Bundle::Open of the file: header, manifest, every entry's bounds
//                                 and SHA-256
//   ThemeBundle/RawOpenVerify     the same reading as a programmer would write it with the same
//                                 libraries: the file read whole, each entry's SHA-256 over its
//                                 bytes (no manifest checks)
//   ThemeBundle/Instantiate       the loaded bundle's background check and template built under a
//                                 parent (its pictures decoded into textures), then destroyed
//   ThemeBundle/RawDecode         the pictures the built template shows, decoded with SDL_image and
//                                 made textures
//   ThemeClip/Engine              one frame of a theme background with its clip playing, on the
//                                 software renderer at 540 x 960
//   ThemeClip/RawSdl              the same frame replayed with plain SDL calls (RawSdlFrame)

#include "Engine/Assets/Bundle.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/EngineBootstrap.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SdlRenderBackend.h"
#include "Engine/UI/Canvas.h"
#include "Engine/Video/VideoPlayer.h"
#include "GameData/StorageAsset/AssetBundle.h"
#include "RawSdlFrame.h"
#include "Views/Level/LevelDialogComponents.h"
#include "Views/Theme/ThemeBackgroundCheck.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <openssl/evp.h>
#include <string>
#include <vector>

namespace
{
using namespace Engine;
namespace fs = std::filesystem;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

fs::path ContentFolder()
{
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "themecontent" / "theme_156" /
           "Android";
}

// The largest bundle (and its theme id), or empty when the build wrote none.
std::pair<fs::path, int> LargestBundle()
{
    std::pair<fs::path, int> largest;
    uintmax_t size = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(ContentFolder(), ec))
    {
        if (entry.file_size() > size)
        {
            size = entry.file_size();
            largest = {entry.path(), std::stoi(entry.path().filename().string())};
        }
    }
    return largest;
}

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    return bytes;
}

void StartEngine(std::unique_ptr<IRenderBackend> backend)
{
    Application::Reset();
    Debug::SetEchoToStderr(false);
    Application::SetScreenSize({float(kWidth), float(kHeight)});
    Renderer::SetBackend(std::move(backend));
    RegisterBuiltinComponents();
    // The game's rotation component, which backgrounds use.
    RegisterLevelDialogComponents();
    Application::AddFrameHook(EFramePhase::Render, [] { EngineBootstrap::RenderFrame(); });
}

void OpenVerify(benchmark::State& state)
{
    const auto [file, id] = LargestBundle();
    if (file.empty())
    {
        state.SkipWithError("no generated bundle: build the project first");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Bundle::Open(file));
    state.counters["bytes"] = double(fs::file_size(file));
}
BENCHMARK(OpenVerify)->Name("ThemeBundle/OpenVerify")->Unit(benchmark::kMillisecond);

void RawOpenVerify(benchmark::State& state)
{
    const auto [file, id] = LargestBundle();
    auto bundle = file.empty() ? std::nullopt : Bundle::Open(file);
    if (!bundle)
    {
        state.SkipWithError("no generated bundle: build the project first");
        return;
    }
    for (auto _ : state)
    {
        const std::string bytes = ReadAll(file);
        uint32_t manifest = 0;
        std::memcpy(&manifest, bytes.data() + 12, sizeof manifest);
        const size_t dataStart = 16 + size_t(manifest);
        for (const BundleEntry& entry : bundle->Entries())
        {
            unsigned char digest[EVP_MAX_MD_SIZE];
            unsigned int length = 0;
            EVP_Digest(bytes.data() + dataStart + entry.offset, size_t(entry.size), digest, &length,
                       EVP_sha256(), nullptr);
            benchmark::DoNotOptimize(digest);
        }
    }
}
BENCHMARK(RawOpenVerify)->Name("ThemeBundle/RawOpenVerify")->Unit(benchmark::kMillisecond);

void Instantiate(benchmark::State& state)
{
    const auto [file, id] = LargestBundle();
    auto bundle = file.empty() ? nullptr : GameModules::AssetBundle::LoadFromFile(file);
    if (!bundle)
    {
        state.SkipWithError("no generated bundle: build the project first");
        return;
    }
    StartEngine(std::make_unique<NullRenderBackend>(kWidth, kHeight));
    GameObject* parent = GameObject::Create("Background");
    std::string refused;
    if (!ThemeBackgroundCheck::IsShowable(*bundle, id, refused))
    {
        state.SkipWithError(refused.c_str());
        return;
    }
    for (auto _ : state)
    {
        std::string reason;
        benchmark::DoNotOptimize(ThemeBackgroundCheck::IsShowable(*bundle, id, reason));
        GameObject* built = bundle->Instantiate(std::to_string(id), parent);
        state.counters["objects"] = double(built->ChildCount() + 1);
        state.PauseTiming();
        GameObject::Destroy(built);
        Application::Tick(0.0f);
        state.ResumeTiming();
    }
    Application::Reset();
}
BENCHMARK(Instantiate)->Name("ThemeBundle/Instantiate")->Unit(benchmark::kMillisecond);

void RawDecode(benchmark::State& state)
{
    const auto [file, id] = LargestBundle();
    auto bundle = file.empty() ? std::nullopt : Bundle::Open(file);
    if (!bundle)
    {
        state.SkipWithError("no generated bundle: build the project first");
        return;
    }
    auto backend = SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
    SDL_Renderer* renderer = backend->Renderer();
    for (auto _ : state)
    {
        for (const BundleEntry& entry : bundle->Entries())
        {
            const bool laterFrame = entry.name.starts_with("clip/") && entry.name != "clip/0.png";
            if (!entry.name.ends_with(".png") || laterFrame)
                continue;
            const std::string_view bytes = *bundle->Read(entry.name);
            SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
            SDL_Surface* surface = IMG_Load_RW(memory, 1);
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
            SDL_FreeSurface(surface);
            SDL_DestroyTexture(texture);
        }
    }
}
BENCHMARK(RawDecode)->Name("ThemeBundle/RawDecode")->Unit(benchmark::kMillisecond);

// The background of the largest bundle with its clip playing, on the software renderer.
void ClipEngine(benchmark::State& state)
{
    const auto [file, id] = LargestBundle();
    auto bundle = file.empty() ? nullptr : GameModules::AssetBundle::LoadFromFile(file);
    if (!bundle)
    {
        state.SkipWithError("no generated bundle: build the project first");
        return;
    }
    StartEngine(SdlRenderBackend::CreateOffscreen(kWidth, kHeight));
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* built = bundle->Instantiate(std::to_string(id), canvas);
    auto* video = built->GetComponentInChildren<VideoPlayer>(true);
    if (video == nullptr)
    {
        state.SkipWithError("the largest bundle has no clip");
        return;
    }
    video->SetLooping(true);
    video->Play();
    for (int i = 0; i < 3; ++i)
        Application::Tick(1.0f / 60.0f);
    for (auto _ : state)
    {
        Renderer::Invalidate();
        Application::Tick(1.0f / 60.0f);
    }
    state.counters["frames"] = double(video->FrameCount());
    Application::Reset();
}
BENCHMARK(ClipEngine)->Name("ThemeClip/Engine")->Unit(benchmark::kMillisecond);

// The same frame replayed with plain SDL calls (BenchFrames::RawSdlFrame: each stretched picture
// resampled once to its drawn size, opaque ones copied without blending).
void ClipRawSdl(benchmark::State& state)
{
    const auto [file, id] = LargestBundle();
    auto bundle = file.empty() ? nullptr : GameModules::AssetBundle::LoadFromFile(file);
    if (!bundle)
    {
        state.SkipWithError("no generated bundle: build the project first");
        return;
    }
    auto offscreen = SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
    SdlRenderBackend* backend = offscreen.get();
    StartEngine(std::move(offscreen));
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    bundle->Instantiate(std::to_string(id), canvas);
    for (int i = 0; i < 3; ++i)
        Application::Tick(1.0f / 60.0f);
    Renderer::Invalidate();
    Application::Tick(1.0f / 60.0f);
    {
        BenchFrames::RawSdlFrame raw(*backend, Renderer::FrameList().Commands());
        for (auto _ : state)
            raw.Draw();
    }
    Application::Reset();
}
BENCHMARK(ClipRawSdl)->Name("ThemeClip/RawSdl")->Unit(benchmark::kMillisecond);
} // namespace

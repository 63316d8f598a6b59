/*
 * Brings the engine up and down around SDL and ties it to the frame loop through two hooks. Start
 * picks an audio driver, starts SDL and its helper libraries, gives Renderer a backend, then
 * registers the component types and the hooks. In a frame, PumpInput turns SDL events into
 * application, input and UI events, and RenderFrame draws. They share one BootState, which Start
 * fills and Shutdown puts back to its defaults. Shutdown works from the top down: what uses a
 * library ends before that library does.
 */
#include "Engine/EngineBootstrap.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/CoreComponents.h"
#include "Engine/Debug.h"
#include "Engine/Gui/GuiLayer.h"
#include "Engine/Render/FontLibrary.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SdlRenderBackend.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Input.h"
#include "Engine/UI/UIComponents.h"
#include "Engine/UI/WidgetComponents.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine
{
namespace
{
struct BootState
{
    bool started = false;
    bool audio = false;
    bool video = false;
    bool processExit = false;
    // Borrowed: Renderer owns the backend once Start has handed it over. Null when drawing goes
    // offscreen or nowhere.
    SdlRenderBackend* window = nullptr;
    std::vector<int> hooks;
};

BootState& State()
{
    static BootState state;
    return state;
}

void SyncScreenSize()
{
    IRenderBackend& backend = Renderer::Backend();
    Vector2 size{float(backend.Width()), float(backend.Height())};
    // A size of zero is never passed on, and an unchanged one is not announced again.
    if (size.x > 0 && size.y > 0 && !(Application::ScreenSize() == size))
        Application::SetScreenSize(size);
}

void HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        SyncScreenSize();
        Renderer::Invalidate();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
        // The window system may have dropped what the window showed.
        Renderer::Invalidate();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Application::NotifyFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Application::NotifyFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        Application::NotifyPause(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        // SDL also reports a restore when a maximized window goes back to normal, so only a pause
        // in force is lifted.
        if (Application::IsPaused())
            Application::NotifyPause(false);
        break;
    default:
        break;
    }
}
} // namespace

// A sound server or a playback device SDL could open. Without one SDL's probing of each driver
// prints a page of ALSA complaints before it gives up.
bool HasSoundOutput()
{
    if (std::getenv("PULSE_SERVER"))
        return true;
    std::error_code ec;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(std::filesystem::path(runtime) / socket, ec))
                return true;
    // A missing /dev/snd is no failure here: given the error code, the iterator starts at its end
    // and the loop is skipped.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec))
    {
        const std::string name = entry.path().filename().string();
        // ALSA names a playback device like pcmC0D0p and a capture device like pcmC0D0c. The
        // prefix test comes first, so back() never sees an empty name.
        if (name.rfind("pcmC", 0) == 0 && name.back() == 'p')
            return true;
    }
    return false;
}

void RegisterBuiltinComponents()
{
    RegisterCoreComponents();
    RegisterUiComponents();
    RegisterWidgetComponents();
}

bool EngineBootstrap::Start(const EngineConfig& config)
{
    // A second Start is a restart: the running engine is taken down first.
    if (State().started)
        Shutdown();
    BootState& state = State();

    // Headless runs must never wait on a sound card or a display; a machine with no sound output
    // plays silently through the dummy driver. A driver the user names is left alone.
    if (config.headless)
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    else if (config.audio && !std::getenv("SDL_AUDIODRIVER") && !HasSoundOutput())
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Debug::Log("[Audio] no sound device: the game plays silently");
    }
    for (const std::string& atlas : config.prefetchAtlases)
        SpriteAtlas::Prefetch(atlas);
    Uint32 systems = SDL_INIT_EVENTS | (config.headless ? 0 : SDL_INIT_VIDEO);
    if (SDL_Init(systems) != 0)
    {
        Debug::LogError(std::string("SDL could not start: ") + SDL_GetError());
        if (!config.headless || SDL_Init(SDL_INIT_EVENTS) != 0)
            return false;
    }
    state.video = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    // The audio subsystem is started apart from SDL_Init, so a failing sound driver costs only the
    // sound, not the start.
    state.audio = config.audio && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (config.audio && !state.audio)
        Debug::LogWarning(std::string("Audio is off: ") + SDL_GetError());
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Debug::LogError(std::string("SDL_image has no PNG support: ") + IMG_GetError());
    if (!TTF_WasInit() && TTF_Init() != 0)
        Debug::LogError(std::string("SDL_ttf could not start: ") + TTF_GetError());

    std::unique_ptr<IRenderBackend> backend;
    state.window = nullptr;
    if (state.video)
    {
        SdlRenderBackend::WindowOptions options;
        options.title = config.title;
        options.width = config.width;
        options.height = config.height;
        // The frame loop paces the frames.
        options.vsync = false;
        // SDL draws the few hundred quads of a portrait UI in software faster than a software GL,
        // and GL's start-up costs the first frame ~100 ms: GL only when asked for by name.
        const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        // No hint, an empty one or "software" in any letter case sets the flag; any other name,
        // such as "opengl", clears it.
        options.software = !driver || !*driver || SDL_strcasecmp(driver, "software") == 0;
        auto windowed = SdlRenderBackend::CreateWindowed(options);
        // Taken before the move below empties the pointer; null when the window could not be made.
        state.window = windowed.get();
        backend = std::move(windowed);
        if (!backend)
            Debug::LogWarning("No window: drawing offscreen instead");
    }
    // A windowed run that got no window and a headless run with offscreenPictures draw offscreen;
    // a headless run without pictures gets the null backend. When the offscreen one fails, nothing
    // else is tried.
    if (!backend && (config.offscreenPictures || !config.headless))
        backend = SdlRenderBackend::CreateOffscreen(config.width, config.height);
    if (!backend && config.headless && !config.offscreenPictures)
        backend = std::make_unique<NullRenderBackend>(config.width, config.height);
    if (!backend)
    {
        Debug::LogError("No render backend could be made");
        return false;
    }
    Renderer::SetBackend(std::move(backend));
    // Reads the size from Renderer::Backend(), so the backend must be set first.
    SyncScreenSize();
    if (state.window)
        SDL_StartTextInput();

    RegisterBuiltinComponents();
    state.hooks.push_back(Application::AddFrameHook(EFramePhase::EarlyUpdate, [] { PumpInput(); }));
    state.hooks.push_back(Application::AddFrameHook(EFramePhase::Render, [] { RenderFrame(); }));
    state.started = true;
    return true;
}

void EngineBootstrap::Shutdown()
{
    // The GUI holds textures made with the backend's SDL renderer, so it ends before
    // Renderer::Shutdown.
    GuiLayer::Shutdown();
    BootState& state = State();
    for (int id : state.hooks)
        Application::RemoveFrameHook(id);
    state.hooks.clear();
    // Objects go while the renderer, SDL and the engine's own registries still stand.
    Application::Reset();
    EventSystem::Reset();
    Input::Reset();
    Renderer::Shutdown();
    FontLibrary::Shutdown();
    if (TTF_WasInit())
        TTF_Quit();
    IMG_Quit();
    // Before a process exit only video and events are ended, which leaves the audio subsystem
    // running; otherwise SDL_Quit ends them all.
    if (state.processExit)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    else
        SDL_Quit();
    // Clears started, the window pointer and processExit together, so a later Shutdown ends SDL in
    // full unless PrepareForProcessExit is called again.
    state = BootState();
}

void EngineBootstrap::PrepareForProcessExit()
{
    // Must be set before Shutdown, which reads the flag and then clears it.
    State().processExit = true;
    AudioSystem::Instance().LeaveDeviceOpenAtShutdown();
}

bool EngineBootstrap::IsStarted()
{
    return State().started;
}

bool EngineBootstrap::AudioAvailable()
{
    return State().audio;
}

bool EngineBootstrap::HasWindow()
{
    return State().window != nullptr;
}

void EngineBootstrap::PumpInput()
{
    Input::BeginFrame();
    BootState& state = State();
    if (state.video)
    {
        // Converts window units to backend pixels: a backend 1080 wide in a window 540 wide gives
        // 2. A window width of zero keeps 1, which avoids the division.
        float pixelScale = 1.0f;
        if (state.window && state.window->Window())
        {
            int windowWidth = 0, windowHeight = 0;
            SDL_GetWindowSize(state.window->Window(), &windowWidth, &windowHeight);
            if (windowWidth > 0)
                pixelScale = float(state.window->Width()) / float(windowWidth);
        }
        float screenHeight = Application::ScreenSize().y;
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
            // What a developer window takes never reaches the game.
            if (GuiLayer::HandleSdlEvent(event))
                continue;
            switch (event.type)
            {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event.window);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                Application::NotifyPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Application::NotifyPause(false);
                break;
            default:
                Input::HandleSdlEvent(event, screenHeight, pixelScale);
                break;
            }
        }
    }
    // Runs without video as well, so injected input reaches the UI in headless runs.
    EventSystem::Process();
}

void EngineBootstrap::RenderFrame()
{
    // The list must be filled before EndFrame, which draws and presents it.
    Canvas::BuildDrawList(Renderer::FrameList());
    Renderer::EndFrame();
}
} // namespace Engine

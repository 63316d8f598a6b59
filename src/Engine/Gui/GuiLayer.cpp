/*
 * Runs Dear ImGui on top of the game's renderer, for windows that other code registers as pairs of
 * callbacks. RenderPass does the work of a frame: it checks that a window is open, starts ImGui on
 * the current backend if needed, bakes fonts, feeds input and calls the draw functions. SDL events
 * come in through HandleSdlEvent, made-up pointer input through InjectPointer. Everything shares
 * one GuiState without a lock, in which a non-null context means that ImGui is started.
 */
#include "Engine/Gui/GuiLayer.h"

#include "Engine/Core/Application.h"
#include "Engine/Debug.h"
#include "Engine/Render/FontLibrary.h"
#include "Engine/Render/SdlRenderBackend.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <set>
#include <utility>
#include <vector>

namespace Engine
{
namespace
{
constexpr float kFontPixels = 26.0f;

struct Window
{
    int id = 0;
    GuiLayer::DrawFunction draw;
    GuiLayer::OpenQuery isOpen;
};

struct GuiState
{
    std::vector<Window> windows;
    int nextId = 0;
    ImGuiContext* context = nullptr;
    // The renderer ImGui was started on; RenderPass compares it with the current one to notice a
    // change. Null for a backend that is not SDL.
    SDL_Renderer* renderer = nullptr;
    // Two flags, because a backend can have a renderer to draw with but no window to take events
    // from.
    bool platformBackend = false;
    bool rendererBackend = false;
    // Code points beyond the default Latin ranges that the fonts must hold.
    std::set<ImWchar> glyphs;
    bool fontsStale = true;
    // ImGui keeps only a pointer to this array until the atlas is built, so it must outlive that
    // build.
    ImVector<ImWchar> ranges;
    int framesBuilt = 0;
    bool injected = false;
    float pointerX = 0.0f;
    float pointerY = 0.0f;
    bool pointerDown = false;
};

GuiState& State()
{
    // Never destroyed: windows registered by other static objects go away during exit.
    static GuiState* state = new GuiState();
    return *state;
}

bool IsOpen(const Window& window)
{
    // A query that throws counts as closed, and so does a missing one.
    try
    {
        return window.isOpen && window.isOpen();
    }
    catch (const std::exception& e)
    {
        Debug::LogException(std::string("[Gui] a window's open query threw: ") + e.what());
        return false;
    }
}

// DejaVu for Latin and symbols, the CJK face merged in for the glyphs the windows show.
void BuildFonts(GuiState& state)
{
    ImGuiIO& io = ImGui::GetIO();
    // ImGui locks the atlas between NewFrame and Render, so fonts may be rebuilt only outside that
    // span, as RenderPass does.
    io.Fonts->Clear();
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    for (ImWchar c : state.glyphs)
        builder.AddChar(c);
    state.ranges.clear();
    builder.BuildRanges(&state.ranges);
    ImFontConfig latin;
    latin.OversampleH = 1;
    const std::string regular = FontLibrary::FilePath(EFontFace::Regular);
    const std::string cjk = FontLibrary::FilePath(EFontFace::Cjk);
    // If the file cannot be loaded, ImGui's built-in font steps in, since the merge below needs a
    // font to merge into.
    if (!io.Fonts->AddFontFromFileTTF(regular.c_str(), kFontPixels, &latin,
                                      io.Fonts->GetGlyphRangesDefault()))
        io.Fonts->AddFontDefault();
    if (!state.glyphs.empty())
    {
        ImFontConfig merge;
        merge.MergeMode = true;
        merge.OversampleH = 1;
        // The ranges hold the Latin set too, but a merged face does not replace glyphs already
        // present: it fills only the gaps.
        io.Fonts->AddFontFromFileTTF(cjk.c_str(), kFontPixels, &merge, state.ranges.Data);
    }
    io.Fonts->Build();
    if (state.rendererBackend)
    {
        ImGui_ImplSDLRenderer_DestroyFontsTexture();
        ImGui_ImplSDLRenderer_CreateFontsTexture();
    }
    state.fontsStale = false;
}

bool Start(GuiState& state, IRenderBackend& backend)
{
    if (state.context)
        return true;
    state.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the GUI is written to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(1.6f);
    if (auto* sdl = dynamic_cast<SdlRenderBackend*>(&backend))
    {
        state.renderer = sdl->Renderer();
        if (sdl->Window())
            state.platformBackend = ImGui_ImplSDL2_InitForSDLRenderer(sdl->Window());
        if (state.renderer)
            state.rendererBackend = ImGui_ImplSDLRenderer_Init(state.renderer);
    }
    return true;
}

void FeedInput(GuiState& state, const IRenderBackend& backend, float deltaSeconds)
{
    ImGuiIO& io = ImGui::GetIO();
    if (state.platformBackend)
    {
        ImGui_ImplSDL2_NewFrame();
        // Under Xvfb the backend's own reading of the pointer goes stale: read it anew each frame.
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        io.MousePos = ImVec2(static_cast<float>(x), static_cast<float>(y));
    }
    else
    {
        io.DisplaySize = ImVec2(static_cast<float>(backend.Width()), static_cast<float>(backend.Height()));
    }
    // ImGui needs a positive time step, so zero or less becomes 1/60 of a second.
    io.DeltaTime = deltaSeconds > 0.0f ? deltaSeconds : 1.0f / 60.0f;
    // Comes last so that an injected pointer overrides the real one, which it does in each frame
    // until Shutdown.
    if (state.injected)
    {
        io.MousePos = ImVec2(state.pointerX, state.pointerY);
        io.MouseDown[0] = state.pointerDown;
    }
}
} // namespace

int GuiLayer::AddWindow(DrawFunction draw, OpenQuery isOpen)
{
    GuiState& state = State();
    state.windows.push_back({++state.nextId, std::move(draw), std::move(isOpen)});
    return state.nextId;
}

void GuiLayer::RemoveWindow(int id)
{
    std::erase_if(State().windows, [id](const Window& window) { return window.id == id; });
}

bool GuiLayer::AnyOpen()
{
    const auto& windows = State().windows;
    return std::any_of(windows.begin(), windows.end(), IsOpen);
}

void GuiLayer::AddGlyphs(const std::string& utf8)
{
    GuiState& state = State();
    const char* text = utf8.c_str();
    const char* end = text + utf8.size();
    while (text < end)
    {
        unsigned int c = 0;
        const int length = ImTextCharFromUtf8(&c, text, end);
        if (length <= 0)
            break;
        text += length;
        // Below 0x2000 is left to the default Latin ranges and above 0xFFFF is skipped: é (0xE9)
        // is passed over, 中 (0x4E2D) is taken. Only a glyph not seen before marks the fonts stale,
        // so repeating the same text causes no rebuild.
        if (c >= 0x2000 && c <= 0xFFFF && state.glyphs.insert(static_cast<ImWchar>(c)).second)
            state.fontsStale = true;
    }
}

bool GuiLayer::HandleSdlEvent(const SDL_Event& event)
{
    GuiState& state = State();
    if (!state.context || !state.platformBackend || !AnyOpen())
        return false;
    // ImGui sees every event that gets this far, even one the game gets afterwards. The capture
    // flags below date from the last NewFrame.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        return io.WantCaptureKeyboard;
    default:
        return false;
    }
}

void GuiLayer::InjectPointer(float x, float y, bool down)
{
    GuiState& state = State();
    state.injected = true;
    state.pointerX = x;
    state.pointerY = y;
    state.pointerDown = down;
}

void GuiLayer::RenderPass(IRenderBackend& backend, float deltaSeconds)
{
    GuiState& state = State();
    if (!AnyOpen())
        return;
    // A new backend (the engine restarted, a window made) needs the GUI started on it anew.
    auto* sdl = dynamic_cast<SdlRenderBackend*>(&backend);
    if (state.context && (sdl ? sdl->Renderer() : nullptr) != state.renderer)
        Shutdown();
    Start(state, backend);
    if (state.fontsStale)
        BuildFonts(state);
    FeedInput(state, backend, deltaSeconds);
    if (state.rendererBackend)
        ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    // Drawn from a copy, so a draw function may add or remove windows; one added now first shows
    // in the next frame.
    const auto windows = state.windows;
    for (const Window& window : windows)
    {
        // Asked again because an earlier draw may have closed it.
        if (!IsOpen(window))
            continue;
        try
        {
            window.draw();
        }
        catch (const std::exception& e)
        {
            Debug::LogException(std::string("[Gui] a window's draw threw: ") + e.what());
        }
    }
    ImGui::Render();
    ++state.framesBuilt;
    if (state.rendererBackend)
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    // Glyphs met while drawing are baked for the next frame.
    if (state.fontsStale)
        BuildFonts(state);
}

int GuiLayer::FramesBuilt()
{
    return State().framesBuilt;
}

void GuiLayer::Shutdown()
{
    GuiState& state = State();
    if (!state.context)
        return;
    // Both backends go before the context they are attached to. The font atlas goes with the
    // context, hence the stale mark below; the glyph set and the id counter stay for the next
    // start.
    if (state.rendererBackend)
        ImGui_ImplSDLRenderer_Shutdown();
    if (state.platformBackend)
        ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(state.context);
    state.context = nullptr;
    state.renderer = nullptr;
    state.platformBackend = false;
    state.rendererBackend = false;
    state.fontsStale = true;
    state.injected = false;
}
} // namespace Engine

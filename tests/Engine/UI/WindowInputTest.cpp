// A real window under X (Xvfb in CI): a click sent by xdotool reaches a button through SDL.
#include "Engine/Core/Application.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/EngineBootstrap.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SdlRenderBackend.h"
#include "Engine/UI/Button.h"
#include "Support/XPointerLock.h"

#include <SDL2/SDL.h>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <thread>

// Last: it brings in X11's headers, whose macros (None, Bool) clash with GoogleTest's names.
// clang-format off
#include <SDL2/SDL_syswm.h>
// clang-format on

namespace
{
using namespace Engine;

bool HaveXdotool()
{
    return std::system("command -v xdotool >/dev/null 2>&1") == 0;
}

TEST(WindowInput, AClickOnTheWindowPressesTheButtonUnderIt)
{
    if (!std::getenv("DISPLAY") || !HaveXdotool())
        GTEST_SKIP() << "needs an X display and xdotool";
    TestSupport::XPointerLock pointer;
    Application::Reset();
    EngineConfig config;
    config.width = 270;
    config.height = 480;
    config.audio = false;
    ASSERT_TRUE(EngineBootstrap::Start(config));
    if (!EngineBootstrap::HasWindow())
    {
        EngineBootstrap::Shutdown();
        GTEST_SKIP() << "no window could be opened";
    }
    GameObject* root = ObjectTemplate::FromText(R"({"components": [{"type": "Canvas"}], "children": [
        {"name": "Left", "rect": {"pos": [-270, 0], "size": [500, 400]}, "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Right", "rect": {"pos": [270, 0], "size": [500, 400]}, "components": [{"type": "Image"}, {"type": "Button"}]}]})",
                                                "test/Window")
                           ->Instantiate();
    int left = 0, right = 0;
    root->Find("Left")->GetComponent<Button>()->OnClick().AddListener([&] { ++left; });
    root->Find("Right")->GetComponent<Button>()->OnClick().AddListener([&] { ++right; });

    auto& backend = static_cast<SdlRenderBackend&>(Renderer::Backend());
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(backend.Window(), &info));
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
    // The right button's centre: three quarters across, half way down the window.
    std::string command = "xdotool mousemove --window " + std::to_string(info.info.x11.window) +
                          " 202 240 sleep 0.2 click 1 >/dev/null 2>&1 &";
    for (int i = 0; i < 5; ++i)
        Application::Tick(1.0f / 60.0f);
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Bounded wait for the X server to deliver the click.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (right == 0 && std::chrono::steady_clock::now() < deadline)
    {
        Application::Tick(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EngineBootstrap::Shutdown();
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
}
} // namespace

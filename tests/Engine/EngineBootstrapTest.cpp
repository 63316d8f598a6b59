/*
 * Starts the whole engine without a window, once with an offscreen renderer and once with the null
 * renderer, and drives it by single ticks. The first test follows a tap and a screenshot through
 * one frame and examines the saved pixels; the second checks that a shutdown leaves the engine
 * able to start again. Engine state is global, so the fixture resets it before and shuts it down
 * after each test.
 */
#include "Engine/EngineBootstrap.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Input.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <SDL2/SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{
using namespace Engine;

class EngineBootstrapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Debug::SetEchoToStderr(false);
        Application::Reset();
        Time::SetManualRealtime(true);
    }
    void TearDown() override
    {
        // Runs even when a failed ASSERT leaves the test early, so a started engine does not leak
        // into the next test.
        EngineBootstrap::Shutdown();
        Time::SetManualRealtime(false);
        Debug::SetEchoToStderr(true);
    }

    EngineTest::TempDir dir;
    // Constructed before SetUp, so it also catches what Start logs.
    EngineTest::LogCapture log;
};

TEST_F(EngineBootstrapTest, HeadlessWithPicturesDrawsOffscreenAndTakesScreenshots)
{
    EngineConfig config;
    config.headless = true;
    config.offscreenPictures = true;
    config.width = 270;
    config.height = 480;
    ASSERT_TRUE(EngineBootstrap::Start(config));
    EXPECT_FALSE(EngineBootstrap::HasWindow());
    EXPECT_STREQ(Renderer::Backend().Name(), "sdl-offscreen");
    EXPECT_EQ(Application::ScreenSize(), (Vector2{270, 480}));

    // Components are registered, input is read and the canvases drawn every frame.
    GameObject* root = ObjectTemplate::FromText(R"({"components": [{"type": "Canvas"}], "children": [
        {"name": "Ok", "rect": {"size": [400, 200]}, "components": [{"type": "Image", "color": "#FF0000"},
                                                                     {"type": "Button"}]}]})",
                                                "test/Boot")
                           ->Instantiate();
    int clicks = 0;
    root->Find("Ok")->GetComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    // Tap and screenshot are both requested before the tick, since one frame has to handle them
    // both.
    Input::InjectTap(EventSystem::ScreenPointOf(root->Find("Ok")));
    std::string shot = (dir / "boot.png").string();
    Renderer::RequestScreenshot(shot);
    Application::Tick(1.0f / 60.0f);
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(Renderer::LastScreenshotSucceeded());

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    // Converting to a fixed 32-bit layout lets the pixels be read as whole integers; pitch counts
    // bytes, hence the division by 4 below.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    // The 400 x 200 button at half scale around the centre (tinted by its state); black around it.
    auto pixel = [&](int x, int y)
    { return static_cast<uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x]; };
    // Bits 16 to 23 hold red. The button covers x 35 to 235, so (135, 240) is its middle and (30,
    // 240) lies just left of it.
    EXPECT_GE(pixel(135, 240) >> 16 & 0xff, 0xc0u);
    EXPECT_EQ(pixel(135, 240) & 0xffff, 0u);
    EXPECT_EQ(pixel(30, 240), 0xff000000u);
    EXPECT_EQ(pixel(10, 10), 0xff000000u);
    SDL_FreeSurface(picture);
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(EngineBootstrapTest, HeadlessWithoutPicturesUsesTheNullRendererAndRestarts)
{
    EngineConfig config;
    config.headless = true;
    ASSERT_TRUE(EngineBootstrap::Start(config));
    EXPECT_STREQ(Renderer::Backend().Name(), "null");
    EXPECT_TRUE(EngineBootstrap::IsStarted());
    Application::Tick(1.0f / 60.0f);
    int64_t drawn = Renderer::FramesDrawn();
    EngineBootstrap::Shutdown();
    EXPECT_FALSE(EngineBootstrap::IsStarted());
    // A second start after a shutdown works the same.
    ASSERT_TRUE(EngineBootstrap::Start(config));
    Application::Tick(1.0f / 60.0f);
    // The frame count carries on across the restart, so one more tick adds exactly one.
    EXPECT_EQ(Renderer::FramesDrawn(), drawn + 1);
}
} // namespace

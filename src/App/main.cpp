// quorvelantix: the game executable. A portrait window (or, with --headless, no window) running
// the frame loop over scene 0 of the packaged assets.
#include "Engine/Core/Application.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Debug.h"
#include "Engine/EngineBootstrap.h"
#include "Engine/LaunchOptions.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Storage/PersistentData.h"

#include <cstdio>
#include <string>

namespace
{
constexpr int kFrameRate = 60;
}

int main(int argc, char** argv)
{
    std::string error;
    auto options = Engine::LaunchOptions::Parse(argc, argv, &error);
    if (!options)
    {
        std::fprintf(stderr, "%s\n%s\n", error.c_str(), Engine::LaunchOptions::Usage());
        return 2;
    }
    Engine::LaunchOptions::SetCurrent(*options);
    if (!options->dataDir.empty())
        Engine::PersistentData::SetOverride(options->dataDir);

    Engine::EngineConfig config;
    config.headless = options->headless;
    config.offscreenPictures = !options->screenshot.empty();
    if (!Engine::EngineBootstrap::Start(config))
        return 1;

    // The picture of the last frame: the frame limit's, or the one in which the game quits.
    int framesSeen = 0;
    bool screenshotAsked = false;
    if (!options->screenshot.empty())
        Engine::Application::AddFrameHook(
            Engine::EFramePhase::PreRender,
            [&]
            {
                ++framesSeen;
                bool last = options->frames > 0 && framesSeen >= options->frames;
                if (!screenshotAsked && (last || Engine::Application::IsQuitting()))
                {
                    Engine::Renderer::RequestScreenshot(options->screenshot);
                    screenshotAsked = true;
                }
            });
    Engine::Application::SetTargetFrameRate(kFrameRate);
    Engine::SceneManager::SetBuildScenes({"Scenes/Splash.json"});
    Engine::SceneManager::LoadScene(0);

    Engine::RunOptions run;
    run.maxFrames = options->frames;
    if (options->headless)
    {
        run.fixedDeltaTime = 1.0f / kFrameRate;
        run.throttle = false;
    }
    Engine::Application::Run(run);

    bool written = !screenshotAsked || Engine::Renderer::LastScreenshotSucceeded();
    if (screenshotAsked && !written)
        Engine::Debug::LogError("The screenshot " + options->screenshot + " was not written");
    Engine::EngineBootstrap::Shutdown();
    return written ? 0 : 1;
}

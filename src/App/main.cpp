// quorvelantix: the game executable. A portrait window (or, with --headless, no window) running
// the frame loop over what GameBoot started.
#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Debug.h"
#include "Engine/EngineBootstrap.h"
#include "Engine/LaunchOptions.h"
#include "Engine/Render/Renderer.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    std::string error;
    auto options = Engine::LaunchOptions::Parse(argc, argv, &error);
    if (!options)
    {
        std::fprintf(stderr, "%s\n%s\n", error.c_str(), Engine::LaunchOptions::Usage());
        return 2;
    }
    if (options->help)
    {
        std::printf("%s\n", Engine::LaunchOptions::Usage());
        return 0;
    }
    Engine::LaunchOptions::SetCurrent(*options);
    if (!App::GameBoot::Start(*options))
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

    Engine::RunOptions run;
    run.maxFrames = options->frames;
    if (options->headless)
    {
        run.fixedDeltaTime = 1.0f / App::GameBoot::kFrameRate;
        run.throttle = false;
    }
    Engine::Application::Run(run);

    bool written = !screenshotAsked || Engine::Renderer::LastScreenshotSucceeded();
    if (screenshotAsked && !written)
        Engine::Debug::LogError("The screenshot " + options->screenshot + " was not written");
    // Nothing follows but the process end, which releases the audio device by itself.
    Engine::EngineBootstrap::PrepareForProcessExit();
    App::GameBoot::Shutdown();
    return written ? 0 : 1;
}

#pragma once

#include "App/DeveloperMode.h"
#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/LaunchOptions.h"
#include "Platform/CloudStore/CloudAuthSession.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"
#include "VornFramework/Launch/GameLaunchProgress.h"
#include "devserver/ContentServer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace AppTest
{
// The game booted in this process, headless and in developer mode, against a local content server
// and backend on a fresh folder: content in dir/content, the documents and the backend's state
// beside it, the game's data in dir/data.
class LocalServerGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        Engine::Time::SetManualRealtime(true);
        // The cloud session is the process's: a new player starts signed out.
        Platform::CloudAuthSession::SetSignedInUser(std::nullopt);
        std::filesystem::create_directories(Content() / "level");
        std::ofstream(Content() / "remote_config.json") << "{}";
        server = std::make_unique<Devserver::ContentServer>(
            Devserver::ContentServer::Options{Content(), dir.Path() / "documents.json"});
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override
    {
        App::GameBoot::Shutdown();
        Engine::LaunchOptions::SetCurrent({});
        server.reset();
        Platform::CloudAuthSession::SetSignedInUser(std::nullopt);
        Engine::Time::SetManualRealtime(false);
    }

    std::filesystem::path Content() const { return dir.Path() / "content"; }
    std::filesystem::path Data() const { return dir.Path() / "data"; }

    // One run of the game; the next Boot after App::GameBoot::Shutdown() is the player's next run.
    void Boot()
    {
        Engine::LaunchOptions options;
        options.headless = true;
        options.dataDir = Data().string();
        options.contentHost = server->RootUrl();
        if (pictures)
            options.screenshot = "unused.png";
        StoreDeveloperMode(options.dataDir);
        Engine::LaunchOptions::SetCurrent(options);
        steps = 0;
        VornFramework::GameLaunchProgress::AddLaunchProgressListener(
            [this](VornFramework::EGameLaunchProgress) { ++steps; });
        ASSERT_TRUE(App::GameBoot::Start(options));
    }
    // Frames of game time until done(), or false after ten seconds of wall clock (the answers of
    // the loopback server come from its threads).
    static bool RunUntil(const std::function<bool()>& done)
    {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > until)
                return false;
            Engine::Application::Tick(1.0f / 60);
            std::this_thread::yield();
        }
        return true;
    }

    EngineTest::TempDir dir;
    EngineTest::LogCapture log;
    std::unique_ptr<Devserver::ContentServer> server;
    int steps = 0;
    // Frames drawn offscreen, for screenshots (the options' screenshot, as --screenshot asks).
    bool pictures = false;
};
} // namespace AppTest

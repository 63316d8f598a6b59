// The launch against the local content server and backend: a new player is given a user id and
// tokens, signs in to the cloud and the device record reaches the backend; the next run keeps the
// user id. A backend that answers 500 holds the sign-in but not the launch.
#include "App/DeveloperMode.h"
#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "GameData/StorageConfig/MainLevelHooks.h"
#include "GameServices/VornSDKService.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "VornFramework/Launch/GameLaunchProgress.h"
#include "VornSDK/VornSDK.h"
#include "devserver/ContentServer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace
{
using Vorn::ZEBConfig;

class LaunchSignInTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        Engine::Time::SetManualRealtime(true);
        std::filesystem::create_directories(dir.Path() / "content" / "level");
        std::ofstream(dir.Path() / "content" / "remote_config.json") << "{}";
        server = std::make_unique<Devserver::ContentServer>(
            Devserver::ContentServer::Options{dir.Path() / "content", dir.Path() / "documents.json"});
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override
    {
        App::GameBoot::Shutdown();
        Engine::LaunchOptions::SetCurrent({});
        server.reset();
        Engine::Time::SetManualRealtime(false);
    }

    void Boot()
    {
        Engine::LaunchOptions options;
        options.headless = true;
        options.dataDir = (dir.Path() / "data").string();
        options.contentHost = server->RootUrl();
        AppTest::StoreDeveloperMode(options.dataDir);
        Engine::LaunchOptions::SetCurrent(options);
        steps = 0;
        VornFramework::GameLaunchProgress::AddLaunchProgressListener(
            [this](VornFramework::EGameLaunchProgress) { ++steps; });
        ASSERT_TRUE(App::GameBoot::Start(options));
    }
    // Frames of game time until done() or ten seconds of wall clock (loopback answers).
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
};

TEST_F(LaunchSignInTest, ANewPlayerIsSignedInAndTheNextRunKeepsTheUser)
{
    Boot();
    ASSERT_TRUE(RunUntil([&] { return Vorn::VornSDK::FirebaseUser().has_value(); }));
    const std::string uid = ZEBConfig::ZEB_UID();
    EXPECT_FALSE(uid.empty());
    EXPECT_FALSE(ZEBConfig::ZEB_AUTH_TOKEN().empty());
    EXPECT_FALSE(ZEBConfig::FIREBASE_AUTH_TOKEN().empty());
    // The first level end past level 1 asks for notifications; the push token it brings sends
    // the device record.
    VornFramework::VornSDKService::CheckNotificationOnLevelEnd(2);
    EXPECT_TRUE(RunUntil([&] { return server->CountRequests("/device/api/v1/devices") > 0; }));
    EXPECT_TRUE(RunUntil([&] { return steps == 10; }));
    // Neither the device id (the sign-in secret) nor a token reaches the log.
    for (const std::string& secret :
         {ZEBConfig::ZEB_DEVICE_ID(), ZEBConfig::ZEB_AUTH_TOKEN(), ZEBConfig::FIREBASE_AUTH_TOKEN()})
        EXPECT_EQ(log.CountContaining(secret), 0u);

    App::GameBoot::Shutdown();
    Boot();
    ASSERT_TRUE(RunUntil([&] { return Vorn::VornSDK::FirebaseUser().has_value(); }));
    EXPECT_EQ(ZEBConfig::ZEB_UID(), uid);
    EXPECT_EQ(server->CountRequests("/auth/api/v1/tokens/provider/secret"), 1u);
}

TEST_F(LaunchSignInTest, ABackendThatAnswers500HoldsTheSignInButNotTheLaunch)
{
    Devserver::Fault fault;
    fault.path = "/auth/api/v1/tokens/provider/secret";
    fault.status = 500;
    server->AddFault(fault);
    Boot();
    EXPECT_TRUE(RunUntil([&] { return steps == 10; }));
    EXPECT_TRUE(ZEBConfig::ZEB_UID().empty());
    EXPECT_FALSE(Vorn::VornSDK::FirebaseUser().has_value());
}
} // namespace

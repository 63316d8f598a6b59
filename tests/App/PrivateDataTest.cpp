// The game booted in-process in developer mode with a player who has every id and token, the
// ids reported as the launch reports them: afterwards no file it wrote, but the stores that must
// hold them, and no log line carries one, and the data folder is the owner's only.
#include "App/DeveloperMode.h"
#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PersistentData.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Log/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Vorn::ZEBConfig;

// The stores whose job is to keep the ids.
const std::set<std::string> kIdStores = {
    "preferences.db",        "preferences.db-wal",    "preferences.db-shm", "device_identity.json",
    "attribution_device_id", "cloud_installation_id", "cloud_push_token"};

unsigned Mode(const fs::path& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

class PrivateDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        Engine::Time::SetManualRealtime(true);
        _savedLevel = Vorn::Log::GetLogLevel();
        _savedFolder = Vorn::Log::GetLogFolder();
    }
    void TearDown() override
    {
        App::GameBoot::Shutdown();
        Vorn::Log::SetLogLevel(_savedLevel);
        Vorn::Log::SetLogFolder(_savedFolder);
        Engine::PreferenceStore::CloseDefault();
        ZEBConfig::ClearMemory();
        Engine::Time::SetManualRealtime(false);
        Engine::Debug::SetEchoToStderr(true);
    }

    // A data folder given with --data-dir that others may read, holding a report file to match.
    void MakeOpenDataFolder()
    {
        fs::create_directories(data / "analytics");
        fs::permissions(data, fs::perms(0755));
        fs::permissions(data / "analytics", fs::perms(0755));
        std::ofstream(data / "analytics" / "cloud_analytics.jsonl") << "";
        fs::permissions(data / "analytics" / "cloud_analytics.jsonl", fs::perms(0644));
    }

    // Developer mode and a returning player with every id and token, stored where the SDK keeps them.
    void SeedPlayer()
    {
        ZEBConfig::ClearMemory();
        AppTest::StoreDeveloperMode(data.string());
        ZEBConfig::SetSavedDeviceId("dev-5b7c0e4e-1d2a-4c4f-9a77-0f3e2d1c0b9a");
        ZEBConfig::SetZEB_UID("uid-81726354-aabb");
        ZEBConfig::SetZEB_AUTH_TOKEN("auth-token-6f1e2d3c4b5a69788796");
        ZEBConfig::SetFIREBASE_AUTH_TOKEN("cloud-token-0a1b2c3d4e5f60718293");
        ZEBConfig::SetFIREBASE_PUSH_TOKEN("push-token-99887766554433221100");
        ZEBConfig::SetADJUST_DEVICE_ID("adjust-3e4f5a6b7c8d9e0f1a2b");
        ZEBConfig::SetGOOGLE_ADID("adid-7d6c5b4a-3928-1706-f5e4");
        Engine::PreferenceStore::Default().Flush();
    }

    // Every id and token the SDK holds for this player after the start.
    static std::vector<std::string> Secrets()
    {
        std::vector<std::string> all = {ZEBConfig::ZEB_DEVICE_ID(),
                                        ZEBConfig::ZEB_UID(),
                                        ZEBConfig::ZEB_UUID(),
                                        ZEBConfig::ZEB_AUTH_TOKEN(),
                                        ZEBConfig::FIREBASE_AUTH_TOKEN(),
                                        ZEBConfig::FIREBASE_PUSH_TOKEN(),
                                        ZEBConfig::FIREBASE_ID(),
                                        ZEBConfig::ADJUST_DEVICE_ID(),
                                        ZEBConfig::GOOGLE_ADID(),
                                        ZEBConfig::ANDROID_ID()};
        std::erase_if(all, [](const std::string& s) { return s.size() < 8 || s == "not_set"; });
        return all;
    }

    EngineTest::TempDir dir;
    fs::path data = dir / "data";
    Vorn::LogLevel _savedLevel{};
    std::string _savedFolder;
};

TEST_F(PrivateDataTest, NoIdOrTokenLeavesItsStoreAndTheDataFolderIsTheOwnersOnly)
{
    MakeOpenDataFolder();
    SeedPlayer();
    // Developer mode logs everything, to the log file too.
    Vorn::Log::SetLogLevel(Vorn::LogLevel::Max);
    Vorn::Log::SetLogFolder((data / "Log").string());
    EngineTest::LogCapture log;

    Engine::LaunchOptions options;
    options.headless = true;
    options.frames = 900;
    options.dataDir = data.string();
    ASSERT_TRUE(App::GameBoot::Start(options));
    // The identities as the launch reports them.
    Vorn::Analytics::SetUid(ZEBConfig::ZEB_UID());
    Vorn::Analytics::SetDeviceId(ZEBConfig::ZEB_DEVICE_ID());
    Vorn::Analytics::SetAdjustDeviceId(ZEBConfig::ADJUST_DEVICE_ID());
    Vorn::Analytics::SetGoogleAdId(ZEBConfig::GOOGLE_ADID());
    Vorn::Analytics::SetAndroidId(ZEBConfig::ANDROID_ID());
    Vorn::Analytics::SetIDFV("idfv-0F3E2D1C-0B9A-5B7C");
    Vorn::Analytics::SetIDFA("idfa-1D2A4C4F-9A77-0F3E");
    Vorn::Analytics::SetFirebaseUserId(ZEBConfig::ZEB_UID());
    for (int frame = 0; frame < options.frames; ++frame)
        Engine::Application::Tick(1.0f / App::GameBoot::kFrameRate);
    std::vector<std::string> secrets = Secrets();
    secrets.push_back("idfv-0F3E2D1C-0B9A-5B7C");
    secrets.push_back("idfa-1D2A4C4F-9A77-0F3E");
    App::GameBoot::Shutdown();
    Engine::PreferenceStore::CloseDefault();
    ASSERT_GE(secrets.size(), 9u);

    size_t scanned = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data))
    {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory())
        {
            EXPECT_EQ(Mode(entry.path()), 0700u) << entry.path();
            continue;
        }
        if (entry.path().parent_path().filename() == "analytics" || name.ends_with(".db"))
            EXPECT_EQ(Mode(entry.path()), 0600u) << entry.path();
        if (kIdStores.contains(name))
            continue;
        ++scanned;
        const std::string text = EngineTest::ReadAll(entry.path());
        for (const std::string& secret : secrets)
            EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << entry.path();
    }
    EXPECT_GT(scanned, 3u);
    for (const auto& line : log.Lines())
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;

    EXPECT_EQ(Mode(data), 0700u);
    for (const char* file : {"preferences.db", "analytics/cloud_analytics.jsonl"})
        EXPECT_EQ(Mode(data / file), 0600u) << file;
    // The device id did reach the cloud analytics, masked.
    const std::string reports = EngineTest::ReadAll(data / "analytics" / "cloud_analytics.jsonl");
    EXPECT_NE(reports.find(R"("name":"device_id","value":"dev-****")"), std::string::npos) << reports;
}
} // namespace

/*
 * Drives the static VornSDK facade against a scripted device plugin and a scripted remote config
 * service, and checks what its getters return, what ClearData removes and what ends up in the log.
 * The facade, the preference store, the identifier store and the main-thread queue are
 * process-wide, so the fixture resets them around each test. Remote values arrive through the
 * main-thread queue, so a test installs a RemoteConfigManager, calls Frames() to drain the queue,
 * and only then reads values.
 */
#include "VornSDK/VornSDK.h"

#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Platform/Device/ScriptedDeviceInfoPlugin.h"
#include "Platform/RemoteConfig/ScriptedRemoteConfigService.h"
#include "Support/LogCapture.h"
#include "Vorn.Runtime/Identity/DeviceData.h"
#include "Vorn.Runtime/Identity/DeviceInfoData.h"
#include "Vorn.Runtime/Identity/DevicePlatform.h"
#include "Vorn.Runtime/Identity/DeviceUtil.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/RemoteConfig/ABTestManager.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigManager.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigPlatform.h"
#include "Vorn.Runtime/Settings/VornResources.h"
#include "Vorn.Runtime/Settings/VornServicesConfig.h"
#include "Vorn.Runtime/Settings/VornSettings.h"
#include "VornSDK/VornSDKModel.h"

#include <gtest/gtest.h>

namespace
{
using Vorn::VornSDK;
using Vorn::ZEBConfig;

// GoogleTest builds a new fixture object for each test, so the log capture starts empty every
// time, while the SDK state behind the static calls survives from test to test and has to be reset
// by hand.
class VornSDKTest : public ::testing::Test
{
protected:
    // The order matters: preferences and in-memory identifiers are emptied before the model loads,
    // so it cannot pick up values an earlier test stored. The scripted plugin and service are
    // installed last and are kept as members, so a test can change their answers while it runs.
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        _previousLevel = Vorn::Log::GetLogLevel();
        Vorn::Log::SetLogLevel(Vorn::LogLevel::Info);
        Prefs().DeleteAll();
        Prefs().Flush();
        Engine::MainThreadQueue::Clear();
        Vorn::ZEBConfig::ClearMemory();
        Vorn::DeviceUtil::Reset();
        VornSDK::Model().Load();
        plugin = std::make_shared<Platform::ScriptedDeviceInfoPlugin>();
        Vorn::DevicePlatform::SetDeviceInfoPlugin(plugin);
        service = std::make_shared<Platform::ScriptedRemoteConfigService>();
        Vorn::RemoteConfigPlatform::SetService(service);
    }

    void TearDown() override
    {
        // The manager goes first, while the service it was created over is still installed; the
        // platform hooks are reset after it.
        VornSDK::SetRemoteConfigManager(nullptr);
        VornSDK::SetServicesConfig(std::nullopt);
        VornSDK::SetAppBundleId("");
        Vorn::RemoteConfigPlatform::Reset();
        Vorn::DevicePlatform::Reset();
        Vorn::ZEBConfig::ClearMemory();
        Vorn::DeviceUtil::Reset();
        Engine::MainThreadQueue::Clear();
        Vorn::Log::SetLogLevel(_previousLevel);
    }

    static Engine::PreferenceStore& Prefs() { return Engine::PreferenceStore::Default(); }

    static void Frames()
    {
        // One drain stands for one frame. Several are run so that work which queues a follow-up
        // for a later frame is finished too.
        for (int i = 0; i < 8; ++i)
            Engine::MainThreadQueue::Drain();
    }

    std::shared_ptr<Platform::ScriptedDeviceInfoPlugin> plugin;
    std::shared_ptr<Platform::ScriptedRemoteConfigService> service;
    EngineTest::LogCapture log;

private:
    Vorn::LogLevel _previousLevel = Vorn::LogLevel::Error;
};

TEST_F(VornSDKTest, UidIsTheModelsElseTheIdentifierStores)
{
    EXPECT_EQ(VornSDK::UID(), "");
    ZEBConfig::SetZEB_UID("backend-7");
    EXPECT_EQ(VornSDK::UID(), "backend-7");
    // The identifier store still holds "backend-7" here, so the next check proves that the model's
    // id takes precedence and is not merely the last one written.
    VornSDK::Model().SetUserId("model-9");
    EXPECT_EQ(VornSDK::UID(), "model-9");
    EXPECT_EQ(VornSDK::UUID(), "1b6eb100-0000-0000-0000-000000000037");
}

TEST_F(VornSDKTest, IdentifierAndSettingsGetters)
{
    EXPECT_EQ(VornSDK::AdjustId(), "not_set");
    EXPECT_EQ(VornSDK::PushToken(), "");
    ZEBConfig::SetFIREBASE_AUTH_TOKEN("auth");
    EXPECT_EQ(VornSDK::AuthToken(), "auth");
    EXPECT_EQ(VornSDK::IDFA(), "no_support_for_android");
    EXPECT_FALSE(VornSDK::DeviceId().empty());
    // The id handed out must be the persisted one, otherwise it would change at the next start.
    EXPECT_EQ(VornSDK::DeviceId(), ZEBConfig::SavedDeviceId());
    EXPECT_EQ(VornSDK::SupportEmail(), Vorn::VornSettings::Instance().SupportEmail);
    EXPECT_EQ(VornSDK::StoreUrl(), "");
    EXPECT_EQ(VornSDK::AppVersionString(), "1.0.0-1");
    EXPECT_EQ(VornSDK::AppVersionCode(), "1");
    EXPECT_EQ(VornSDK::GetVersionCodeStr(), "1");

    plugin->SetSystemVersionSdkInt(33);
    EXPECT_EQ(VornSDK::GetOSVersionStr(), "33");
    EXPECT_EQ(VornSDK::GetAndroidSystemVersion(), 33);
    // The count covers both reads above: together they may log the version once.
    EXPECT_EQ(log.CountContaining("[SDK] --- Android SDK Version:33"), 1u);
    // After returning 33, the getter must follow the plugin to "no value" and give 0, so the
    // version is not cached between calls.
    plugin->SetSystemVersionSdkInt(std::nullopt);
    EXPECT_EQ(VornSDK::GetAndroidSystemVersion(), 0);
}

TEST_F(VornSDKTest, ServicesConfigGetters)
{
    // Without a services config the pointer is null, yet the getters that read from it must still
    // answer, with an empty string.
    EXPECT_EQ(VornSDK::ServicesConfig(), nullptr);
    EXPECT_EQ(VornSDK::CdnHost(), "");
    VornSDK::SetServicesConfig(
        Vorn::VornServicesConfig::Parse(R"({"parameters":{"cdn_host":"https://cdn/"}})"));
    EXPECT_EQ(VornSDK::CdnHost(), "https://cdn/");
    VornSDK::SetAppBundleId("com.vorn.quorvelantix");
    EXPECT_EQ(VornSDK::AppBundleId(), "com.vorn.quorvelantix");
}

TEST_F(VornSDKTest, RemoteGettersGiveDefaultsUntilTheManagerExists)
{
    // With no manager installed, getters hand back the caller's default, the value source is None,
    // and a fetch request never reaches the service.
    EXPECT_EQ(VornSDK::GetRemoteString("k", "d"), "d");
    EXPECT_EQ(VornSDK::GetRemoteInt("k", 3), 3);
    EXPECT_EQ(VornSDK::GetConfigValue("k").Source, Vorn::ValueSource::None);
    EXPECT_TRUE(VornSDK::GetUpdatedConfigValues().empty());
    VornSDK::FetchAllRemote();
    EXPECT_EQ(service->FetchCount(), 0);

    // The server sends text only, and each typed getter converts it: "7" reads as a string or as
    // 7, "on" as true. 9000000000 is above the 32-bit limit of 2147483647, so it proves that the
    // long getter does not pass through int.
    service->SetServerValues({{"k", "7"}, {"f", "0.5"}, {"b", "on"}, {"l", "9000000000"}});
    VornSDK::SetRemoteConfigManager(std::make_unique<Vorn::RemoteConfigManager>(
        Vorn::RemoteDefaults{{"d", std::string("x")}}, nullptr, false));
    Frames();
    EXPECT_EQ(VornSDK::GetRemoteString("k"), "7");
    EXPECT_EQ(VornSDK::GetRemoteInt("k", 3), 7);
    EXPECT_EQ(VornSDK::GetRemoteLong("l"), 9000000000LL);
    EXPECT_DOUBLE_EQ(VornSDK::GetRemoteDouble("f"), 0.5);
    EXPECT_FLOAT_EQ(VornSDK::GetRemoteFloat("f"), 0.5f);
    EXPECT_TRUE(VornSDK::GetRemoteBool("b"));
    EXPECT_EQ(VornSDK::GetRemoteString("d"), "x");
    EXPECT_EQ(VornSDK::GetConfigValue("d").Source, Vorn::ValueSource::Default);
    // Four counts the server's keys k, f, b and l; "d" exists only as a default and is not an
    // updated value.
    EXPECT_EQ(VornSDK::GetUpdatedConfigValues().size(), 4u);

    VornSDK::FetchAllRemote(true);
    // One fetch brought in the values above, and the explicit call adds the second.
    EXPECT_EQ(service->FetchCount(), 2);
}

TEST_F(VornSDKTest, ClearDataWipesTheStoreButNotTheModelInMemory)
{
    VornSDK::Model().SetBLevel(4);
    // A key unrelated to the SDK shows that the whole store is wiped, not just the SDK's own
    // entries.
    Prefs().SetString("other", "x");
    VornSDK::ClearData();
    EXPECT_FALSE(Prefs().HasKey("other"));
    EXPECT_FALSE(Prefs().HasKey(Vorn::VornSDKModel::kPreferenceKey));
    EXPECT_EQ(VornSDK::Model().BLevel(), 4);
}

// Keys and tokens of the packaged settings and services config, and the player's tokens, go
// through every path of this area; none may reach a log line.
TEST_F(VornSDKTest, NoKeyOrTokenReachesTheLog)
{
    ZEBConfig::SetZEB_AUTH_TOKEN("own-token-5f4e3d2c1b");
    ZEBConfig::SetFIREBASE_AUTH_TOKEN("custom-token-0a9b8c7d");
    ZEBConfig::SetFIREBASE_PUSH_TOKEN("push-token-77aa88bb");
    // Unloading forces Instance() to load the settings again while the log is being captured. The
    // reference is used until the end of the test, so nothing below may unload them.
    Vorn::VornSettings::Unload();
    const Vorn::VornSettings& settings = Vorn::VornSettings::Instance();
    std::string services = Vorn::VornResources::LoadText("vorn_services").value_or("");
    ASSERT_FALSE(services.empty());

    service->SetServerValues({{"vorn_services", services}, {"exp", R"({"vorn_ab_t":"B"})"}});
    VornSDK::SetRemoteConfigManager(std::make_unique<Vorn::RemoteConfigManager>(
        Vorn::RemoteDefaults{{"vorn_services", services}}, nullptr, true));
    Frames();
    std::string changed = services;
    // 22 is the length of the text searched for, so exactly the key is swapped and the JSON stays
    // valid. That text must occur in the packaged config: otherwise find gives npos and replace
    // throws.
    changed.replace(changed.find("PLACEHOLDER_AD_SDK_KEY"), 22, "ROTATED_AD_SDK_KEY_0001");
    service->PushUpdate({{"vorn_services", changed}});
    Frames();
    Vorn::ABTestManager::Init();
    auto config = Vorn::VornServicesConfig::Parse(VornSDK::GetRemoteString("vorn_services"));
    ASSERT_TRUE(config);
    VornSDK::SetServicesConfig(config);
    // The returned strings are dropped; the calls are made for whatever they log on the way.
    Vorn::DeviceInfoData().ToString();
    Vorn::DeviceData(true).ToString();

    const std::string secrets[] = {"own-token-5f4e3d2c1b",
                                   "custom-token-0a9b8c7d",
                                   "push-token-77aa88bb",
                                   "ROTATED_AD_SDK_KEY_0001",
                                   config->ad_settings->sdk_key,
                                   config->fb_settings->fb_client_token,
                                   config->adjust_settings->AndroidToken(),
                                   settings.ZEBSetting.fbClientToken,
                                   settings.ADSetting.SDK_KEY,
                                   settings.AdjustSetting.androidAppToken,
                                   settings.ZEBSetting.appID,
                                   ZEBConfig::ZEB_DEVICE_ID()};
    // An empty log would pass the search below without proving anything.
    EXPECT_GT(log.Lines().size(), 5u);
    for (const auto& line : log.Lines())
        for (const std::string& secret : secrets)
        {
            // find("") matches at position 0 of any line, so an empty entry would be reported as a
            // leak; stopping here points to the missing value instead.
            ASSERT_FALSE(secret.empty());
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
}
} // namespace

/*
 * Puts an identity test on a known device with a known clock, and takes the process-wide state
 * down again afterwards. SetUp installs the system info and the scripted plugin in DevicePlatform,
 * then drops what ZEBConfig and DeviceUtil remember, so that the first read in a test goes to
 * these objects. Tests keep the shared pointers and can change the facts in mid-test.
 */
#pragma once

#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Platform/Device/ISystemInfo.h"
#include "Platform/Device/ScriptedDeviceInfoPlugin.h"
#include "Support/LogCapture.h"
#include "Support/LogLines.h"
#include "Vorn.Runtime/Identity/DevicePlatform.h"
#include "Vorn.Runtime/Identity/DeviceUtil.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace VornTest
{
// Engine facts a test sets.
struct FixedSystemInfo : Platform::ISystemInfo
{
    // Differs from androidId below, so a test can tell which of the two sources a value came from.
    std::string deviceId = "0123456789abcdef0123456789abcdef";
    // With nullopt here, ANDROID_ID gives "not_set" and logs an exception.
    std::optional<std::string> androidId = std::string("a1b2c3d4e5f60718");
    std::string region = "de";

    std::string DeviceUniqueIdentifier() override { return deviceId; }
    std::optional<std::string> SecureSettingsId() override { return androidId; }
    std::string ApplicationIdentifier() override { return "com.vorn.test"; }
    std::string ApplicationVersion() override { return "2.0.0"; }
    std::string CurrentRegion() override { return region; }
};

// A fresh install: empty store, nothing cached, the device facts not read, scripted plugin.
class IdentityFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        // Saved before the level changes, because TearDown puts it back.
        _previousLevel = Vorn::Log::GetLogLevel();
        Vorn::Log::SetLogLevel(Vorn::LogLevel::Info);
        // In milliseconds: 2024-01-05 09:30:00 UTC.
        Vorn::WallClock::SetFixed(1704447000LL * 1000);
        Prefs().DeleteAll();
        system = std::make_shared<FixedSystemInfo>();
        plugin = std::make_shared<Platform::ScriptedDeviceInfoPlugin>();
        Vorn::DevicePlatform::SetSystemInfo(system);
        Vorn::DevicePlatform::SetDeviceInfoPlugin(plugin);
        Vorn::ZEBConfig::ClearMemory();
        Vorn::DeviceUtil::Reset();
    }

    void TearDown() override
    {
        // The preference store is left as it is here; the next SetUp empties it.
        Vorn::DevicePlatform::Reset();
        Vorn::ZEBConfig::ClearMemory();
        Vorn::DeviceUtil::Reset();
        Vorn::WallClock::SetFixed(std::nullopt);
        Vorn::Log::SetLogLevel(_previousLevel);
    }

    static Engine::PreferenceStore& Prefs() { return Engine::PreferenceStore::Default(); }

    std::shared_ptr<FixedSystemInfo> system;
    std::shared_ptr<Platform::ScriptedDeviceInfoPlugin> plugin;
    EngineTest::LogCapture log;

private:
    Vorn::LogLevel _previousLevel = Vorn::LogLevel::Error;
};
} // namespace VornTest

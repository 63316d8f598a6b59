/*
 * Feeds scripted replies to the Android device bridge and checks that a reply split by "$" is
 * stored as a whole or not at all.
 */
#include "GameServices/ZEB/NativeBridgeAndroid.h"

#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Platform/Device/ScriptedDeviceInfoPlugin.h"
#include "Vorn.Runtime/Identity/DevicePlatform.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"

#include <gtest/gtest.h>

namespace
{
using Vorn::ZEBConfig;
using VornFramework::ZEB::NativeBridgeAndroid;

TEST(NativeBridgeAndroidTest, SevenFieldsAreStoredFromFieldOneAndFewerStoreNothing)
{
    Engine::Debug::SetEchoToStderr(false);
    auto plugin = std::make_shared<Platform::ScriptedDeviceInfoPlugin>();
    Vorn::DevicePlatform::SetDeviceInfoPlugin(plugin);
    struct Case
    {
        const char* reply;
        bool stored;
    } cases[] = {{"b$en$m$14$UTC$en_US$US", true}, {"b$en$m$14$UTC$en_US", false}, {"", false}};
    for (const Case& c : cases)
    {
        // The saved values, their copies in memory and the bridge's own success flag are cleared,
        // or the first case's data would make the later cases look stored.
        Engine::PreferenceStore::Default().DeleteAll();
        ZEBConfig::ClearMemory();
        NativeBridgeAndroid::Reset();
        plugin->SetDeviceInfo(std::string(c.reply));
        NativeBridgeAndroid::GetDeviceInfo();
        EXPECT_EQ(NativeBridgeAndroid::IsGetDeviceInfoSuccess(), c.stored) << c.reply;
        // Comparing with c.stored tests both directions: a short reply must also leave the field
        // unset. The six-field reply does contain "en_US", so storing part of it would be noticed
        // on the next line.
        EXPECT_EQ(ZEBConfig::ZEB_BRAND() == "b", c.stored) << c.reply;
        EXPECT_EQ(ZEBConfig::ZEB_LOCALE() == "en_US", c.stored) << c.reply;
        if (c.stored)
        {
            EXPECT_EQ(ZEBConfig::ZEB_LANGUAGE(), "en");
            EXPECT_EQ(ZEBConfig::ZEB_MODEL(), "m");
            EXPECT_EQ(ZEBConfig::ZEB_TIMEZONE(), "UTC");
            EXPECT_EQ(ZEBConfig::ZEB_COUNTRY_CODE(), "US");
        }
    }
    // The plugin is set process-wide, so it is removed for later tests.
    Vorn::DevicePlatform::SetDeviceInfoPlugin(nullptr);
}
} // namespace

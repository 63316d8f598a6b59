/*
 * Checks the system language that the desktop source derives from the locale variables, and the
 * device code it reads from the stored configuration. The environment is shared by the whole
 * process, so the fixture saves the variables before each test and restores them afterwards.
 */
#include "App/DesktopDeviceLanguageSource.h"

#include "Vorn.Runtime/Identity/ZEBConfig.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace
{
using App::DesktopDeviceLanguageSource;
using VornFramework::ESystemLanguage;

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment : public ::testing::Test
{
protected:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override
    {
        // The value is copied into a string because a later setenv may invalidate the pointer from
        // getenv. A variable that was unset stays without a value, and TearDown unsets it again.
        for (int i = 0; i < 3; ++i)
            if (const char* value = std::getenv(kNames[i]))
                _saved[i] = value;
    }
    void TearDown() override
    {
        for (int i = 0; i < 3; ++i)
            Set(kNames[i], _saved[i] ? _saved[i]->c_str() : nullptr);
        // The configuration is shared too, so the code stored by the second test is cleared.
        Vorn::ZEBConfig::SetZEB_LANGUAGE("");
    }
    static void Set(const char* name, const char* value)
    {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    std::optional<std::string> _saved[3];
};

TEST_F(LocaleEnvironment, DesktopSystemLanguageComesFromTheFirstLocaleVariableSet)
{
    struct Case
    {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        ESystemLanguage expected;
    };
    // With LANG at ko_KR, LC_MESSAGES at ja_JP wins and gives Japanese; adding LC_ALL at es_ES
    // gives Spanish. The region decides between the two Chinese scripts.
    for (Case c : {Case{nullptr, nullptr, "ko_KR.UTF-8", ESystemLanguage::Korean},
                   Case{"", nullptr, "ar_EG.UTF-8", ESystemLanguage::Arabic},
                   Case{nullptr, "ja_JP.UTF-8", "ko_KR.UTF-8", ESystemLanguage::Japanese},
                   Case{"es_ES.UTF-8", "ja_JP.UTF-8", "ko_KR.UTF-8", ESystemLanguage::Spanish},
                   Case{nullptr, nullptr, "zh_TW.UTF-8", ESystemLanguage::ChineseTraditional},
                   Case{nullptr, nullptr, "zh_CN.UTF-8", ESystemLanguage::ChineseSimplified},
                   Case{nullptr, nullptr, "sw_KE.UTF-8", ESystemLanguage::Unknown},
                   Case{nullptr, nullptr, "C", ESystemLanguage::English},
                   Case{nullptr, nullptr, nullptr, ESystemLanguage::English}})
    {
        // All three are written in each round, so nothing carries over from the previous case or
        // the machine.
        Set("LC_ALL", c.lcAll);
        Set("LC_MESSAGES", c.lcMessages);
        Set("LANG", c.lang);
        EXPECT_EQ(DesktopDeviceLanguageSource().SystemLanguage(), c.expected)
            << (c.lang ? c.lang : "(unset)");
    }
}

TEST_F(LocaleEnvironment, DesktopDeviceCodeIsWhatTheDevicePluginStored)
{
    Vorn::ZEBConfig::SetZEB_LANGUAGE("ko");
    EXPECT_EQ(DesktopDeviceLanguageSource().DeviceLanguageCode(), "ko");
}
} // namespace

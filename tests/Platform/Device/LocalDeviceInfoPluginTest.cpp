/*
 * Checks that device facts are taken from the process environment and that generated device ids
 * last across objects. EnvironmentGuard changes variables for a test and restores them when it
 * goes out of scope, so the plugin can be asked under a known locale and time zone. The id test
 * builds several LocalSystemInfo objects on one identity file, which is the state they share.
 */
#include "Platform/Device/LocalDeviceInfoPlugin.h"

#include "Engine/Debug.h"
#include "Platform/Device/DesktopEnvironment.h"
#include "Platform/Device/LocalSystemInfo.h"
#include "Support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <regex>
#include <sys/stat.h>

namespace
{
using Platform::DesktopEnvironment;

// Sets environment variables for one test and puts the old values back.
class EnvironmentGuard
{
public:
    // Runs on an early return from a failed assertion too. A variable that did not exist before is
    // removed again, not left as an empty string.
    ~EnvironmentGuard()
    {
        for (const auto& [name, value] : _saved)
        {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    void Set(const std::string& name, const char* value)
    {
        // The first change of a name saves its value. TZ is set three times in one test, and what
        // comes back is still the value from before the test.
        if (!_saved.count(name))
        {
            const char* old = std::getenv(name.c_str());
            // The text is copied because the pointer from getenv may no longer be valid after the
            // setenv below.
            _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> _saved;
};

TEST(DesktopEnvironmentTest, LocaleNames)
{
    struct Case
    {
        const char* value;
        const char* language;
        const char* locale;
        const char* country;
    };
    // Encoding and modifier are cut off, so "de_DE.UTF-8@euro" gives de_DE, and a lower-case
    // country is raised. "fr" has no country and gets US while its locale stays "fr"; C, POSIX and
    // an empty value fall back to en_US.
    const Case cases[] = {
        {"de_DE.UTF-8@euro", "de", "de_DE", "DE"},
        {"en_US", "en", "en_US", "US"},
        {"pt_br.utf8", "pt", "pt_BR", "BR"},
        {"fr", "fr", "fr", "US"},
        {"C", "en", "en_US", "US"},
        {"C.UTF-8", "en", "en_US", "US"},
        {"POSIX", "en", "en_US", "US"},
        {"", "en", "en_US", "US"},
    };
    for (const auto& c : cases)
    {
        DesktopEnvironment::Locale locale = DesktopEnvironment::ParseLocale(c.value);
        EXPECT_EQ(locale.language, c.language) << c.value;
        EXPECT_EQ(locale.locale, c.locale) << c.value;
        EXPECT_EQ(locale.country, c.country) << c.value;
    }
}

TEST(LocalDeviceInfoPluginTest, AnswersSevenFieldsFromTheEnvironment)
{
    EnvironmentGuard env;
    // LC_ALL and LC_MESSAGES take precedence over LANG, so values set on the machine would hide
    // the one under test.
    env.Set("LC_ALL", nullptr);
    env.Set("LC_MESSAGES", nullptr);
    env.Set("LANG", "ja_JP.UTF-8");
    // The leading colon and the zoneinfo directory have to be stripped, which leaves "Asia/Tokyo".
    env.Set("TZ", ":/usr/share/zoneinfo/Asia/Tokyo");
    Platform::LocalDeviceInfoPlugin plugin;
    std::optional<std::string> answer = plugin.GetDeviceInfo();
    ASSERT_TRUE(answer);
    std::vector<std::string> parts;
    size_t start = 0;
    // Cuts at each '$' and keeps empty parts. The text after the last separator is added below, so
    // six separators make seven parts.
    for (size_t at; (at = answer->find('$', start)) != std::string::npos; start = at + 1)
        parts.push_back(answer->substr(start, at - start));
    parts.push_back(answer->substr(start));
    ASSERT_EQ(parts.size(), 7u) << *answer;
    EXPECT_EQ(parts[0], DesktopEnvironment::CurrentKernel().sysname);
    EXPECT_EQ(parts[1], "ja");
    EXPECT_EQ(parts[2], DesktopEnvironment::CurrentKernel().machine);
    EXPECT_EQ(parts[4], "Asia/Tokyo");
    EXPECT_EQ(parts[5], "ja_JP");
    EXPECT_EQ(parts[6], "JP");
    EXPECT_EQ(plugin.GetSystemVersionSdkInt(), 0);
    EXPECT_TRUE(plugin.ShowToast("saved"));
    EXPECT_EQ(plugin.LastToast(), "saved");

    env.Set("TZ", "UTC");
    EXPECT_EQ(DesktopEnvironment::TimeZoneName(), "UTC");
    // A separator inside a fact must not add a field.
    env.Set("TZ", "Odd$Zone");
    std::string odd = *plugin.GetDeviceInfo();
    EXPECT_EQ(std::count(odd.begin(), odd.end(), '$'), 6);
}

TEST(LocalSystemInfoTest, DeviceIdsAreRandomStableAndPrivate)
{
    Engine::Debug::SetEchoToStderr(false);
    EngineTest::TempDir dir;
    Platform::LocalSystemInfo::Options options;
    // The test does not create the "data" directory, so storing the ids includes making it.
    options.identityFile = dir / "data" / "device_identity.json";
    options.region = "NZ";

    std::string deviceId;
    std::optional<std::string> androidId;
    {
        Platform::LocalSystemInfo first(options);
        deviceId = first.DeviceUniqueIdentifier();
        androidId = first.SecureSettingsId();
        EXPECT_EQ(first.CurrentRegion(), "NZ");
        EXPECT_EQ(first.ApplicationIdentifier(), "com.vorn.quorvelantix");
    }
    // 32 hex digits hold 128 bits; the 16 digits of the second id hold 64.
    EXPECT_TRUE(std::regex_match(deviceId, std::regex("[0-9a-f]{32}"))) << deviceId;
    ASSERT_TRUE(androidId);
    EXPECT_TRUE(std::regex_match(*androidId, std::regex("[0-9a-f]{16}"))) << *androidId;
    struct stat info
    {
    };
    ASSERT_EQ(::stat(options.identityFile.c_str(), &info), 0);
    // The mask covers the bits for group and others. Mode 0600 leaves 0, while 0644 would leave
    // 0044 and fail.
    EXPECT_EQ(info.st_mode & 0077, 0u);

    Platform::LocalSystemInfo second(options);
    EXPECT_EQ(second.DeviceUniqueIdentifier(), deviceId);
    EXPECT_EQ(second.SecureSettingsId(), androidId);

    // A damaged file gives new ids, stored again.
    std::ofstream(options.identityFile) << R"({"deviceUniqueIdentifier":42})";
    // The damaged file is valid JSON with a number where the id text belongs, so parsing alone
    // would not catch it.
    Platform::LocalSystemInfo third(options);
    std::string replaced = third.DeviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(replaced, std::regex("[0-9a-f]{32}")));
    EXPECT_NE(replaced, deviceId);
    // One more object returns the replacement, so the new id was written to the file and not just
    // kept in memory.
    EXPECT_EQ(Platform::LocalSystemInfo(options).DeviceUniqueIdentifier(), replaced);
}
} // namespace

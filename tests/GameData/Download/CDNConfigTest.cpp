/*
 * Checks how CDNConfig rewrites a content address for the main or the fallback host, and which
 * fetched values it accepts. Rewriting is tested with the fixed rules from Rules(), the defaults
 * with configs built from the settings. Those defaults depend on the static content host, so it
 * must be set before a config is constructed, and the tests that set it clear it again for the
 * ones that follow.
 */
#include "GameData/Download/CDNConfig.h"

#include "GameData/Cloud/FirebaseConst.h"
#include "GameData/Cloud/FirebaseUtil.h"

#include <gtest/gtest.h>

namespace
{
using VornFramework::CDNConfig;

CDNConfig Rules()
{
    CDNConfig rules;
    rules.protectedParamKeys = {"generation", "v"};
    rules.main = "https://main.example.com/";
    rules.fallback = "https://backup.example.com/";
    // Each entry is a root to cut from the front of an address. The last one runs through "/o/",
    // so only the encoded object name is left of a storage address, such as "level%2Fmain.json".
    rules.replace = {"https://cdn-a.example.com/", "https://backup.example.com/",
                     "https://cdn-c.example.com/", "https://storage.example.com/v0/b/bucket/o/"};
    return rules;
}

TEST(CDNConfigTest, AddressesAreRewrittenForTheChosenHost)
{
    struct Case
    {
        const char* url;
        bool fallback;
        const char* expected;
    };
    const Case cases[] = {
        // A storage object: its root cut, "%2F" as "/", only the protected parameter kept.
        {"https://storage.example.com/v0/b/bucket/o/level%2Fmain.json?alt=media&generation=17&token=x", false,
         "https://main.example.com/level/main.json?generation=17"},
        // Two protected keys keep their order, joined by one "&".
        {"https://cdn-a.example.com/a.json?v=2&x=1&generation=3", true,
         "https://backup.example.com/a.json?v=2&generation=3"},
        // No known root: the whole address goes behind the root.
        {"level/main.json", false, "https://main.example.com/level/main.json"},
        // No protected key: the query goes, "?" included.
        {"https://cdn-c.example.com/t.png?alt=media&token=x", false, "https://main.example.com/t.png"},
        // Items without "=" and everything after a second "?" are dropped.
        {"https://cdn-c.example.com/t.png?generation&generation=5?v=9", false,
         "https://main.example.com/t.png?generation=5"},
        // Every occurrence of the first root found is cut.
        {"https://backup.example.com/x/https://backup.example.com/y", false, "https://main.example.com/x/y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rules().GetUrl(c.url, c.fallback), c.expected) << c.url;
}

TEST(CDNConfigTest, QueryCleanUp)
{
    CDNConfig rules = Rules();
    EXPECT_EQ(rules.FixUrlParameter("a%2Fb%2Fc.json"), "a/b/c.json");
    // An empty query loses its "?" as well, so no address ends in a bare question mark.
    EXPECT_EQ(rules.FixUrlParameter("a.json?"), "a.json");
    // The kept parameter was second and becomes first, so it has to follow "?" and not the "&" it
    // had before.
    EXPECT_EQ(rules.FixUrlParameter("a.json?token=1&generation=2"), "a.json?generation=2");
}

TEST(CDNConfigTest, BuiltInRootsComeFromTheSettingsOrTheContentHost)
{
    VornFramework::FirebaseConst::Reset();
    CDNConfig::SetContentHost({});
    CDNConfig packaged;
    EXPECT_EQ(packaged.protectedParamKeys, std::vector<std::string>{"generation"});
    EXPECT_EQ(packaged.main, "https://content.quorvelantix.invalid/");
    EXPECT_EQ(packaged.fallback, "https://content-backup.quorvelantix.invalid/");
    // The content server's root and the storage root are always cut.
    EXPECT_EQ(packaged.GetUrl(VornFramework::FirebaseConst::CDNRoot() + "level/a.json", true),
              "https://content-backup.quorvelantix.invalid/level/a.json");
    EXPECT_EQ(packaged.GetUrl(VornFramework::FirebaseConst::Root() + "level%2Fa.json?alt=media", false),
              "https://content.quorvelantix.invalid/level/a.json");

    CDNConfig::SetContentHost("http://127.0.0.1:9/");
    // Built after the host was set: its main root is the host itself and its fallback root is the
    // host plus "fallback/".
    CDNConfig local;
    EXPECT_EQ(local.main, "http://127.0.0.1:9/");
    EXPECT_EQ(local.fallback, "http://127.0.0.1:9/fallback/");
    EXPECT_EQ(local.GetUrl("http://127.0.0.1:9/level/a.json", true),
              "http://127.0.0.1:9/fallback/level/a.json");
    // The main root is also the start of the fallback root. Cutting the shorter one first would
    // leave "fallback/level/a.json" and send a main request to the fallback path, so the longer
    // root has to be matched first.
    EXPECT_EQ(local.GetUrl("http://127.0.0.1:9/fallback/level/a.json", false),
              "http://127.0.0.1:9/level/a.json");
    CDNConfig::SetContentHost({});
}

TEST(CDNConfigTest, RemoteValueParsesAndKeepsWhatItLeavesOut)
{
    std::string error;
    // Only "main" is given, and it names the built-in fallback root, which is an accepted host.
    // The protected keys keep their default.
    auto parsed = VornFramework::FirebaseUtil::ParseJson<CDNConfig>(
        R"({"main":"https://content-backup.quorvelantix.invalid/"})", error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->main, "https://content-backup.quorvelantix.invalid/");
    EXPECT_EQ(parsed->protectedParamKeys, std::vector<std::string>{"generation"});
    // A field of the wrong type, or a list item that is not a string, makes the whole value fail;
    // the bad field is not just skipped.
    EXPECT_FALSE(VornFramework::FirebaseUtil::ParseJson<CDNConfig>(R"({"replace":"x"})", error));
    EXPECT_FALSE(VornFramework::FirebaseUtil::ParseJson<CDNConfig>(R"({"replace":[1]})", error));
}

TEST(CDNConfigTest, AFetchedValueMayNotSendDownloadsToAnotherHost)
{
    // The first two name foreign hosts, one for each field. The last two name the right host but
    // change its scheme, which is refused too.
    const char* refused[] = {
        R"({"main":"https://m.example.com/"})",
        R"({"fallback":"https://evil.example/"})",
        R"({"main":"http://content.quorvelantix.invalid/"})",
        R"({"main":"ftp://content.quorvelantix.invalid/"})",
    };
    for (const char* value : refused)
    {
        std::string error;
        EXPECT_FALSE(VornFramework::FirebaseUtil::ParseJson<CDNConfig>(value, error)) << value;
    }
    // Setting the content host makes its plain http loopback root one of the accepted roots, so
    // the same kind of value now parses.
    CDNConfig::SetContentHost("http://127.0.0.1:8123/");
    std::string error;
    EXPECT_TRUE(
        VornFramework::FirebaseUtil::ParseJson<CDNConfig>(R"({"main":"http://127.0.0.1:8123/"})", error))
        << error;
    CDNConfig::SetContentHost({});
}
} // namespace

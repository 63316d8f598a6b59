/*
 * Follows the typed game configs from their built-in values to fetched ones. A scripted service
 * supplies JSON text by key, VornSDK fetches it, and FirebaseUtil's success event makes the
 * registered configs read their text and put a new object in the registry. Missing or refused text
 * leaves the current object in place. Because objects are replaced and not edited, a pointer taken
 * before a fetch keeps its old values. Registration has to come before the fetch event, which is
 * why the tests start with InitGameConfig or RegisterRemoteConfig.
 */
#include "GameData/Config/GameConfig.h"

#include "GameData/Config/Internal/RemoteConfigBinding.h"
#include "GameData/Config/LevelConfig.h"
#include "GameData/GameStateFixture.h"
#include "GameData/Internal/JsonFields.h"
#include "GameData/Reward/LevelRewardConfig.h"
#include "GameData/Reward/StarRewardConfig.h"
#include "Platform/RemoteConfig/ScriptedRemoteConfigService.h"
#include "TileGamePlay/ComboConfig.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigManager.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigPlatform.h"
#include "VornSDK/VornSDK.h"

#include <gtest/gtest.h>
#include <map>
#include <thread>

namespace
{
using namespace VornFramework;
using GameDataTest::GameStateFixture;

// A config that counts how often its fetch hook runs: once per fetch when its type has one handler.
class CountingConfig final : public RemoteConfig<CountingConfig>
{
public:
    // The key under which the scripted service must offer this config's JSON.
    static constexpr std::string_view remoteKey = "counting";
    // Static because a fetch replaces the config object, and a count kept in the object would be
    // lost with it. It outlives a test, so the test that uses it sets it to 0 first.
    static inline int hookRuns = 0;
    int32_t value = 0;

    // The built-in value is set during construction, so a new object is usable before any JSON is
    // read into it.
    CountingConfig() { InitDefaultValue(); }
    void InitDefaultValue() override { value = 1; }
    void FetchCheatChangeConfig(const CountingConfig&) override { ++hookRuns; }
};

// The JSON library finds this function and from_json by argument-dependent lookup, so both must
// stay in the namespace of CountingConfig.
void to_json(nlohmann::ordered_json& json, const CountingConfig& config)
{
    json = nlohmann::ordered_json{{"value", config.value}};
}

void from_json(const nlohmann::ordered_json& json, CountingConfig& config)
{
    Internal::ReadField(Internal::RequireObject(json), "value", config.value);
}

class GameConfigTest : public GameStateFixture
{
protected:
    void SetUp() override
    {
        GameStateFixture::SetUp();
        Vorn::Log::SetLogLevel(Vorn::LogLevel::Info);
        service = std::make_shared<Platform::ScriptedRemoteConfigService>();
        // The manager below is not handed a service, so the platform's one must be in place before
        // it is built. TearDown goes the other way and drops the manager first.
        Vorn::RemoteConfigPlatform::SetService(service);
        Vorn::VornSDK::SetRemoteConfigManager(
            std::make_unique<Vorn::RemoteConfigManager>(Vorn::RemoteDefaults{}, nullptr, false));
        Frames();
    }
    void TearDown() override
    {
        Vorn::VornSDK::SetRemoteConfigManager(nullptr);
        Vorn::RemoteConfigPlatform::Reset();
        GameStateFixture::TearDown();
    }

    // The server's values change, a fetch brings them in, and the game hears of the success.
    void Fetch(std::map<std::string, std::string> values)
    {
        service->SetServerValues(std::move(values));
        Vorn::VornSDK::FetchAllRemote();
        Frames(8);
        // Fetching alone leaves the registered objects untouched; this event is what makes them
        // take the new values.
        FirebaseUtil::InvokeFetchRemoteSuccess();
    }

    static GameConfig& Registry() { return GameConfig::Instance(); }

    std::shared_ptr<Platform::ScriptedRemoteConfigService> service;
};

TEST_F(GameConfigTest, NothingIsRegisteredBeforeInit)
{
    EXPECT_EQ(Registry().GetConfig<LevelConfig>(), nullptr);
    EXPECT_EQ(LevelRewardConfig::Instance(), nullptr);
}

TEST_F(GameConfigTest, InitRegistersBuiltInsAndCompletesOnALaterFrame)
{
    std::vector<std::string> order;
    // Added before the init callback, yet expected after it: the callback given to InitGameConfig
    // runs first, then the listeners.
    Registry().AddConfigLoadComplete([&] { order.push_back("loaded"); });
    Registry().InitGameConfig([&] { order.push_back("callback"); });
    // Configs are registered before InitGameConfig returns; the completion calls alone wait for a
    // later frame.
    ASSERT_TRUE(LevelRewardConfig::Instance());
    EXPECT_EQ(LevelRewardConfig::Instance()->FixLevel, 50);
    EXPECT_EQ(StarRewardConfig::Instance()->StarsConfig.size(), 11u);
    EXPECT_TRUE(Registry().GetConfig<TileGamePlay::ComboConfig>());
    EXPECT_FALSE(LevelConfig::Instance()->move_enable);
    EXPECT_TRUE(order.empty());
    StepSeconds(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "loaded"}));
}

TEST_F(GameConfigTest, FetchedValuesReplaceTheRegisteredObjects)
{
    Registry().InitGameConfig(nullptr);
    // Held across the fetch to show that a new object is registered and the old one is left as it
    // was.
    auto before = LevelConfig::Instance();
    // The list has two entries, so GetStarCount(5) below runs past its end and gets the last one,
    // 20. level_reward is left out on purpose, to see what happens to a key without a value.
    Fetch({{"level_config", R"({"move_enable":true})"},
           {"star_reward", R"({"StarsConfig":[10,20]})"},
           {"combo", R"({"startDuration":9})"}});

    ASSERT_NE(LevelConfig::Instance(), before);
    EXPECT_TRUE(LevelConfig::Instance()->move_enable);
    EXPECT_FALSE(before->move_enable);
    // Fields the value leaves out keep their built-in values.
    EXPECT_EQ(StarRewardConfig::Instance()->GetStarCount(5), 20);
    EXPECT_EQ(StarRewardConfig::Instance()->RewardsConfig.size(), 5u);
    EXPECT_EQ(Registry().GetConfig<TileGamePlay::ComboConfig>()->startDuration, 9);
    EXPECT_TRUE(LogContains("[RemoteConfig]::LevelConfig OnFetchRemoteSuccess : {\"move_enable\":true"));
    // No value at all: logged, the built-in table stays.
    EXPECT_TRUE(LogContains("[RemoteConfig]::level_reward get config is null"));
    EXPECT_EQ(LevelRewardConfig::Instance()->FixRequency, 20);
}

TEST_F(GameConfigTest, BrokenOrOutOfRangeTablesAreRefusedAndThePreviousStays)
{
    Registry().InitGameConfig(nullptr);
    // First moves both configs off their built-in values, 20 for FixRequency and 11 star entries.
    // Otherwise "the previous stays" would look the same as falling back to the defaults.
    Fetch({{"level_reward", R"({"FixRequency":10})"}, {"star_reward", R"({"StarsConfig":[7]})"}});
    ASSERT_EQ(LevelRewardConfig::Instance()->FixRequency, 10);

    // Each row spoils both configs at once: a zero and an empty list, empty reward lists, a
    // FixLevel of 80 and text in place of a list, then cut-off JSON and an array where an object
    // belongs.
    const std::map<std::string, std::string> refused[] = {
        {{"level_reward", R"({"FixRequency":0})"}, {"star_reward", R"({"StarsConfig":[]})"}},
        {{"level_reward", R"({"NewRewards":[]})"}, {"star_reward", R"({"RewardsConfig":[]})"}},
        {{"level_reward", R"({"FixLevel":80})"}, {"star_reward", R"({"StarsConfig":"many"})"}},
        {{"level_reward", R"({"FixRequency":)"}, {"star_reward", R"([1,2])"}},
    };
    for (const auto& values : refused)
    {
        Fetch(values);
        // The map is sorted by key, so its first entry is the level_reward text that was refused.
        EXPECT_EQ(LevelRewardConfig::Instance()->FixRequency, 10) << values.begin()->second;
        // Nothing of a refused table is taken over: the row with FixLevel 80 must leave 50 here.
        EXPECT_EQ(LevelRewardConfig::Instance()->FixLevel, 50);
        EXPECT_EQ(StarRewardConfig::Instance()->StarsConfig, std::vector<int32_t>{7});
    }
    EXPECT_TRUE(
        LogContains("level_reward remote value refused, the current one stays: FixRequency must be above 0"));
}

TEST_F(GameConfigTest, OneHandlerPerConfigTypeHoweverOftenReplaced)
{
    CountingConfig::hookRuns = 0;
    Registry().RegisterRemoteConfig<CountingConfig>();
    // The second registration must not add a second handler. Three fetches then run the hook three
    // times; a duplicate handler would make it six.
    Registry().RegisterRemoteConfig<CountingConfig>();
    for (int i = 2; i <= 4; ++i)
        Fetch({{"counting", "{\"value\":" + std::to_string(i) + "}"}});
    EXPECT_EQ(CountingConfig::hookRuns, 3);
    EXPECT_EQ(CountingConfig::Instance()->value, 4);
}

TEST_F(GameConfigTest, FetchReportedOnAnotherThreadReplacesOnTheMainThread)
{
    Registry().InitGameConfig(nullptr);
    service->SetServerValues({{"level_config", R"({"move_enable":true})"}});
    Vorn::VornSDK::FetchAllRemote();
    // These frames finish the fetch, but no success has been reported yet, so the config still
    // holds its built-in value.
    Frames(8);
    std::thread platform([] { FirebaseUtil::InvokeFetchRemoteSuccess(); });
    // Joining ensures the event has been raised before the next check. The value is still false
    // there because the replacement is queued for the main thread, and Frames carries it out.
    platform.join();
    EXPECT_FALSE(LevelConfig::Instance()->move_enable);
    Frames();
    EXPECT_TRUE(LevelConfig::Instance()->move_enable);
}

TEST_F(GameConfigTest, DefaultsDictionaryHoldsTheGameEntriesAndRegisteredConfigs)
{
    const auto& alone = FirebaseUtil::InitSetDefaultParams();
    // With no config registered, the dictionary holds just the game's own eight entries, compared
    // below in their order as well.
    ASSERT_EQ(alone.size(), 8u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : alone)
        keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"app_rate", "app_interstitial", "enable_open_push",
                                        "star_btn_show_delay", "reward_btn_show_delay", "level_end_ad_show",
                                        "main_level_arrange_debug_url", "test_value"}));
    EXPECT_EQ(
        Vorn::RemoteDefaults::ToText(*alone.Find("app_interstitial")),
        R"({"level":5,"inter_cold":60,"reward_cold":60,"can_replace_reward":true,"cancel_btn_delay":5})");
    EXPECT_EQ(Vorn::RemoteDefaults::ToText(*alone.Find("main_level_arrange_debug_url")),
              FirebaseConst::CDNRoot() + "level/main_level_arrange_debug.json");

    // The call above returned a reference, so alone is not read again after this reset. Configs
    // are registered before the next call so that their defaults are included.
    FirebaseUtil::Reset();
    Registry().InitGameConfig(nullptr);
    const auto& withConfigs = FirebaseUtil::InitSetDefaultParams();
    ASSERT_TRUE(withConfigs.Find("level_config"));
    // A config's default is its whole JSON object, with flags that are false written out too.
    EXPECT_EQ(Vorn::RemoteDefaults::ToText(*withConfigs.Find("level_config")),
              R"({"move_enable":false,"bomb_enable":false,"obstacle_enable":false,"spawn_enable":false,)"
              R"("gold_tile_enable":false,"energy_ball_enable":false})");
    for (const char* key : {"level_reward", "star_reward", "combo", "cdn_config"})
        EXPECT_TRUE(withConfigs.Find(key)) << key;
}
} // namespace

/*
 * Checks how the game service turns currency movements into analytics events. A test calls a
 * static earn or spend method, and Reports() folds the recorded cloud events into one short line
 * each, so that a whole report can be compared as text. The level name in those lines comes from
 * the player record which the fixture stores and loads beforehand. The recorder is cleared after
 * that setup, so the reports come from the test's own calls.
 */
#include "GameServices/VornSDKService.h"

#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerDataVersionHandler.h"
#include "Vorn.Runtime/Analytics/AnalyticsFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace VornFramework;
using Method = VornSDKService::TransactionMethod;
using Strings = std::vector<std::string>;

// Gives a test running services, a player at level 12 and an empty recording.
class VornSDKServiceTest : public AnalyticsTesting::AnalyticsFixture
{
protected:
    void SetUp() override
    {
        // A save still under way from an earlier test could otherwise land on top of the record
        // written below and change the level.
        PlayerDataVersionHandler::WaitForSaves();
        AnalyticsFixture::SetUp();
        StartAllServices();
        // A record at level 12, so reports carry the level name "12".
        Engine::PreferenceStore::Default().SetString("quorvelantix_player_data_v2",
                                                     R"({"level":12,"bLevel":11})");
        // The record has to be in the store by now, since this call is what reads it.
        GameGlobalData::Instance().InitGameData(nullptr);
        recorder->Clear();
    }

    // "earn|spend currency value balance category/item level scene" of each currency report.
    Strings Reports() const
    {
        Strings reports;
        for (const auto& call : Calls("cloud", "LogEvent"))
        {
            std::string name = call.args["name"];
            // Skips the other cloud events, so a test sees currency reports and nothing else.
            if (name != "earn_virtual_currency" && name != "spend_virtual_currency")
                continue;
            // The numbers are printed with dump() and the texts with get(), which keeps quotes out
            // of the line. A report without a scene ends in "-", so a missing key can be told from
            // an empty one.
            const auto& p = call.args["params"];
            reports.push_back(std::string(name == "earn_virtual_currency" ? "earn " : "spend ") +
                              p["virtual_currency_name"].get<std::string>() + " " + p["value"].dump() + " " +
                              p["balance"].dump() + " " + p["item_category"].get<std::string>() + "/" +
                              p["item_name"].get<std::string>() + " " + p["level_name"].get<std::string>() +
                              " " + (p.contains("scene") ? p["scene"].get<std::string>() : "-"));
        }
        return reports;
    }
};

TEST_F(VornSDKServiceTest, EarnReportsFollowTheMethod)
{
    // A row pairs a method and a scene with the full line expected for 5 coins and a balance of 9.
    struct Case
    {
        Method method;
        const char* scene;
        std::string report;
    };
    // The item passed is "gift" in each row, but IAP, Ads, Level, IGC and FirstOpen put their own
    // item in its place; only the last three keep it. IGC comes with an empty scene and reports
    // "in_game", and FirstOpen reports no level.
    const Case cases[] = {
        {Method::IAP, "store", "earn coin 5 9 iap_buy/sku 12 store"},
        {Method::Ads, "ad_reward", "earn coin 5 9 reward/ads 12 ad_reward"},
        {Method::Level, "level_success", "earn coin 5 9 reward/level 12 level_success"},
        {Method::IGC, "", "earn coin 5 9 igc/coin 12 in_game"},
        {Method::FirstOpen, "game_start", "earn coin 5 9 reward/first_open not_set game_start"},
        {Method::Cheat, "cheat", "earn coin 5 9 reward/gift 12 cheat"},
        {Method::Prop, "x", "earn coin 5 9 reward/gift 12 x"},
        {Method::Default, "x", "earn coin 5 9 reward/gift 12 x"},
    };
    for (const auto& c : cases)
    {
        // Without the clear the lines of earlier rows would pile up and the comparison with a
        // single line would fail.
        recorder->Clear();
        VornSDKService::EarnCurrency("Coin", 5, 9, c.scene, "gift", c.method);
        EXPECT_EQ(Reports(), Strings{c.report}) << ToString(c.method);
    }
    EXPECT_TRUE(LogContains("[Game] --- SDK: EarnCurrency [coin]:5  ways: Default"));
    // A code without a name is logged by its number and reported as the default.
    recorder->Clear();
    VornSDKService::EarnCurrency("Coin", 5, 9, "x", "gift", static_cast<Method>(42));
    EXPECT_EQ(Reports(), Strings{"earn coin 5 9 reward/gift 12 x"});
    EXPECT_TRUE(LogContains("[Game] --- SDK: EarnCurrency [coin]:5  ways: 42"));
}

TEST_F(VornSDKServiceTest, SpendReportsAreBoostOrProp)
{
    // Boost is the one method here with a category of its own; Prop and Default both give "prop".
    // Names are sent in lower case, so "Hint" becomes "hint".
    VornSDKService::SpendCurrency("Hint", 1, 1, "level", "hint", Method::Boost);
    VornSDKService::SpendCurrency("Coin", 30, 70, "buy_prop", "hint", Method::Prop);
    VornSDKService::SpendCurrency("Coin", 30, 40, "theme_unlock", "not_set", Method::Default);
    // The star calls take no currency or item name: "star" is filled in for both, and the spending
    // side names "star_chest" as its item.
    VornSDKService::EarnStar(40, 40, "level_success", Method::Level);
    VornSDKService::CostStar(40, 0, "chest_progress", Method::Default);
    EXPECT_EQ(Reports(),
              (Strings{"spend hint 1 1 boost/hint 12 level", "spend coin 30 70 prop/hint 12 buy_prop",
                       "spend coin 30 40 prop/not_set 12 theme_unlock",
                       "earn star 40 40 reward/level 12 level_success",
                       "spend star 40 0 prop/star_chest 12 chest_progress"}));
}

TEST_F(VornSDKServiceTest, CollectionItemsDefaultToTheCurrentLevelAndLevelEnd)
{
    // Two missing values are filled in here, the level with "12" from the record and the scene
    // with "level_end". The next call gives both and they are used as they are. Unlike coins, the
    // collection name keeps its capitals.
    VornSDKService::EarnDiaHunt("DiaHuntClover", 2, 5, std::nullopt, std::nullopt, {});
    VornSDKService::EarnDiaHunt("DiaHuntClover", 1, 6, std::string("L3"), std::string("bag"), {});
    VornSDKService::SpendDiaHunt("DiaHuntClover", "stage_1", 6, 0, std::nullopt, std::nullopt);
    EXPECT_EQ(Reports(), (Strings{"earn DiaHuntClover 2 5 reward/level 12 level_end",
                                  "earn DiaHuntClover 1 6 reward/level L3 bag",
                                  "spend DiaHuntClover 6 0 bundle/stage_1 12 level_end"}));
    EXPECT_EQ(VornSDKService::GetCurrentLevelName(), "12");
}

TEST_F(VornSDKServiceTest, CoinUserValues)
{
    // Each setter writes one property of its own. The total isn't worked out from the other two,
    // although 115 is 100 plus 15 here.
    VornSDKService::SetTotalCoins(115);
    VornSDKService::SetFreeCoins(100);
    VornSDKService::SetIapCoins(15);
    EXPECT_TRUE(LogContains("[Game][SDK] --- SetTotalCoins::115"));
    Strings properties;
    for (const auto& call : Calls("cloud", "SetUserProperty"))
        properties.push_back(call.args["name"].get<std::string>() + "=" +
                             call.args["value"].get<std::string>());
    EXPECT_EQ(properties, (Strings{"coin=115", "noniap_coin=100", "iap_coin=15"}));
}
} // namespace

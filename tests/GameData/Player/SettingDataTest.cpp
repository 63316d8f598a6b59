/*
 * Runs the settings switches and the login-day check against the fixture's preference store, once
 * with nothing stored and once with values put there beforehand. Both keep static state that
 * outlives a single object, namely the ad muter callback and the new-day flag, so the tests reset
 * these by hand. The login tests move the clock to get from one day to the next.
 */
#include "GameData/Player/SettingData.h"

#include "GameData/GameStateFixture.h"
#include "GameData/Player/LocalData.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <gtest/gtest.h>

namespace
{
using namespace VornFramework;
using GameDataTest::GameStateFixture;

class SettingDataTest : public GameStateFixture
{
protected:
    // The muter is static and the tests' lambdas capture local vectors by reference, so it must be
    // dropped before another test can call into a dead one.
    void TearDown() override
    {
        SettingData::SetAdAudioMuter(nullptr);
        GameStateFixture::TearDown();
    }
};

TEST_F(SettingDataTest, FirstLaunchStoresEverySwitchOnAndUnmutesAds)
{
    std::vector<bool> muted;
    // Set before Init, because the first launch already calls the muter from there.
    SettingData::SetAdAudioMuter([&](bool m) { muted.push_back(m); });
    SettingData settings;
    settings.Init();
    // The fallback of -1 tells a missing key from a switch stored as 0.
    for (const char* key : {SettingData::KeyPushNotification, SettingData::KeyVibration,
                            SettingData::KeyMusic, SettingData::KeySound})
        EXPECT_EQ(Prefs().GetInt(key, -1), 1) << key;
    EXPECT_EQ(muted, std::vector<bool>{false});
    // Written, not flushed.
    EXPECT_EQ(CommittedText(SettingData::KeyMusic), "");
}

TEST_F(SettingDataTest, StoredSwitchesLoadWithoutSideEffects)
{
    Prefs().SetInt(SettingData::KeyMusic, 0);
    Prefs().SetInt(SettingData::KeyVibration, 0);
    std::vector<bool> muted;
    SettingData::SetAdAudioMuter([&](bool m) { muted.push_back(m); });
    SettingData settings;
    settings.Init();
    EXPECT_FALSE(settings.EnableMusic());
    EXPECT_FALSE(settings.EnableVibration());
    EXPECT_TRUE(settings.EnableSound());
    EXPECT_TRUE(muted.empty());

    // Music is already off here, yet setting it again still calls the muter: music false gives
    // muted true.
    settings.SetEnableMusic(false);
    EXPECT_EQ(muted, std::vector<bool>{true});
}

TEST_F(SettingDataTest, LoginDayCountsNewDaysOnly)
{
    LocalData local;
    local.InitLoginTime();
    EXPECT_TRUE(LocalData::IsNewDayLogin);
    std::string stored = Prefs().GetString(LocalData::KeyLoginTime);
    EXPECT_EQ(stored, Vorn::DateTime::Now().Date().ToStampText());
    // The stamp has eight date digits followed by the time, so only midnight of the login day is
    // stored.
    EXPECT_EQ(stored.substr(8), "T000000");

    // Later the same day: not a new day, and the stored text is left as it is.
    LocalData::IsNewDayLogin = false;
    std::string sameDay = stored.substr(0, 8) + "T120000";
    Prefs().SetString(LocalData::KeyLoginTime, sameDay);
    LocalData again;
    again.InitLoginTime();
    // The flag was cleared by hand after the first login, so false shows that this second call
    // didn't raise it.
    EXPECT_FALSE(LocalData::IsNewDayLogin);
    EXPECT_EQ(Prefs().GetString(LocalData::KeyLoginTime), sameDay);

    // One day in milliseconds; the LL suffix keeps the product in 64 bits.
    Vorn::WallClock::Advance(86400LL * 1000);
    LocalData nextDay;
    nextDay.InitLoginTime();
    EXPECT_TRUE(LocalData::IsNewDayLogin);
    EXPECT_NE(Prefs().GetString(LocalData::KeyLoginTime), stored);
}

TEST_F(SettingDataTest, UnreadableLoginDayCountsAsANewDay)
{
    // The dashes don't fit the stamp format. The text can't be read as a day, so it is replaced
    // with today's midnight stamp.
    Prefs().SetString(LocalData::KeyLoginTime, "2025-03-05");
    LocalData local;
    local.InitLoginTime();
    EXPECT_TRUE(LocalData::IsNewDayLogin);
    EXPECT_EQ(Prefs().GetString(LocalData::KeyLoginTime), Vorn::DateTime::Now().Date().ToStampText());
}
} // namespace

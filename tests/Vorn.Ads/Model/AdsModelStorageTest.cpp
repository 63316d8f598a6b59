/*
 * Checks when the ads model reaches the preference store and what is read back from it. Tests
 * change the model through the service, step time forward and look at the raw stored text, which
 * separates a change held in memory from one already written. A first change is written soon,
 * later ones wait out a two-second gap, and a pause or loss of focus cuts that wait short.
 */
#include "Vorn.Ads/Model/AdsModelStorage.h"

#include "Vorn.Ads/AdsFixture.h"

namespace
{
using namespace Vorn;
using AdsTest::AdsFixture;

class AdsModelStorageTest : public AdsFixture
{
protected:
    // Reads the store directly, past the model, so an empty result means nothing has been written.
    static std::string Stored()
    {
        return Engine::PreferenceStore::Default().GetString(AdsModel::kPreferenceKey, "");
    }
};

TEST_F(AdsModelStorageTest, AFirstStartHasDefaultsAndWritesNothingUntilAChange)
{
    AdsModel& model = Service().Model();
    EXPECT_FALSE(model.HasFirstRadsReward());
    EXPECT_FALSE(model.BuyNoAds());
    EXPECT_EQ(model.TchAD001RevValue(), 0.0);
    EXPECT_EQ(model.TchAD02RevValue(), 0.0);
    EXPECT_EQ(model.prevFbAdDate, "");
    StepSeconds(3);
    EXPECT_EQ(Stored(), "");

    model.SetBuyNoAds(true);
    StepSeconds(0.25);
    // One changed field writes the whole record, defaults included. The exact text also fixes the
    // key order.
    EXPECT_EQ(Stored(),
              R"({"hasFirstRadsReward":false,"tchAd001Value":0.0,"tchAd02Value":0.0,"buyNoAds":true,)"
              R"("prevFbAdDate":""})");
}

TEST_F(AdsModelStorageTest, ChangesWithinTwoSecondsOfAWriteWaitAndAreWrittenTogether)
{
    AdsModel& model = Service().Model();
    model.SetTchAD001RevValue(0.001);
    StepSeconds(0.25);
    ASSERT_NE(Stored().find("0.001"), std::string::npos);

    // The first write came at 0.25 s or earlier. At 1.75 s the gap is still open and the old 0.001
    // is stored; at 2.75 s it has passed, and both waiting values appear in one record.
    model.SetTchAD001RevValue(0.002);
    StepSeconds(1.0);
    model.SetTchAD02RevValue(0.003);
    StepSeconds(0.5);
    EXPECT_NE(Stored().find("0.001"), std::string::npos);
    StepSeconds(1.0);
    const std::string stored = Stored();
    EXPECT_NE(stored.find("\"tchAd001Value\":0.002"), std::string::npos);
    EXPECT_NE(stored.find("\"tchAd02Value\":0.003"), std::string::npos);
}

TEST_F(AdsModelStorageTest, APauseOrFocusLossWritesAPendingChangeAtOnce)
{
    for (bool byFocus : {false, true})
    {
        SCOPED_TRACE(byFocus ? "focus" : "pause");
        AdsModel& model = Service().Model();
        model.SetTchAD001RevValue(0.001);
        StepSeconds(0.25);
        // The flag flips on each pass, so it is a real change both times.
        model.SetHasFirstRadsReward(byFocus ? false : true);
        model.SetTchAD001RevValue(byFocus ? 0.004 : 0.005);
        StepSeconds(0.5);
        if (byFocus)
            Engine::Application::NotifyFocus(false);
        else
            Engine::Application::NotifyPause(true);
        // No time is stepped after the notification, and only half a second passed since the
        // values were set, so the new value can be here only because the notification wrote it.
        EXPECT_NE(Stored().find(byFocus ? "0.004" : "0.005"), std::string::npos);
        EXPECT_FALSE(AdsModelStorage::Create()->NeedToSave());
        // Back to focused and unpaused, so the second pass begins in the foreground.
        Engine::Application::NotifyFocus(true);
        Engine::Application::NotifyPause(false);
    }
}

TEST_F(AdsModelStorageTest, TheRevenueDateKeepsTheMinuteInOneUtcForm)
{
    AdsModel& model = Service().Model();
    model.SetPreviousFBAdRevenueDate(DateTime(2025, 5, 30, 13, 45, 59, 120, EDateTimeKind::Utc));
    // Seconds and milliseconds are cut, not rounded: 13:45:59.120 is kept as 134500.
    EXPECT_EQ(model.prevFbAdDate, "20250530T134500");
    EXPECT_EQ(model.PreviousFBAdRevenueDate(), DateTime(2025, 5, 30, 13, 45, 0, 0, EDateTimeKind::Utc));
    // Assigned to the field directly, past the setter, to plant text that is not a date. Reading
    // it gives the 1970 epoch instead of failing.
    model.prevFbAdDate = "yesterday";
    EXPECT_EQ(model.PreviousFBAdRevenueDate(), DateTime(1970, 1, 1, 0, 0, 0, 0, EDateTimeKind::Utc));
}

TEST_F(AdsModelStorageTest, AStoredRecordIsReadBackAndGarbageGivesDefaults)
{
    struct Row
    {
        const char* stored;
        bool firstReward;
        double sum001;
    };
    // A missing field takes its default while the others are kept. Broken JSON, an array at the
    // top level or a value of the wrong type, such as "0.5" in quotes, gives defaults without an
    // error.
    const Row rows[] = {
        {R"({"hasFirstRadsReward":true,"tchAd001Value":0.007,"tchAd02Value":0.1,"buyNoAds":true,"prevFbAdDate":""})",
         true, 0.007},
        {R"({"tchAd001Value":0.003})", false, 0.003},
        {"not json", false, 0.0},
        {"[1, 2]", false, 0.0},
        {R"({"hasFirstRadsReward":"yes"})", false, 0.0},
        {R"({"tchAd001Value":"0.5"})", false, 0.0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.stored);
        // The service of the previous row has to go first, or its model would answer in place of
        // the newly stored text.
        Engine::Application::Reset();
        Ads::AdService::Reset();
        Engine::PreferenceStore::Default().SetString(AdsModel::kPreferenceKey, row.stored);
        EXPECT_EQ(Service().Model().HasFirstRadsReward(), row.firstReward);
        EXPECT_DOUBLE_EQ(Service().Model().TchAD001RevValue(), row.sum001);
    }
}
} // namespace

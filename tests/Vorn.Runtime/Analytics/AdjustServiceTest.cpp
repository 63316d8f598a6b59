/*
 * Checks when ad revenue is sent to the attribution service and when it is held in a stored model.
 * With deferral on, impressions in the first minutes after first open only add to the model, which
 * goes out as one record once the delay has passed; after that, or with deferral off, each
 * impression is sent by itself. Tests move time with StepSeconds and read the calls that the
 * recording double received. Revenue from an earlier run is set up with HoldRevenue before Start.
 */
#include "AnalyticsFixture.h"

namespace
{
using namespace Vorn;
using AnalyticsTesting::AnalyticsFixture;
using AnalyticsTesting::StartMs;

constexpr double Minute = 60.0;

class AdjustServiceTest : public AnalyticsFixture
{
protected:
    void SetUp() override
    {
        // The base clears the preferences, so the first open time must be stored after it. The
        // memory copy is then dropped and the service reset, so that neither keeps an older value.
        // App age therefore starts at zero and equals the time stepped.
        AnalyticsFixture::SetUp();
        Engine::PreferenceStore::Default().SetString("FIRST_OPEN_TIME", std::to_string(StartMs));
        ZEBConfig::ClearMemory();
        AdjustService::Instance().Reset();
    }

    void Start(bool deferred, const std::string& token = "app-token")
    {
        AdjustService::Instance().Start(
            token, "fb-app", "fid-1", "dev-1", deferred, 0,
            [this](const std::string& adid) { readyAdid = adid; }, nullptr, nullptr, false);
    }

    void Impression(double value, const std::string& platform = "MAX")
    {
        AdjustService::Instance().TrackAdEvent(value, "network-a", "unit-1", "placement-1", "REWARDED",
                                               platform);
    }

    // Revenue an earlier run held back.
    static void HoldRevenue(int impressions, double revenue)
    {
        AdjustAdRevenueModel held;
        held.impressionCount = impressions;
        held.revenue = revenue;
        held.Save();
        AdjustService::Instance().Reset();
    }

    std::vector<Platform::RecordedCall> Revenues() const { return Calls("attribution", "TrackAdRevenue"); }

    std::string readyAdid;
};

TEST_F(AdjustServiceTest, FirstMinutesOnlyGrowTheModelThenOneAccumulatedRecordIsSent)
{
    Start(true);
    // Impressions fall at minutes 1 and 10, inside the default 30-minute window. The last step
    // ends two seconds past the window, leaving a few frames for the report to go out.
    StepSeconds(1 * Minute, 1.0f);
    Impression(0.02);
    StepSeconds(9 * Minute, 1.0f);
    Impression(0.03);
    EXPECT_TRUE(Revenues().empty());
    EXPECT_EQ(AdjustService::Instance().Model().impressionCount, 2);

    StepSeconds(20 * Minute + 2, 1.0f);
    const auto revenues = Revenues();
    ASSERT_EQ(revenues.size(), 1u);
    EXPECT_EQ(revenues[0].args["impressionCount"], 2);
    // Compared with a tolerance because 0.02 + 0.03 is a floating-point sum.
    EXPECT_NEAR(revenues[0].args["revenue"].get<double>(), 0.05, 1e-9);
    EXPECT_EQ(revenues[0].args["currency"], "USD");
    EXPECT_EQ(revenues[0].args["source"], "applovin_max_sdk");
    const AdjustAdRevenueModel model = AdjustService::Instance().Model();
    EXPECT_FALSE(model.HasData());
    EXPECT_TRUE(model.HasAccumulateRevenueReported());
    // The stored record is cleared too, so a restart reports nothing twice.
    EXPECT_FALSE(AdjustAdRevenueModel::Load().HasData());

    // After the window every impression is reported at once, with its delay parameters.
    Impression(0.04, "IRONSOURCE");
    ASSERT_EQ(Revenues().size(), 2u);
    const auto single = Revenues()[1].args;
    EXPECT_EQ(single["source"], "ironsource_sdk");
    EXPECT_EQ(single["network"], "network-a");
    // The dump fixes key order and shows that the numbers are sent as text. The age counts from
    // the stored first open time: 60 + 540 + 1202 seconds gives 1802000 ms.
    EXPECT_EQ(single["callbackParameters"].dump(),
              R"({"delay_minutes":"30","delay_minutes_source":"default","app_age_millis":")" +
                  std::to_string(Vorn::WallClock::NowMilliseconds() - StartMs) + R"("})");
    EXPECT_EQ(single["partnerParameters"].dump(), R"({"ad_unit_id":"unit-1","ad_format":"REWARDED"})");
}

TEST_F(AdjustServiceTest, ALongerRemoteDelayMovesTheReportAndAShorterOneReportsAtOnce)
{
    Start(true);
    StepSeconds(10 * Minute, 1.0f);
    Impression(0.1);
    // The remote value replaces the default 30 while revenue is already held, so minute 35 passes
    // silently and the report comes just after minute 60.
    AdjustService::Instance().SetAdRevDelayMinutes(60, DelayMinutesSource::RemoteConfig);
    StepSeconds(25 * Minute, 1.0f); // past the old 30-minute mark
    EXPECT_TRUE(Revenues().empty());
    StepSeconds(25 * Minute + 2, 1.0f); // past 60 minutes
    ASSERT_EQ(Revenues().size(), 1u);
    EXPECT_EQ(Revenues()[0].args["impressionCount"], 1);

    Impression(0.2);
    EXPECT_EQ(Revenues().size(), 2u); // outside the window now
}

TEST_F(AdjustServiceTest, AShorterRemoteDelayAlreadyPassedReportsAtOnce)
{
    Start(true);
    StepSeconds(10 * Minute, 1.0f);
    Impression(0.1);
    AdjustService::Instance().SetAdRevDelayMinutes(5, DelayMinutesSource::RemoteConfig);
    // No time is stepped after the call: at minute 10 a delay of 5 has already passed, so setting
    // it sends the held record directly.
    ASSERT_EQ(Revenues().size(), 1u);
    EXPECT_NEAR(Revenues()[0].args["revenue"].get<double>(), 0.1, 1e-9);
}

// Revenue held back by an earlier run is reported once the service has started, never before,
// and with the switch off every impression goes out at once.
TEST_F(AdjustServiceTest, HeldRevenueFromAnEarlierRunIsReportedAfterTheStart)
{
    HoldRevenue(3, 0.3);

    Start(false);
    std::vector<std::string> order;
    // Other attribution calls made during the start are left out, so only the order of these two
    // is compared.
    for (const auto& call : recorder->Calls())
        if (call.service == "attribution" && (call.method == "InitSdk" || call.method == "TrackAdRevenue"))
            order.push_back(call.method);
    EXPECT_EQ(order, (std::vector<std::string>{"InitSdk", "TrackAdRevenue"}));
    EXPECT_EQ(Revenues()[0].args["impressionCount"], 3);

    // The app is of age zero here, well inside the usual window, yet the impression is sent at
    // once because deferral is off.
    Impression(0.01);
    EXPECT_EQ(Revenues().size(), 2u);
}

TEST_F(AdjustServiceTest, ARemoteDelayArrivingBeforeTheStartWaitsForIt)
{
    HoldRevenue(1, 0.5);
    // Minute 40 is past the 30-minute delay, so the missing start is the only thing holding the
    // report back.
    StepSeconds(40 * Minute, 10.0f);
    AdjustService::Instance().SetAdRevDelayMinutes(30, DelayMinutesSource::RemoteConfig);
    EXPECT_TRUE(Revenues().empty());
    Start(true);
    EXPECT_EQ(Revenues().size(), 1u);
}

TEST_F(AdjustServiceTest, WithoutAnAppTokenNothingStartsAndHeldRevenueStays)
{
    HoldRevenue(2, 0.2);
    Start(true, "");
    EXPECT_TRUE(LogContains("Adjust没有设置token，无法进行初始化"));
    EXPECT_TRUE(Calls("attribution", "InitSdk").empty());
    // The stored record survives a refused start, so a later run with a token can still report it.
    EXPECT_TRUE(AdjustAdRevenueModel::Load().HasData());
}

TEST_F(AdjustServiceTest, StartSendsGlobalParametersAndReportsReadyAfterFiveSeconds)
{
    // Set before the start, so the id is already there and the delay measured below belongs to the
    // service.
    attribution->SetAdid("adid-77");
    Start(false);
    const auto globals = Calls("attribution", "AddGlobalCallbackParameter");
    ASSERT_EQ(globals.size(), 2u);
    EXPECT_EQ(globals[0].args["key"], "user_pseudo_id");
    EXPECT_EQ(globals[1].args["key"], "device_id");
    EXPECT_TRUE(attribution->LastConfig().preinstallTracking);
    EXPECT_EQ(attribution->LastConfig().fbAppId, "fb-app");
    // Fifty frames reach the five-second mark with nothing reported; the three further frames
    // below bring the callback with the id.
    StepSeconds(5.0, 0.1f);
    EXPECT_TRUE(readyAdid.empty());
    StepSeconds(0.3, 0.1f);
    EXPECT_EQ(readyAdid, "adid-77");
    EXPECT_TRUE(AdjustService::Instance().IsReady());
}

TEST_F(AdjustServiceTest, AnUnreadableStoredModelStartsEmpty)
{
    // Broken JSON and valid JSON with a wrongly typed field both load as an empty model, and
    // neither lets an error out.
    Engine::PreferenceStore::Default().SetString(AdjustAdRevenueModel::PreferenceKey, "{broken");
    EXPECT_FALSE(AdjustAdRevenueModel::Load().HasData());
    Engine::PreferenceStore::Default().SetString(AdjustAdRevenueModel::PreferenceKey,
                                                 R"({"impressionCount":"x"})");
    EXPECT_FALSE(AdjustAdRevenueModel::Load().HasData());
}
} // namespace

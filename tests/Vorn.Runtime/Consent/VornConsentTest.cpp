// The consent flow over a scripted consent plugin answering through the message host, and the
// DMA mapping.
#include "Platform/Consent/LocalConsentPlugin.h"
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Consent/GoogleDMAHelper.h"
#include "Vorn.Runtime/ServiceFixture.h"
#include "Vorn.Runtime/Utils/VornSDKCallback.h"

#include <string>
#include <vector>

namespace
{
using Vorn::GoogleDMAHelper;
using Vorn::VornConsent;

class VornConsentTest : public VornTest::ServiceFixture
{
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        plugin = std::make_shared<Platform::ScriptedConsentPlugin>();
        Platform::ConsentPlatform::SetPlugin(plugin);
    }

    // Starts the flow and lets the answer arrive; the statuses the caller heard.
    std::vector<int> Consent(const std::string& rule = "", double wallSeconds = 2.0)
    {
        // Each call gets a vector of its own, which the handler shares. An answer arriving late
        // for an earlier flow thus lands in that flow's vector and not in the new one. If nothing
        // arrives in time the result is empty, while statuses stays available for checks on later
        // calls.
        statuses = std::make_shared<std::vector<int>>();
        VornConsent::StartConsent([s = statuses](int status) { s->push_back(status); }, "", -1, rule, false);
        Pump([&] { return !statuses->empty(); }, wallSeconds);
        return *statuses;
    }

    std::vector<Platform::RecordedCall> Sharing()
    {
        return attribution->Recorder().Calls("TrackThirdPartySharing");
    }

    std::shared_ptr<Platform::ScriptedConsentPlugin> plugin;
    std::shared_ptr<std::vector<int>> statuses;
};

TEST(GoogleDMAHelperTest, PurposesToConsentResult)
{
    struct Case
    {
        const char* purposes;
        const char* rule;
        const char* result;
    };
    // A rule has four comma-separated entries, one for each result digit. Purposes count from 1,
    // "&" needs both sides, and 0 or an empty entry is granted. For "1,0,3&x,12" with all 11
    // purposes set: 1 is granted, 0 is granted, x is no purpose and 12 is out of range, giving
    // "1100". Three entries instead of four give "0000", even with all purposes set. The empty
    // rule's results agree with "1,0,3&4,1&7".
    const Case cases[] = {
        {"11111111111", "", "1111"},
        {"1000000", "", "1100"},
        {"1", "", "1100"},
        {"1011001", "", "1111"},
        {"0000000", "", "0100"},
        {"11111111111", "1,0,3&4", "0000"},
        {"1011001", "1, 0, 3 & 4, 1 & 7", "1111"},
        {"11111111111", "1,0,3&x,12", "1100"},
        {"11111111111", "0,,2,", "1111"},
    };
    for (const Case& c : cases)
    {
        // Purposes missing from a short text stay refused: "1" sets the first flag and leaves ten
        // false.
        std::vector<bool> flags(11, false);
        for (size_t i = 0; c.purposes[i] && i < flags.size(); ++i)
            flags[i] = c.purposes[i] == '1';
        auto consent = GoogleDMAHelper::ApplyPurposesRules(flags, c.rule);
        EXPECT_EQ(GoogleDMAHelper::ApplyGoogleMapRule(consent), c.result) << c.purposes << " / " << c.rule;
    }
    // This mapping is all or nothing and passes over the second flag: refusing the second still
    // gives "1111", refusing the third gives "0000".
    EXPECT_EQ(GoogleDMAHelper::ApplyVornMapRule({true, false, true, true}), "1111");
    EXPECT_EQ(GoogleDMAHelper::ApplyVornMapRule({true, true, false, true}), "0000");
}

TEST_F(VornConsentTest, EeaAnswerSetsConsentReportsOnceAndHandsOverTheStatus)
{
    plugin->SetAnswer(VornConsent::OBTAINED, "ok", "1");
    EXPECT_EQ(Consent(), std::vector<int>{VornConsent::OBTAINED});
    auto consent = cloudAnalytics->Recorder().Calls("SetConsent");
    ASSERT_EQ(consent.size(), 1u);
    EXPECT_EQ(consent[0].args["AdStorage"], "Granted");
    EXPECT_EQ(consent[0].args["AdPersonalization"], "Denied");
    ASSERT_EQ(Sharing().size(), 1u);
    EXPECT_EQ(Sharing()[0].args["granularOptions"]["google_dma"],
              (nlohmann::ordered_json{{"eea", "1"}, {"ad_personalization", "0"}, {"ad_user_data", "0"}}));
    EXPECT_EQ(GoogleDMAHelper::DmaResult(), "1100");
    EXPECT_EQ(log.CountContaining("GoogleDMAHelper::SetDMAStatus - status:1  rule:  result: 1100"), 1u);

    // The same answer on the next run: the attribution report again, no second "dma_gg".
    VornConsent::Reset();
    // Reset ends the flow's own state but not the stored result, which this second run meets
    // again.
    EXPECT_EQ(Consent(), std::vector<int>{VornConsent::OBTAINED});
    EXPECT_EQ(Sharing().size(), 2u);
    EXPECT_EQ(GoogleDMAHelper::DmaResult(), "1100");
}

TEST_F(VornConsentTest, NonEeaIsReportedOnceAcrossRuns)
{
    for (const char* purposes : {"", "10x1"})
    {
        SCOPED_TRACE(purposes);
        // The stored "not_eea" has to go between the two texts, or the second one would see no
        // report at all. The recorder is emptied for the same reason: its count must start at 0.
        ResetServices();
        Platform::ConsentPlatform::SetPlugin(plugin);
        attribution->Recorder().Clear();
        // The status alone decides here, so purposes that are empty or malformed, such as "10x1",
        // make no difference.
        plugin->SetAnswer(VornConsent::NOT_REQUIRED, "", purposes);
        EXPECT_EQ(Consent(), std::vector<int>{VornConsent::NOT_REQUIRED});
        ASSERT_EQ(Sharing().size(), 1u);
        EXPECT_EQ(Sharing()[0].args["granularOptions"]["google_dma"]["eea"], "0");
        EXPECT_EQ(GoogleDMAHelper::DmaResult(), "not_eea");
        VornConsent::Reset();
        EXPECT_EQ(Consent(), std::vector<int>{VornConsent::NOT_REQUIRED});
        EXPECT_EQ(Sharing().size(), 1u) << "the stored not_eea holds";
        EXPECT_TRUE(cloudAnalytics->Recorder().Calls("SetConsent").empty());
    }
}

// The message host is shared: only the "gdpr" answer ends the flow.
TEST_F(VornConsentTest, OnlyTheGdprAnswerEndsTheFlow)
{
    plugin->SetSilent(true);
    EXPECT_TRUE(Consent("", 0.05).empty());
    for (const char* other :
         {"not json at all", R"({"action":"analytics","data":{"status":3}})", "[1,2]", R"({"data":{}})"})
    {
        plugin->Send(other);
        Pump([] { return false; }, 0.05);
    }
    EXPECT_TRUE(statuses->empty());
    EXPECT_GE(log.CountContaining("[VornConsent] Parse callback Error"), 2u);

    struct Case
    {
        const char* message;
        int status;
    };
    // A numeric text counts as a number, so "3" gives 3. A "gdpr" message without a usable status
    // still ends the flow, with status 0, so the caller is not left waiting.
    const Case cases[] = {{R"({"action":"gdpr","data":{"status":2,"msg":"x"}})", 2},
                          {R"({"action":"gdpr","data":{"status":"3"}})", 3},
                          {R"({"action":"gdpr","data":{"status":"three"}})", 0},
                          {R"({"action":"gdpr","data":[]})", 0},
                          {R"({"action":"gdpr"})", 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        plugin->SetRawAnswer(c.message);
        plugin->SetSilent(false);
        EXPECT_EQ(Consent(), std::vector<int>{c.status});
        plugin->Send(c.message);
        Pump([] { return false; }, 0.05);
        EXPECT_EQ(statuses->size(), 1u) << "the handler is called once";
    }
}

TEST_F(VornConsentTest, PluginThatFailsToStartNeverAnswers)
{
    plugin->SetInitFails(true);
    // A failed start is not reported to the handler, and no request goes to the plugin.
    EXPECT_TRUE(Consent("", 0.05).empty());
    EXPECT_EQ(plugin->Requests(), 0);
}

TEST_F(VornConsentTest, DesktopPluginAnswersFromTheSettings)
{
    Platform::ConsentPlatform::Reset();
    struct Case
    {
        const char* region;
        const char* answer;
        int status;
        const char* result;
    };
    // The region is matched in either letter case. Accepting grants all four digits; rejecting
    // gives "0100", the same as a purposes text of zeros, because the second digit depends on no
    // purpose.
    const Case cases[] = {{"us", "accept", VornConsent::NOT_REQUIRED, "not_eea"},
                          {"DE", "accept", VornConsent::OBTAINED, "1111"},
                          {"fr", "reject", VornConsent::OBTAINED, "0100"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.region);
        ResetServices();
        Platform::PlatformSettings::Set("consent_region", c.region);
        Platform::PlatformSettings::Set("consent_answer", c.answer);
        EXPECT_EQ(Consent(), std::vector<int>{c.status});
        EXPECT_EQ(GoogleDMAHelper::DmaResult(), c.result);
    }
    // A debug geography is honoured for a listed test device only.
    Platform::PlatformSettings::Set("consent_region", "us");
    Platform::PlatformSettings::Set("consent_test_devices", nlohmann::json::array({"test-device"}));
    // With the region set to "us", the debug geography alone can place a device inside; an
    // unlisted device falls back to the region.
    EXPECT_TRUE(Platform::LocalConsentPlugin::IsInsideEea("test-device", VornConsent::DEBUG_GEOGRAPHY_EEA));
    EXPECT_FALSE(Platform::LocalConsentPlugin::IsInsideEea("other", VornConsent::DEBUG_GEOGRAPHY_EEA));
}
} // namespace

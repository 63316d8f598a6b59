/*
 * Checks the parts behind Analytics more closely: which social-kit call an event turns into, what
 * happens to events while that service is not running, how cloud parameters are typed, how many
 * records the record keeper holds, and what crash reporting forwards. The social-kit tests go
 * through Analytics::TrackEvent, while the others call the converter, the record keeper or the
 * crash agent directly.
 */
#include "AnalyticsFixture.h"
#include "Vorn.Runtime/Analytics/FBPurchaseEvent.h"
#include "Vorn.Runtime/Analytics/FirebaseEventDriver.h"
#include "Vorn.Runtime/Analytics/TrackingEvent.h"
#include "Vorn.Runtime/Analytics/VirtualCurrencyEvent.h"

namespace
{
using namespace Vorn;
using AnalyticsTesting::AnalyticsFixture;

class DriversTest : public AnalyticsFixture
{
};

// One event that is both a spent-credits and a purchase event.
class SpendAndPurchase : public TrackingEvent, public IFBSpentCreditsEvent, public IFBPurchaseEvent
{
public:
    // Carries no payload, so what the social kit gets must come from the getters below.
    SpendAndPurchase()
        : TrackingEvent("both", std::nullopt, EventSetting::GetFullSetting(), EventPriority::High)
    {
    }
    float Value() const override { return 2.5f; }
    std::string ContentID() const override { return "id"; }
    std::string ContentType() const override { return "type"; }
    std::string Currency() const override { return "USD"; }
};

TEST_F(DriversTest, SocialKitGetsSpentCreditsPurchasesAndPlainEvents)
{
    StartAllServices();
    // Matches two interfaces but causes one call: spent credits win over purchase, so this event
    // adds no LogPurchase.
    Analytics::TrackEvent(std::make_shared<SpendAndPurchase>());
    Analytics::TrackEvent(std::make_shared<FBPurchaseEvent>(1.5, "USD", "ads", "MAX"));
    Analytics::TrackEvent(
        std::make_shared<SpendVirtualCurrencyEvent>("coin", 3, 7, "prop", "hint", "L1", ""));
    Analytics::TrackEvent(TrackingEvent::Create("plain", std::nullopt, std::nullopt, EventPriority::Default));

    std::vector<std::string> social;
    // A purchase call has no name, so its currency stands in as the label, giving
    // "LogPurchase:USD".
    for (const auto& call : recorder->Calls())
        if (call.service == "social")
            social.push_back(call.method + ":" +
                             (call.args.contains("name") ? call.args["name"].get<std::string>()
                                                         : call.args["currency"].get<std::string>()));
    EXPECT_EQ(social, (std::vector<std::string>{"LogAppEvent:fb_mobile_spent_credits", "LogPurchase:USD",
                                                "LogAppEvent:fb_mobile_spent_credits", "LogAppEvent:plain"}));
    // The index counts LogAppEvent calls alone, so 1 is the virtual currency event; the purchase
    // between the two is a LogPurchase. Its value 3 becomes valueToSum 3.0, "hint" the content id
    // and "prop" the content type.
    const auto spent = Calls("social", "LogAppEvent")[1].args;
    EXPECT_EQ(spent["valueToSum"], 3.0);
    EXPECT_EQ(spent["params"].dump(), R"({"fb_content_id":"hint","fb_content_type":"prop"})");
}

TEST_F(DriversTest, SocialKitNotStartedDropsWithAnError)
{
    social->SetInitMode(Platform::EAnswerMode::Never);
    Analytics::Init();
    FBService::Instance().StartService(&Analytics::OnFBInitComplete);
    // Flushing by hand opens the driver although the service never answered. The event then goes
    // on to the service check, which drops it with an error, instead of waiting in the buffer as
    // in the held start below.
    Analytics::FBEventDriver()->TriggerFlush();
    Analytics::TrackEvent(TrackingEvent::Create("x", std::nullopt, std::nullopt, EventPriority::Default));
    EXPECT_TRUE(Calls("social", "LogAppEvent").empty());
    EXPECT_TRUE(LogContains("[FB] FB is not initialized, please call <FBService.StartService> first."));
}

TEST_F(DriversTest, SocialKitHeldStartDeliversOnceItCompletes)
{
    social->SetInitMode(Platform::EAnswerMode::Held);
    Analytics::Init();
    FBService::Instance().StartService(&Analytics::OnFBInitComplete);
    Analytics::TrackEvent(
        TrackingEvent::Create("waiting", std::nullopt, std::nullopt, EventPriority::Default));
    EXPECT_TRUE(Calls("social", "LogAppEvent").empty());
    // Completing the start runs the stored callback, which flushes the driver at once; no time
    // step is needed.
    social->CompleteInit();
    ASSERT_EQ(Calls("social", "LogAppEvent").size(), 1u);
    EXPECT_EQ(Calls("social", "LogAppEvent")[0].args["name"], "waiting");
}

// Needs no fixture, since ToParameters is static and touches no service.
TEST(FirebaseParametersTest, ConvertsEachValueTypeAsTheServiceExpects)
{
    EventData data = EventData::object();
    data["text"] = "t";
    data["flag"] = true;
    data["count"] = 7;
    data["ratio"] = 0.5;
    data["list"] = EventData::array({1, 2});
    // Parameters keep the order in which the keys were added. std::get throws when the variant
    // holds another type, so each check covers type and value: the flag becomes the text "true", 7
    // an int64_t, 0.5 a double, and the array its JSON text "[1,2]".
    const auto parameters = FirebaseEventDriver::ToParameters(data);
    ASSERT_EQ(parameters.size(), 5u);
    EXPECT_EQ(std::get<std::string>(parameters[0].value), "t");
    EXPECT_EQ(std::get<std::string>(parameters[1].value), "true");
    EXPECT_EQ(std::get<int64_t>(parameters[2].value), 7);
    EXPECT_EQ(std::get<double>(parameters[3].value), 0.5);
    EXPECT_EQ(std::get<std::string>(parameters[4].value), "[1,2]");
}

TEST_F(DriversTest, RecordKeeperHoldsTheLimitPlusOneAndDropsTheOldest)
{
    auto& records = AnalyticRecordManager::Instance();
    records.PushEvent("before", nullptr, 0, AnalyticSender::Vorn); // inactive: nothing kept
    // Popping with nothing stored returns a placeholder record named "empty" rather than failing.
    EXPECT_EQ(records.PopEvent(AnalyticSender::Vorn).eventName, "empty");

    records.InitRecorder(0);
    int dropped = 0;
    records.AddOnPopEvent([&](const RecordEvent&) { ++dropped; });
    // The limit is 500 and one more is held, so 502 pushes leave 501 records: e0 is dropped, the
    // pop listener runs once, and e1 is the oldest left.
    for (int i = 0; i < 502; ++i)
        records.PushEvent("e" + std::to_string(i), nullptr, 10, AnalyticSender::Firebase);
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(records.PopEvent(AnalyticSender::Firebase).eventName, "e1");
    EXPECT_EQ(records.PopEvent(AnalyticSender::Unknown).eventName, "empty");
}

TEST_F(DriversTest, CrashReportingGetsEngineExceptionsWithTimeAndTypeLetters)
{
    CrashlyticsAgent::Init();
    Engine::Debug::LogException("kaboom");
    Engine::Debug::LogWarning("only a warning");
    const auto exceptions = Calls("crash", "RecordException");
    ASSERT_EQ(exceptions.size(), 1u);
    // Local time of the pinned clock, then the type letters.
    const std::string message = exceptions[0].args["message"];
    // The time takes the first 17 characters, so the type letters start at index 17. The size
    // check keeps substr from throwing on a short message and gives an empty string, which fails
    // the comparison.
    EXPECT_EQ(message.size() > 21 ? message.substr(17, 4) : "", " [ex");
    EXPECT_NE(message.find("[ex] kaboom"), std::string::npos);
    // The warning is not forwarded in either form, as an exception or as a log line.
    EXPECT_TRUE(Calls("crash", "Log").empty());
}

TEST_F(DriversTest, CrashReportingIsSilentUntilTheCloudPlatformIsUp)
{
    CloudPlatformState::SetFirebaseInitialized(false);
    CrashlyticsAgent::Log("early");
    CrashlyticsAgent::SetUserId("u");
    // Both calls are dropped while the flag is off: no service at all has recorded anything.
    EXPECT_TRUE(recorder->Calls().empty());
}
} // namespace

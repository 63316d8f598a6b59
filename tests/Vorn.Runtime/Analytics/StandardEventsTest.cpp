/*
 * Pins down each standard event as the services see it: name, parameter text, routing and
 * priority. SetUp gives the event names attribution tokens, starts the services and turns on the
 * record keeper; Observe then runs one call, collects the records the drivers push and folds them
 * into one Seen per event. The golden table covers calls that yield a single event, and the later
 * tests cover calls that yield several or none, such as ad revenue and confirmed purchases.
 */
#include "AnalyticsFixture.h"
#include "Vorn.Runtime/Analytics/LevelEndSuccessEvent.h"

#include <functional>

namespace
{
using namespace Vorn;
using AnalyticsTesting::AnalyticsFixture;

// One standard event as the services saw it: its name, parameters in order, the services that
// received it ("V" own agent, "F" cloud, "A" attribution, "B" social kit, "-" for not) and its
// priority.
struct Seen
{
    std::string name;
    std::string params;
    std::string routing;
    int priority = 0;
};

// One expected result. The call field is just a label, printed when a check fails so that the row
// can be found.
struct GoldenRow
{
    const char* call;
    std::function<void()> run;
    const char* name;
    const char* params;
    const char* routing;
    int priority;
};

class StandardEventsTest : public AnalyticsFixture
{
protected:
    void SetUp() override
    {
        AnalyticsFixture::SetUp();
        // Every event name has an attribution token, so the attribution driver shows its routing.
        auto& tokens = VornSettings::Instance().AnalyticsSetting.adjustEventList;
        // A name missing from this list would lose its "A", as an event without a token is dropped
        // by attribution. earn_virtual_currency is listed and still shows "VF-B", so there the
        // dash comes from the event's own routing. Tokens are "tok_" plus the name, for example
        // "tok_iap_imp".
        for (const char* name : {"level_up",
                                 "unlock_achievement",
                                 "level_start",
                                 "level_end",
                                 "level_first_end",
                                 "iap_imp",
                                 "iap_close",
                                 "iap_clk",
                                 "iap_ret_true",
                                 "iap_ret_false",
                                 "first_iap",
                                 "iap_com_game_coins_100",
                                 "dev_audit",
                                 "earn_virtual_currency",
                                 "spend_virtual_currency",
                                 "level_end_success_50",
                                 "tch_ad_rev_roas_001",
                                 "tch_ad_rev_roas_02",
                                 "Purchase",
                                 "screen_view",
                                 "iap_purchase",
                                 "sub_purchase"})
            tokens.push_back({name, std::string("tok_") + name, ""});
        StartAllServices();
        // Recording has to be switched on, because the record keeper stores nothing while it is
        // inactive.
        AnalyticRecordManager::Instance().InitRecorder(0);
    }

    // Runs the call and groups what the drivers delivered, in delivery order: each event reaches
    // its services in the order own agent, cloud, attribution, social kit.
    std::vector<Seen> Observe(const std::function<void()>& run)
    {
        std::vector<RecordEvent> pushes;
        // The listener writes to a local vector by reference, so it is removed right after the
        // call, before that vector goes out of scope.
        const int listener = AnalyticRecordManager::Instance().AddOnPushEvent([&](const RecordEvent& record)
                                                                              { pushes.push_back(record); });
        run();
        AnalyticRecordManager::Instance().RemoveListener(listener);

        std::vector<Seen> seen;
        int lastSlot = -1;
        for (const auto& record : pushes)
        {
            // A record joins the current event if its slot is higher than the last and its name
            // fits. The same event sent twice gives slots 0,1,2,3,0,1,2,3, and the second 0 opens
            // a new entry. After "tch_ad_rev_roas_001" at slots 0 and 1, "Purchase" at slot 3 is
            // higher but has another name, so it opens one too.
            const int slot = Slot(record.sender);
            // The social kit records a spend under its own name.
            const bool sameEvent =
                !seen.empty() && slot > lastSlot &&
                (record.eventName == seen.back().name || record.eventName == "FBSpentCredits");
            // Parameters and priority are taken from the first service to report the event; later
            // records add only their routing letter.
            if (!sameEvent)
                seen.push_back({record.eventName,
                                record.data.is_null() ? "" : EventDataUtil::ToJson(record.data), "----",
                                record.priority});
            // Puts the service's letter at its own position: slot 2 turns "VF--" into "VFA-".
            seen.back().routing[static_cast<std::size_t>(slot)] = "VFAB"[slot];
            lastSlot = slot;
        }
        // Empties the stored records of all four senders, so they do not pile up from one call to
        // the next. A popped record with sender Unknown marks an empty queue; the loop body is
        // empty because the pop itself does the work.
        for (AnalyticSender sender : {AnalyticSender::Vorn, AnalyticSender::Firebase, AnalyticSender::Adjust,
                                      AnalyticSender::Facebook})
            while (AnalyticRecordManager::Instance().PopEvent(sender).sender != AnalyticSender::Unknown)
            {
            }
        return seen;
    }

    // Gives the service's position in the routing string. The numbers must rise in delivery order,
    // since Observe takes a slot that does not rise as the start of a new event. Facebook falls to
    // the default, 3.
    static int Slot(AnalyticSender sender)
    {
        switch (sender)
        {
        case AnalyticSender::Vorn:
            return 0;
        case AnalyticSender::Firebase:
            return 1;
        case AnalyticSender::Adjust:
            return 2;
        default:
            return 3;
        }
    }
};

// Each row must cause exactly one event. Parameters are compared as JSON text, so key order and
// number form count: 1.0 must not turn into 1.
TEST_F(StandardEventsTest, GoldenTable)
{
    // Extra data to merge into an event. A key the event already has is overwritten in place, so
    // LevelUp with level 5 reports 9 and "level" stays first. A new key such as "x" goes to the
    // end of a spend event, but ahead of the level in level_end_success_50.
    const EventData levelNine{{"level", 9}};
    const EventData extraX{{"x", 1}};
    // Optional values are left out when absent: an empty item id or scene adds no key, and neither
    // does a step or score of nullopt, while a score of 0 is kept. A click's product id is
    // extended only when plan and offer are both given, "p1:base:offer"; with the plan alone it
    // stays "p1". ProductIAP builds its event name from the product id, with dots turned into
    // underscores. Success is the text "true" in level_end but the number 1 in level_first_end.
    const GoldenRow rows[] = {
        {"LevelUp", [] { Analytics::LevelUp(5, "hero"); }, "level_up", R"({"level":5,"character":"hero"})",
         "VFAB", 10},
        {"LevelUp extra level", [&] { Analytics::LevelUp(5, "hero", levelNine); }, "level_up",
         R"({"level":9,"character":"hero"})", "VFAB", 10},
        {"UnlockAchievement", [] { Analytics::UnlockAchievement("a1"); }, "unlock_achievement",
         R"({"achievement_id":"a1"})", "VFAB", 10},
        {"LogLevelStart", [] { Analytics::LogLevelStart(3, "L3", "main", "item", "play", false); },
         "level_start",
         R"({"level":3,"level_name":"L3","item_category":"main","start_type":"play","replay":"false","item_id":"item"})",
         "VFAB", 10},
        {"LogLevelStart replay no item",
         [] { Analytics::LogLevelStart(3, "L3", "main", "", "replay", true); }, "level_start",
         R"({"level":3,"level_name":"L3","item_category":"main","start_type":"replay","replay":"true"})",
         "VFAB", 10},
        {"LogLevelEnd",
         [] { Analytics::LogLevelEnd(3, "success", "L3", "main", "", 100, std::nullopt, std::nullopt); },
         "level_end",
         R"({"level":3,"level_name":"L3","item_category":"main","success":"true","result":"success","duration":100})",
         "VFAB", 10},
        {"LogLevelEnd step score 0", [] { Analytics::LogLevelEnd(3, "fail", "L3", "main", "i", 100, 7, 0); },
         "level_end",
         R"({"level":3,"level_name":"L3","item_category":"main","success":"false","result":"fail","duration":100,"item_id":"i","step":7,"score":0})",
         "VFAB", 10},
        {"LevelFirstEnd", [] { Analytics::LevelFirstEnd("main", "L1", 1, "success", 50); }, "level_first_end",
         R"({"item_category":"main","level_name":"L1","level":1,"success":1,"result":"success","duration":50})",
         "VFAB", 10},
        {"LevelFirstEnd fail", [] { Analytics::LevelFirstEnd("main", "L1", 1, "fail", 50); },
         "level_first_end",
         R"({"item_category":"main","level_name":"L1","level":1,"success":0,"result":"fail","duration":50})",
         "VFAB", 10},
        {"IAPImp", [] { Analytics::IAPImp("Store"); }, "iap_imp", R"({"item_category":"Store"})", "VFAB", 10},
        {"IAPClose", [] { Analytics::IAPClose("Store"); }, "iap_close", R"({"item_category":"Store"})",
         "VFAB", 10},
        {"IAPClick plan and offer", [] { Analytics::IAPClick("Store", "p1", "base", "offer"); }, "iap_clk",
         R"({"item_category":"Store","item_name":"p1:base:offer","product_id":"p1:base:offer"})", "VFAB", 10},
        {"IAPClick plan only", [] { Analytics::IAPClick("Store", "p1", "base", ""); }, "iap_clk",
         R"({"item_category":"Store","item_name":"p1","product_id":"p1"})", "VFAB", 10},
        {"IAPRetTrue", [] { Analytics::IAPRetTrue("Store", "p1", 1.99, "EUR", "o1", "product", true, ""); },
         "iap_ret_true",
         R"({"item_category":"Store","item_name":"p1","product_id":"p1","value":1.99,"currency":"EUR","order_id":"o1","type":"product","isfree":"1"})",
         "VFA-", 10},
        {"IAPRetTrue offer",
         [] { Analytics::IAPRetTrue("Store", "p1", 1.0, "USD", "o1", "subscription", false, "off"); },
         "iap_ret_true",
         R"({"item_category":"Store","item_name":"p1","product_id":"p1","value":1.0,"currency":"USD","order_id":"o1","type":"subscription","isfree":"0","basePlan":"off"})",
         "VFA-", 10},
        {"IAPRetFalse", [] { Analytics::IAPRetFalse("Store", "p1", "cancel"); }, "iap_ret_false",
         R"({"item_category":"Store","item_name":"p1","product_id":"p1","result":"cancel"})", "VFAB", 10},
        {"FirstIAP", [] { Analytics::FirstIAP("p1", 0.99, "USD"); }, "first_iap",
         R"({"item_name":"p1","value":0.99,"currency":"USD"})", "VFAB", 10},
        {"ProductIAP", [] { Analytics::ProductIAP("com.game.coins_100", "coins", 0.99, "USD"); },
         "iap_com_game_coins_100", R"({"item_name":"coins","value":0.99,"currency":"USD"})", "VFAB", 10},
        {"EarnVirtualCurrency",
         [] { Analytics::EarnVirtualCurrency("coin", 5, 100, "reward", "ads", "L2", "home"); },
         "earn_virtual_currency",
         R"({"virtual_currency_name":"coin","value":5,"balance":100,"level_name":"L2","item_name":"ads","item_category":"reward","scene":"home"})",
         "VF-B", 10},
        {"SpendVirtualCurrency no scene",
         [&] { Analytics::SpendVirtualCurrency("coin", 5, 95, "prop", "hint", "L2", "", extraX); },
         "spend_virtual_currency",
         R"({"virtual_currency_name":"coin","value":5,"balance":95,"level_name":"L2","item_name":"hint","item_category":"prop","x":1})",
         "VF-B", 10},
        {"TrackLevelEndSuccessEvent 50",
         [&] { Analytics::TrackLevelEndSuccessEvent(std::make_shared<LevelEndSuccessEvent>(50, extraX)); },
         "level_end_success_50", R"({"x":1,"level":50})", "VFAB", 0},
        {"Tch02ADRev mode 001", [] { Analytics::Tch02ADRev(0.3, "MAX"); }, "tch_ad_rev_roas_02",
         R"({"ad_platform":"MAX","value":0.3,"currency":"USD"})", "VF--", 0},
        {"FBPurchase", [] { Analytics::FBPurchase(0.5, "USD", "ads", "MAX"); }, "Purchase",
         R"({"ad_platform":"MAX","value":0.5,"currency":"USD","content_id":"ads"})", "---B", 0},
        {"SetCurrentScreen", [] { Analytics::SetCurrentScreen("home", "MainView"); }, "screen_view",
         R"({"screen_name":"home","screen_class":"MainView"})", "-F--", 10},
        {"IAPPurchaseReport",
         []
         {
             // The purchase token and receipt, "ptok" and "rcpt", do not show up in the expected
             // parameters, and the sandbox flag is sent as the text "false".
             Analytics::IAPPurchaseReport("iap_purchase", 2.5, "p1", "o1", "IAP", "2024-01-05", "ptok",
                                          "rcpt", false, "USD");
         },
         "iap_purchase",
         R"({"platform":"google_play","value":2.5,"currency":"USD","product_id":"p1","order_type":"IAP","order_id":"o1","trans_ts":"2024-01-05","sandbox":"false"})",
         "VFA-", 0},
    };
    for (const auto& row : rows)
    {
        const auto seen = Observe(row.run);
        // Ends the test on a wrong count, because the checks below read seen[0], which does not
        // exist when nothing was delivered.
        ASSERT_EQ(seen.size(), 1u) << row.call;
        EXPECT_EQ(seen[0].name, row.name) << row.call;
        EXPECT_EQ(seen[0].params, row.params) << row.call;
        EXPECT_EQ(seen[0].routing, row.routing) << row.call;
        EXPECT_EQ(seen[0].priority, row.priority) << row.call;
    }
}

// Shortens each event to "name/routing", for example "Purchase/---B", so a whole sequence fits in
// one comparison.
std::vector<std::string> Names(const std::vector<Seen>& seen)
{
    std::vector<std::string> names;
    for (const auto& s : seen)
        names.push_back(s.name + "/" + s.routing);
    return names;
}

TEST_F(StandardEventsTest, AbnormalAdRevenueSendsOnlyTheAudit)
{
    // Just above the bound of 5.0, the audit takes the place of both the revenue event and the
    // social-kit purchase.
    const auto abnormal = Observe([] { Analytics::Tch001ADRev(5.01, "MAX"); });
    ASSERT_EQ(Names(abnormal), (std::vector<std::string>{"dev_audit/VF--"}));
    // Matches only this part of the audit's parameters, so the test does not depend on the rest of
    // the text.
    EXPECT_NE(abnormal[0].params.find(R"("item_category":"tch_ad_rev_value_abnormal","ad_platform":"MAX")"),
              std::string::npos);
    // 5.0 exactly is normal: the revenue event, then the social-kit purchase in mode 001.
    EXPECT_EQ(Names(Observe([] { Analytics::Tch001ADRev(5.0, "MAX"); })),
              (std::vector<std::string>{"tch_ad_rev_roas_001/VF--", "Purchase/---B"}));
    // The 0.2 sum is never checked.
    EXPECT_EQ(Names(Observe([] { Analytics::Tch02ADRev(9.0, "MAX"); })),
              (std::vector<std::string>{"tch_ad_rev_roas_02/VF--"}));
}

TEST_F(StandardEventsTest, ModeTwoMovesTheSocialKitPurchaseToTheLargerSum)
{
    Analytics::SetTchFbMode(TchFbModeEnum::Mode02);
    // In mode 001 this call would add a Purchase, as the 5.0 case above shows; here it sends the
    // revenue event alone.
    EXPECT_EQ(Names(Observe([] { Analytics::Tch001ADRev(0.01, "MAX"); })),
              (std::vector<std::string>{"tch_ad_rev_roas_001/VF--"}));
    // The purchase now follows this sum instead. In mode 001 the same call sends no purchase,
    // which the golden table checks with 0.3.
    EXPECT_EQ(Names(Observe([] { Analytics::Tch02ADRev(0.2, "MAX"); })),
              (std::vector<std::string>{"tch_ad_rev_roas_02/VF--", "Purchase/---B"}));
}

TEST_F(StandardEventsTest, ConfirmedPurchaseReportsRevenueThenThePurchaseThenTheReturn)
{
    IAPOrderInfo order;
    order.productId = "p1";
    order.orderId = "o1";
    order.payDate = "2024-01-05";
    order.payPrice = 1.99;
    order.userCurrency = "EUR";
    order.scene = "Store";
    order.purchaseToken = "secret-purchase-token";
    // One confirmed order gives five events. Unlike ad revenue, where the purchase directly
    // follows the 001 event, both revenue events come first here and one purchase follows them, in
    // the default mode 001.
    EXPECT_EQ(Names(Observe([&] { Analytics::ReportIAPSuccessEvent(&order, 2.1, false); })),
              (std::vector<std::string>{"tch_ad_rev_roas_001/VF--", "tch_ad_rev_roas_02/VF--",
                                        "Purchase/---B", "iap_purchase/VFA-", "iap_ret_true/VFA-"}));
    // The token reaches attribution, never the log.
    EXPECT_EQ(Calls("attribution", "TrackEvent").at(0).args["purchaseToken"], "secret-purchase-token");
    for (const auto& line : LogLines())
        EXPECT_EQ(line.find("secret-purchase-token"), std::string::npos) << line;

    // Type 1 marks a subscription: the fourth event becomes sub_purchase instead of iap_purchase,
    // and the first revenue event carries order type "SUB".
    order.orderType = 1;
    const auto subscription = Observe([&] { Analytics::ReportIAPSuccessEvent(&order, 2.1, false); });
    EXPECT_EQ(subscription[3].name, "sub_purchase");
    EXPECT_NE(subscription[0].params.find(R"("order_type":"SUB")"), std::string::npos);
}

TEST_F(StandardEventsTest, AFreePurchaseIsSkippedUnlessItIsATest)
{
    IAPOrderInfo order;
    order.productId = "p1";
    // A value of 0.0 without the test flag sends nothing at all, not even the return event.
    EXPECT_TRUE(Observe([&] { Analytics::ReportIAPSuccessEvent(&order, 0.0, false); }).empty());
    // With the test flag set, the same zero value passes and yields the full set of five events.
    EXPECT_EQ(Observe([&] { Analytics::ReportIAPSuccessEvent(&order, 0.0, true); }).size(), 5u);
    // A null order is accepted and sends nothing, even though the value here is not zero.
    EXPECT_TRUE(Observe([] { Analytics::ReportIAPSuccessEvent(nullptr, 1.0, false); }).empty());
}

TEST_F(StandardEventsTest, LevelEndSuccessAboveTheLimitIsDropped)
{
    // 51 is the first level past the limit; level 50 is still delivered, as the golden table
    // shows.
    EXPECT_TRUE(
        Observe([] { Analytics::TrackLevelEndSuccessEvent(std::make_shared<LevelEndSuccessEvent>(51)); })
            .empty());
}

TEST_F(StandardEventsTest, AnEventWithoutAnAttributionTokenIsDroppedThereOnly)
{
    // Raises the log level so that the search for tokens below also covers detailed lines.
    Log::SetLogLevel(LogLevel::Max);
    const auto seen = Observe(
        []
        {
            // This name is not in the token list from SetUp. The default routing takes in all four
            // services, so only the "A" goes missing and the other three still receive the event.
            Analytics::TrackEvent(
                TrackingEvent::Create("no_token", std::nullopt, std::nullopt, EventPriority::Default));
        });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].routing, "VF-B");
    EXPECT_EQ(Calls("attribution", "TrackEvent").size(), 0u);
    // The counterpart with a token: the one attribution call found afterwards must come from this
    // event, as the count was zero just before.
    const auto withToken = Observe([] { Analytics::IAPImp("Store"); });
    const auto sent = Calls("attribution", "TrackEvent");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args["eventToken"], "tok_iap_imp");
    // Attribution gets the event's parameters as callback parameters, next to the token that
    // stands for the name.
    EXPECT_EQ(sent[0].args["callbackParameters"].dump(), R"({"item_category":"Store"})");
    // Event tokens are client settings: they reach the service, not the log.
    for (const auto& line : LogLines())
        EXPECT_EQ(line.find("tok_"), std::string::npos) << line;
    EXPECT_TRUE(LogContains("[Adjust] --- Event token not found for no_token!!"));
}
} // namespace

/*
 * Pins down the wire form of the ad records: event name, JSON keys and their order, routing flags
 * and priority. One table holds an expected row for each record type and a single loop compares
 * them all. The other tests follow a paid record through its two conversions, first to the revenue
 * record and then to the attribution record, and check fields that are kept on the object but left
 * out of the JSON.
 */
#include "Vorn.Ads/Events/AdRecords.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Vorn;
using namespace Vorn::Ads;

// Routing as "F A B V" flags (cloud, attribution, social kit, own agent), each 1 or 0.
std::string Routing(const ITrackingEvent& e)
{
    const EventSetting* s = e.Setting();
    // A record may carry no setting at all; returning a word instead of digits keeps that apart
    // from "0000", where a setting exists with everything off.
    if (s == nullptr)
        return "none";
    auto bit = [](bool on) { return on ? "1" : "0"; };
    // The digits stand in the order cloud, attribution, social kit, own agent, so "1001" means
    // cloud and own agent only, and "1101" adds attribution.
    return std::string(bit(s->EnableFirebaseAnalytics)) + bit(s->EnableAdjustAnalytics) +
           bit(s->EnableFacebookAnalytics) + bit(s->EnableVornAnalytics);
}

// One expected row. The record is held through the base interface so that all the different types
// fit in one table.
struct Golden
{
    std::shared_ptr<const ITrackingEvent> record;
    const char* name;
    // Compact JSON text exactly as dump() prints it, with no spaces and the keys in the order the
    // record adds them.
    const char* data;
    const char* routing;
    EventPriority priority;
};

TEST(AdRecordsTest, EveryRecordHasItsNameKeysInOrderRoutingAndPriority)
{
    // Rows to watch: error codes are sent as strings ("-1", "204") while durations and counts are
    // numbers. Empty texts are not treated alike: iads_clk and ad_impression replace them with
    // "not_set", while bads_imp, iads_imp and rads_paid send them empty. Only ad_impression goes
    // to attribution and has the raised priority.
    const std::vector<Golden> table = {
        {std::make_shared<BadsLoadEvent>("u", "p"), "bads_load", R"({"item_name":"u","item_category":"p"})",
         "1001", EventPriority::Default},
        {std::make_shared<BadsLoadedEvent>("u", "p", 1500, "src", "np", "wf"), "bads_loaded",
         R"({"item_name":"u","item_category":"p","duration":1500})", "1001", EventPriority::Default},
        {std::make_shared<BadsFailedEvent>("u", "p", -1, 20, "wf"), "bads_failed",
         R"({"item_name":"u","item_category":"p","error_code":"-1","duration":20})", "1001",
         EventPriority::Default},
        {std::make_shared<BadsImpEvent>("u", ""), "bads_imp", R"({"item_name":"u","item_category":""})",
         "1001", EventPriority::Default},
        {std::make_shared<BadsClickEvent>("u", "p"), "bads_clk", R"({"item_name":"u","item_category":"p"})",
         "1001", EventPriority::Default},
        {std::make_shared<BadsPaidEvent>("u", "USD", 0.5, "src", "ap", "cr", "BANNER", "p", "MAX"),
         "bads_paid",
         R"({"value":0.5,"currency":"USD","ad_platform":"MAX","ad_source":"src","ad_unit_name":"u",)"
         R"("ad_placement":"ap","ad_creative_id":"cr","item_category":"p"})",
         "1001", EventPriority::Default},
        {std::make_shared<BadsHideEvent>(3, 1), "bads_hide", R"({"loaded_times":3,"failed_times":1})", "1001",
         EventPriority::Default},
        {std::make_shared<IadsLoadEvent>("u", "p"), "iads_load", R"({"item_name":"u","item_category":"p"})",
         "1001", EventPriority::Default},
        {std::make_shared<IadsLoadedEvent>("u", "p", 7, "src", "np", "wf"), "iads_loaded",
         R"({"item_name":"u","item_category":"p","duration":7})", "1001", EventPriority::Default},
        {std::make_shared<IadsFailedEvent>("u", "p", 204, 9, ""), "iads_failed",
         R"({"item_name":"u","item_category":"p","error_code":"204","duration":9})", "1001",
         EventPriority::Default},
        {std::make_shared<IadsImpEvent>("u", "src", "ap", "cr", "", "MAX"), "iads_imp",
         R"({"ad_platform":"MAX","ad_source":"src","ad_unit_name":"u","ad_placement":"ap","ad_creative_id":"cr",)"
         R"("item_category":""})",
         "1001", EventPriority::Default},
        {std::make_shared<IadsClickEvent>("u", "USD", 0.1, "src", "", "", "", "MAX"), "iads_clk",
         R"({"value":0.1,"currency":"USD","ad_platform":"MAX","ad_source":"src","ad_unit_name":"u",)"
         R"("ad_placement":"not_set","ad_creative_id":"not_set","item_category":"not_set"})",
         "1001", EventPriority::Default},
        {std::make_shared<IadsCloseEvent>("u", "level_new", 3000), "iads_close",
         R"({"item_category":"level_new","duration":3000})", "1001", EventPriority::Default},
        {std::make_shared<IadsPaidEvent>("u", "USD", 0.25, "src", "INTER", "ap", "cr", "p", "MAX"),
         "iads_paid",
         R"({"value":0.25,"currency":"USD","ad_platform":"MAX","ad_source":"src","ad_unit_name":"u",)"
         R"("ad_placement":"ap","ad_creative_id":"cr","item_category":"p"})",
         "1001", EventPriority::Default},
        {std::make_shared<RadsLoadEvent>("u", "p"), "rads_load", R"({"item_name":"u","item_category":"p"})",
         "1001", EventPriority::Default},
        {std::make_shared<RadsLoadedEvent>("u", "p", 1, "src", "np", "wf"), "rads_loaded",
         R"({"item_name":"u","item_category":"p","duration":1})", "1001", EventPriority::Default},
        {std::make_shared<RadsFailedEvent>("u", "p", 2, 3, "wf"), "rads_failed",
         R"({"item_name":"u","item_category":"p","error_code":"2","duration":3})", "1001",
         EventPriority::Default},
        {std::make_shared<RadsImpEvent>("u", "src", "ap", "cr", "hint", "MAX"), "rads_imp",
         R"({"ad_platform":"MAX","ad_source":"src","ad_unit_name":"u","ad_placement":"ap","ad_creative_id":"cr",)"
         R"("item_category":"hint"})",
         "1001", EventPriority::Default},
        {std::make_shared<RadsClickEvent>("u", "USD", 0.0, "src", "ap", "cr", "hint", "MAX"), "rads_clk",
         R"({"value":0.0,"currency":"USD","ad_platform":"MAX","ad_source":"src","ad_unit_name":"u",)"
         R"("ad_placement":"ap","ad_creative_id":"cr","item_category":"hint"})",
         "1001", EventPriority::Default},
        {std::make_shared<RadsCloseEvent>("u", "hint", 12), "rads_close",
         R"({"item_category":"hint","duration":12})", "1001", EventPriority::Default},
        {std::make_shared<RadsRewardedEvent>("u", "USD", 0.02, "src", "ap", "cr", "hint", "MAX"),
         "rads_rewarded",
         R"({"value":0.02,"currency":"USD","ad_platform":"MAX","ad_source":"src","ad_unit_name":"u",)"
         R"("ad_placement":"ap","ad_creative_id":"cr","item_category":"hint"})",
         "1001", EventPriority::Default},
        {std::make_shared<RadsFirstRewardedEvent>("u", "hint"), "first_rads_rewarded",
         R"({"item_name":"u","item_category":"hint"})", "1001", EventPriority::Default},
        {std::make_shared<RadsPaidEvent>("u", "USD", 0.004, "src", "REWARDED", "", "", "hint", "MAX"),
         "rads_paid",
         R"({"value":0.004,"currency":"USD","ad_platform":"MAX","ad_source":"src","ad_unit_name":"u",)"
         R"("ad_placement":"","ad_creative_id":"","item_category":"hint"})",
         "1001", EventPriority::Default},
        {std::make_shared<AdImpressionEvent>("u", "USD", 0.004, "src", "", "", "REWARDED", "MAX"),
         "ad_impression",
         R"({"value":0.004,"currency":"USD","ad_platform":"MAX","ad_source":"src","ad_format":"REWARDED",)"
         R"("ad_unit_name":"u","ad_placement":"not_set","ad_creative_id":"not_set"})",
         "1101", EventPriority::Emergence},
    };
    // The fixed count makes a dropped row fail the test. A new record type needs a row here and a
    // higher number.
    ASSERT_EQ(table.size(), 24u);
    for (const Golden& row : table)
    {
        // Names the record in each failure message, as all rows share the checks below.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.record->EventName(), row.name);
        // ASSERT and not EXPECT, because the next check dereferences the pointer.
        ASSERT_NE(row.record->Data(), nullptr);
        // Comparing text rather than parsed JSON makes key order and number format count too: a
        // zero amount has to print as 0.0, not 0.
        EXPECT_EQ(row.record->Data()->dump(), row.data);
        EXPECT_EQ(Routing(*row.record), row.routing);
        EXPECT_EQ(row.record->Priority(), row.priority);
    }
}

TEST(AdRecordsTest, PaidRecordsKeepTheirInputsAndCopyIntoTheRevenueRecord)
{
    // The full-screen records take the format right after the source; the banner's after the
    // creative id. Both land in the same field.
    const RadsPaidEvent rads("u", "USD", 0.25, "Facebook", "REWARDED", "ap", "", "hint", "MAX");
    const BadsPaidEvent bads("u", "USD", 0.25, "Facebook", "ap", "", "BANNER", "level_view", "MAX");
    // The arguments involved are all strings, so two of them swapped would still compile; reading
    // the fields back is what catches a wrong position.
    EXPECT_EQ(rads.adFormat, "REWARDED");
    EXPECT_EQ(rads.adPlacement, "ap");
    EXPECT_EQ(bads.adFormat, "BANNER");
    EXPECT_EQ(bads.adPlacement, "ap");

    // The conversion builds a separate record with its own data: the format is added, the item
    // category is dropped.
    const auto copy = rads.ToAdImpressionEvent();
    EXPECT_EQ(copy->EventName(), "ad_impression");
    // The paid record was given an empty creative id. The replacement by "not_set" happens in the
    // revenue record, whereas rads_paid itself sends the empty text.
    EXPECT_EQ((*copy->Data())["ad_creative_id"], "not_set");
    EXPECT_EQ((*copy->Data())["ad_format"], "REWARDED");
    EXPECT_FALSE(copy->Data()->contains("item_category"));

    // This second conversion starts from the revenue record, not from the paid one, so it inherits
    // values already replaced there.
    const AdjustAdImpressionEvent attribution = copy->ToAdjustAdImpressionEvent();
    EXPECT_EQ(attribution.eventName, "ad_impression");
    EXPECT_EQ(attribution.adPlatform, "MAX");
    EXPECT_EQ(attribution.adSource, "Facebook");
    EXPECT_EQ(attribution.adFormat, "REWARDED");
    // The ad unit, sent as ad_unit_name in the JSON, arrives here under adUnitId.
    EXPECT_EQ(attribution.adUnitId, "u");
    EXPECT_EQ(attribution.adPlacement, "ap");
    // The "not_set" comes through from the step before; the attribution side does not see the
    // original empty text.
    EXPECT_EQ(attribution.adCreativeId, "not_set");
    EXPECT_EQ(attribution.currency, "USD");
    EXPECT_DOUBLE_EQ(attribution.value, 0.25);
}

TEST(AdRecordsTest, FieldsNotSentAreStillReadable)
{
    // The last three arguments never reach the JSON, which for this record holds only item_name,
    // item_category and duration, but subscribers can still read them from the object.
    const IadsLoadedEvent loaded("u", "p", 10, "src", "np", "wf");
    EXPECT_EQ(loaded.adSource, "src");
    EXPECT_EQ(loaded.networkPlacement, "np");
    EXPECT_EQ(loaded.waterfallName, "wf");
    const RadsCloseEvent close("unit", "hint", 5);
    EXPECT_EQ(close.unitId, "unit");
    // The close record keeps its unit id as a field only; its JSON carries just the category and
    // the duration.
    EXPECT_FALSE(close.Data()->contains("item_name"));
}
} // namespace

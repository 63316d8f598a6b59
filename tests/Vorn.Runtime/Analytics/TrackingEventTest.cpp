/*
 * Pins the exact text of event settings and tracking events, and how parameter objects merge and
 * become JSON. The cases run without a fixture and share no state. Key order matters throughout,
 * because the expected strings spell it out.
 */
#include "Vorn.Runtime/Analytics/TrackingEvent.h"

#include "Vorn.Runtime/Analytics/EventData.h"

#include <gtest/gtest.h>

namespace
{
using namespace Vorn;

TEST(EventSettingTest, DefaultRoutesToTheOwnAgentOnlyAndFactoriesAreFresh)
{
    const EventSetting plain;
    EXPECT_EQ(plain.ToString(), "EvenSetting: firebase:False, adjust:False, facebook:False, vorn:True");
    EXPECT_EQ(EventSetting::GetFullSetting().ToString(),
              "EvenSetting: firebase:True, adjust:True, facebook:True, vorn:True");
    EXPECT_EQ(EventSetting::FirebaseAndVorn().ToString(),
              "EvenSetting: firebase:True, adjust:False, facebook:False, vorn:True");

    // Clearing a flag here must not show in the next GetFullSetting(), which still has adjust on.
    EventSetting changed = EventSetting::GetFullSetting();
    changed.EnableAdjustAnalytics = false;
    EXPECT_FALSE(changed.EnableAdjustAnalytics);
    EXPECT_TRUE(EventSetting::GetFullSetting().EnableAdjustAnalytics);
}

TEST(TrackingEventTest, TextFormListsDataInInsertionOrderOrNull)
{
    EventData data = EventData::object();
    data["zeta"] = 1;
    data["alpha"] = "two";
    data["flag"] = true;
    data["zeta"] = 3; // replaced in place
    const auto withData = TrackingEvent::Create("e", data, EventSetting(), EventPriority::High);
    EXPECT_EQ(withData->ToString(),
              "eventName: e, setting: EvenSetting: firebase:False, adjust:False, "
              "facebook:False, vorn:True, priority: High data: \nzeta: 3\nalpha: two\nflag: True\n");

    const auto without = TrackingEvent::Create("f", std::nullopt, std::nullopt, EventPriority::Unknown);
    EXPECT_EQ(without->Data(), nullptr);
    EXPECT_EQ(without->Setting(), nullptr);
    const std::string text = without->ToString();
    // Just the tail is compared: "data: " is 6 characters, the line break 1 and NULL 4, which
    // makes 11.
    EXPECT_EQ(text.substr(text.size() - 11), "data: \nNULL");
}

TEST(EventDataTest, MergeReplacesInPlaceAndTreatsNullAsAbsent)
{
    EventData built = EventData::object();
    built["a"] = 1;
    built["b"] = 2;
    EventData extra = EventData::object();
    extra["c"] = 3;
    extra["a"] = "x";
    // "a" exists in built, so it takes "x" but stays first; "c" is new and goes to the end.
    EXPECT_EQ(EventDataUtil::ToJson(EventDataUtil::Merge(built, extra)), R"({"a":"x","b":2,"c":3})");
    // EventData() is JSON null, unlike EventData::object(), so the other side comes back
    // unchanged.
    EXPECT_EQ(EventDataUtil::ToJson(EventDataUtil::Merge(built, EventData())), R"({"a":1,"b":2})");
    EXPECT_EQ(EventDataUtil::ToJson(EventDataUtil::Merge(EventData(), extra)), R"({"c":3,"a":"x"})");
    EXPECT_TRUE(EventDataUtil::Merge(EventData(), EventData()).is_null());
}

TEST(EventDataTest, InvalidUtf8IsReplacedInsteadOfThrowing)
{
    EventData data = EventData::object();
    // The byte 0xff cannot occur in UTF-8, and nlohmann's default dump() throws on it.
    data["name"] = std::string("bad\xff");
    EXPECT_NO_THROW(EventDataUtil::ToJson(data));
}
} // namespace

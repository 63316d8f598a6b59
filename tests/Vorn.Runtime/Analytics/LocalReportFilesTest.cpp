/*
 * Runs Analytics and crash reporting against the file-writing services and reads the results back
 * from disk. Each test acts first, then parses the report files and compares the "call" and "name"
 * fields line by line, so the order in a file stands for the order of delivery.
 */
#include "AnalyticsFixture.h"
#include "Engine/Storage/PersistentData.h"
#include "Vorn.Runtime/Analytics/TrackingEvent.h"

#include <fstream>

namespace
{
using namespace Vorn;
using AnalyticsTesting::AnalyticsFixture;

// With no doubles put in, the services are the desktop stand-ins: one JSON-lines file per
// service in the data folder, in the order the game reported.
class LocalReportFilesTest : public AnalyticsFixture
{
protected:
    void SetUp() override
    {
        // The reset comes after the fixture's own set-up, so doubles put in there are gone before
        // the test runs. Deleting the folder keeps lines from earlier runs out of the counts.
        AnalyticsFixture::SetUp();
        AnalyticsPlatform::Reset();
        std::filesystem::remove_all(AnalyticsPlatform::ReportFolder());
    }

    // Reads the file afresh on each call. A file that does not exist gives an empty list, while a
    // line that is not valid JSON throws and fails the test.
    static std::vector<nlohmann::json> Lines(const std::string& file)
    {
        std::vector<nlohmann::json> lines;
        std::ifstream in(AnalyticsPlatform::ReportFolder() / file);
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    // Filters by call, because a service's file also holds lines that are not events, such as
    // set-up calls.
    static std::vector<std::string> EventNames(const std::string& file, const std::string& call)
    {
        std::vector<std::string> names;
        for (const auto& line : Lines(file))
            if (line["call"] == call)
                names.push_back(line["name"]);
        return names;
    }
};

TEST_F(LocalReportFilesTest, EachServiceWritesItsEventsInOrder)
{
    Analytics::Init();
    for (const char* name : {"one", "two", "three"})
    {
        EventData data = EventData::object();
        data["name"] = name;
        Analytics::TrackEvent(TrackingEvent::Create(name, data, std::nullopt, EventPriority::Default));
    }
    // The first three events are waiting at this point and "four" is tracked afterwards, so the
    // expected order shows that the flush finishes before later events are written.
    StartAllServices();
    Analytics::TrackEvent(TrackingEvent::Create("four", std::nullopt, std::nullopt, EventPriority::Default));

    const std::vector<std::string> expected{"one", "two", "three", "four"};
    EXPECT_EQ(EventNames("cloud_analytics.jsonl", "logEvent"), expected);
    EXPECT_EQ(EventNames("social_kit.jsonl", "logAppEvent"), expected);
    EXPECT_EQ(EventNames("own_analytics.jsonl", "logEvent"), expected);
    // "four" has no payload. The default covers a missing "params" key, so an absent field and a
    // null one both pass.
    EXPECT_EQ(Lines("cloud_analytics.jsonl").back().value("params", nlohmann::json()).is_null(), true);
}

TEST_F(LocalReportFilesTest, CrashReportsGoToTheirOwnFile)
{
    CrashlyticsAgent::Init();
    Engine::Debug::LogError("something broke");
    CrashlyticsAgent::SetCustomKey("level", "3");
    const auto lines = Lines("crash_reports.jsonl");
    // Stops here if lines are missing, since the checks below index up to 2. An engine error is
    // written as a "log" call with the letter [e], not as an exception.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "setCrashlyticsCollectionEnabled");
    EXPECT_EQ(lines[1]["call"], "log");
    EXPECT_NE(lines[1]["message"].get<std::string>().find("[e] something broke"), std::string::npos);
    EXPECT_EQ(lines[2]["call"], "setCustomKey");
}
} // namespace

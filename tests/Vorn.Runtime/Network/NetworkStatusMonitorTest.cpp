// The network monitor over a scripted connectivity plugin whose lists arrive from its thread.
#include "Vorn.Runtime/Network/NetworkStatusMonitor.h"

#include "Platform/Network/LocalConnectivityPlugin.h"
#include "Vorn.Runtime/ServiceFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using Vorn::Network::NetworkMonitorData;
using Vorn::Network::NetworkStatusMonitor;

// Runs a monitor against the scripted plugin and collects its two callbacks in changes and
// offline. Start and Go set the plugin's list and then let time or the pump run, because a new
// list only reaches the monitor after that.
class NetworkStatusMonitorTest : public VornTest::ServiceFixture
{
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        plugin = std::make_shared<Platform::ScriptedConnectivityPlugin>();
        Platform::ConnectivityPlatform::SetPlugin(plugin);
    }
    void TearDown() override
    {
        // The monitor goes first, while the plugin and the services of the base fixture are still
        // in place.
        monitor.reset();
        ServiceFixture::TearDown();
    }

    // The list is set before the monitor is built, so it is the first one the monitor sees, and
    // the half second lets it arrive. Calling this again after monitor.reset() plays a restart;
    // the collected callbacks stay.
    void Start(std::vector<std::string> state)
    {
        plugin->SetState(std::move(state));
        monitor =
            std::make_unique<NetworkStatusMonitor>([this](const std::string& s) { changes.push_back(s); },
                                                   [this](const std::string& s) { offline.push_back(s); });
        StepSeconds(0.5);
    }

    void Go(std::vector<std::string> state)
    {
        std::string expected = NetworkStatusMonitor::StatusFromList(state);
        // Counted before the list changes, so that a callback arriving at once is not missed. Go
        // waits for one more change, so call it with a list whose status differs from the current
        // one.
        size_t seen = changes.size();
        plugin->SetState(std::move(state));
        ASSERT_TRUE(Pump([&] { return changes.size() > seen; }));
        ASSERT_EQ(monitor->CurrentNetworkStatus(), expected);
    }

    std::shared_ptr<Platform::ScriptedConnectivityPlugin> plugin;
    std::unique_ptr<NetworkStatusMonitor> monitor;
    std::vector<std::string> changes;
    std::vector<std::string> offline;
};

TEST(NetworkStatusFromListTest, ListsToStatus)
{
    struct Case
    {
        std::vector<std::string> list;
        const char* status;
    };
    // Wi-Fi wins over mobile, and "-vpn" is only added to one of those two, whatever the order of
    // the list. A VPN alone has no carrier and counts as "none", as does a list with nothing known
    // in it.
    const Case cases[] = {{{"wifi"}, "wifi"},
                          {{"vpn", "wifi"}, "wifi-vpn"},
                          {{"mobile"}, "mobile"},
                          {{"mobile", "vpn"}, "mobile-vpn"},
                          {{"wifi", "mobile"}, "wifi"},
                          {{"vpn"}, "none"},
                          {{}, "none"},
                          {{"ethernet"}, "none"}};
    for (const Case& c : cases)
        EXPECT_EQ(NetworkStatusMonitor::StatusFromList(c.list), c.status);
}

TEST_F(NetworkStatusMonitorTest, OutagesReportTheFirstOfTheDayOnly)
{
    Start({"wifi"});
    EXPECT_EQ(monitor->CurrentNetworkStatus(), "wifi");
    EXPECT_EQ(monitor->OffLineFromNetworkStatus(), "wifi");

    // Three seconds without network is no outage.
    Go({});
    StepSeconds(3);
    Go({"wifi"});
    StepSeconds(5);
    EXPECT_TRUE(offline.empty());
    EXPECT_EQ(monitor->OffLineFromNetworkStatus(), "wifi");

    Go({"mobile"});
    // A VPN alone is an outage as well. After five seconds it is reported with the status from
    // before it, here "mobile".
    Go({"vpn"});
    StepSeconds(5);
    ASSERT_EQ(offline, std::vector<std::string>{"mobile"});
    EXPECT_EQ(monitor->OffLineFromNetworkStatus(), "none");
    // The day of the report is remembered; it is what holds back further reports on the same date.
    EXPECT_EQ(monitor->TriggerAt().Day(), 1);

    // A second outage the same day, also after a restart, reports nothing.
    Go({"wifi"});
    Go({});
    StepSeconds(5);
    EXPECT_EQ(offline.size(), 1u);
    monitor.reset();
    Start({"wifi"});
    Go({});
    StepSeconds(5);
    EXPECT_EQ(offline.size(), 1u);
    // The day was also saved outside the monitor, which is how the restarted one knew that it had
    // reported.
    EXPECT_EQ(NetworkMonitorData::Load().triggerAt.Day(), 1);
}

TEST_F(NetworkStatusMonitorTest, OutageAcrossMidnightIsReportedOnTheNewDay)
{
    // 23:59:57 UTC, reported once already today.
    Vorn::WallClock::SetFixed((VornTest::ServiceNow + 86400 - 3) * 1000);
    Start({"mobile"});
    // Marks the first day as reported. The outage starts seconds before midnight and is long
    // enough to count only after it, so the date at that moment is day 2 and the report goes out.
    monitor->SetTriggerAt(Vorn::DateTime::UtcNow());
    Go({});
    StepSeconds(5);
    ASSERT_EQ(offline, std::vector<std::string>{"mobile"});
    EXPECT_EQ(monitor->TriggerAt().Day(), 2);
}

TEST_F(NetworkStatusMonitorTest, PluginThatCannotStartLeavesTheStatusEmpty)
{
    // Must come before Start, which builds the monitor. The status then stays empty rather than
    // "none", which tells a watcher that did not start from a device without network.
    plugin->SetInitializeResult(false);
    Start({"wifi"});
    EXPECT_EQ(monitor->CurrentNetworkStatus(), "");
    EXPECT_EQ(log.CountContaining("[NET][A] --- Failed to initialize ConnectivityWatcherAndroid"), 1u);
    EXPECT_EQ(log.CountContaining("[NET] --- init watcher failed"), 1u);
}

TEST(NetworkMonitorDataTest, RecordTextRoundTripsAndBadTextIsRefused)
{
    NetworkMonitorData data;
    data.offlineFrom = "mobile-vpn";
    // The text holds minutes only, so the seconds are zero here to let the value read back compare
    // equal.
    data.triggerAt = Vorn::DateTime(2025, 6, 1, 14, 5, 0, 0, Vorn::EDateTimeKind::Utc);
    EXPECT_EQ(data.ToText(), "mobile-vpn|06/01/2025 14:05");
    std::string reason;
    // Writing pads month, day and hour to two digits, but reading also accepts them without
    // padding.
    auto read = NetworkMonitorData::FromText("mobile-vpn|6/1/2025 14:05", reason);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->offlineFrom, "mobile-vpn");
    EXPECT_EQ(read->triggerAt, data.triggerAt);
    // Refused are a missing separator, an empty or differently written date, and dates that do not
    // exist, such as 31 February or month 13.
    for (const char* bad :
         {"", "wifi", "wifi|", "wifi|2025-06-01", "wifi|02/31/2025 10:00", "wifi|13/01/2025 1:00"})
        EXPECT_FALSE(NetworkMonitorData::FromText(bad, reason)) << bad;
}

// No monitor is started here: IsNetAvailable sees a new plugin list at once. A VPN alone does not
// count as a connection.
TEST_F(NetworkStatusMonitorTest, ConnectivityFeedsReachability)
{
    plugin->SetState({"wifi"});
    EXPECT_TRUE(Vorn::NetworkUtil::IsNetAvailable());
    plugin->SetState({"vpn"});
    EXPECT_FALSE(Vorn::NetworkUtil::IsNetAvailable());
    // With the scripted plugin gone, the "offline" setting decides the answer.
    Platform::ConnectivityPlatform::Reset();
    Platform::PlatformSettings::Set("offline", true);
    EXPECT_FALSE(Vorn::NetworkUtil::IsNetAvailable());
}
} // namespace

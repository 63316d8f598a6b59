#include "Platform/Analytics/LocalAnalyticsAgentPlugin.h"

#include "Engine/Debug.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>

#include "Support/LoopbackServerThread.h"
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using Platform::LocalAnalyticsAgentPlugin;
namespace fs = std::filesystem;
using Json = nlohmann::json;

class PluginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        dir = fs::temp_directory_path() / ("vorn_plugin_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override
    {
        fs::remove_all(dir);
        Engine::Debug::SetEchoToStderr(true);
    }

    std::vector<Json> Lines() const
    {
        std::vector<Json> lines;
        std::ifstream in(dir / "own_analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            lines.push_back(Json::parse(line));
        return lines;
    }

    static Platform::AnalyticsPluginInit Init(const std::string& baseUrl = "")
    {
        Platform::AnalyticsPluginInit init;
        init.appId = "app";
        init.baseUrl = baseUrl;
        init.sdkVersion = "1.3.0";
        return init;
    }

    fs::path dir;
};

TEST_F(PluginTest, WithoutACollectorEveryEventIsALineAndCountsAsUploaded)
{
    LocalAnalyticsAgentPlugin plugin(dir);
    plugin.Init(Init());
    plugin.SetDeviceId("secret-device");
    plugin.LogEvent("first", R"({"a":1,"b":"x"})", 10);
    plugin.LogEvent("second", "", 0);
    EXPECT_EQ(plugin.GetEventCountAll(), 2);
    EXPECT_EQ(plugin.GetEventCountUploaded(), 2);

    std::vector<std::string> calls;
    for (const auto& line : Lines())
    {
        calls.push_back(line["call"].get<std::string>() +
                        (line.contains("name") ? ":" + line["name"].get<std::string>() : ""));
        EXPECT_EQ(line.dump().find("secret-device"), std::string::npos);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "setUser", "logEvent:first", "logEvent:second"}));
    EXPECT_EQ(Lines()[2]["params"].dump(), R"({"a":1,"b":"x"})");
    EXPECT_TRUE(Json::parse(plugin.GetAuditSnapshot()).is_object());
}

// A loopback collector that records the batches it accepts and can refuse them.
class CollectorTest : public PluginTest
{
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        _server.Post("/collect",
                     [this](const httplib::Request& req, httplib::Response& res)
                     {
                         std::lock_guard lock(_mutex);
                         if (_refuse)
                         {
                             res.status = 503;
                             ++_refused;
                         }
                         else
                         {
                             _batches.push_back(Json::parse(req.body));
                             res.status = 200;
                             res.set_content("{}", "application/json");
                         }
                         _changed.notify_all();
                     });
        _serving = std::make_unique<TestSupport::LoopbackServerThread>(_server);
        _port = _serving->Port();
        ASSERT_GT(_port, 0);
    }
    void TearDown() override
    {
        _serving.reset();
        PluginTest::TearDown();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/collect"; }

    // The names of all accepted events, once at least count of them have arrived (10 s at most).
    std::vector<std::string> WaitForEvents(std::size_t count)
    {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, 10s, [&] { return AcceptedLocked().size() >= count; });
        return AcceptedLocked();
    }

    bool WaitForRefusals(int count)
    {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, 10s, [&] { return _refused >= count; });
    }

    void Refuse(bool refuse)
    {
        std::lock_guard lock(_mutex);
        _refuse = refuse;
    }

    Json FirstBatch()
    {
        std::lock_guard lock(_mutex);
        return _batches.empty() ? Json() : _batches.front();
    }

private:
    std::vector<std::string> AcceptedLocked() const
    {
        std::vector<std::string> names;
        for (const auto& batch : _batches)
            for (const auto& event : batch["events"])
                names.push_back(event["name"]);
        return names;
    }

    httplib::Server _server;
    std::unique_ptr<TestSupport::LoopbackServerThread> _serving;
    int _port = 0;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Json> _batches;
    bool _refuse = false;
    int _refused = 0;
};

TEST_F(CollectorTest, BatchesArePostedInOrderWithTheUser)
{
    LocalAnalyticsAgentPlugin plugin(dir);
    plugin.Init(Init(Url()));
    plugin.SetUid("uid-1");
    plugin.SetUserProperty("coin", "5");
    for (int i = 0; i < 25; ++i)
        plugin.LogEvent("e" + std::to_string(i), R"({"i":)" + std::to_string(i) + "}", 10);
    plugin.UploadNow();
    const auto names = WaitForEvents(25);
    ASSERT_EQ(names.size(), 25u);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(names[i], "e" + std::to_string(i));
    const Json batch = FirstBatch();
    EXPECT_EQ(batch["app_id"], "app");
    EXPECT_EQ(batch["user"]["uid"], "uid-1");
    EXPECT_EQ(batch["user"]["properties"]["coin"], "5");
    EXPECT_EQ(batch["events"][0]["params"]["i"], 0);
}

TEST_F(CollectorTest, ARefusedBatchStaysQueuedIsReportedAndGoesOutLater)
{
    std::mutex messagesMutex;
    std::vector<std::string> messages;
    LocalAnalyticsAgentPlugin plugin(dir);
    plugin.SetMessageChannel(
        [&](const std::string& object, const std::string& method, const std::string& message)
        {
            std::lock_guard lock(messagesMutex);
            messages.push_back(object + "." + method + " " + message);
        });
    plugin.Init(Init(Url()));
    plugin.InitCallback("VornCallback", "OnCallback");
    plugin.SetEnableErrorLog(true);
    Refuse(true);
    plugin.LogEvent("urgent", "", 0);
    ASSERT_TRUE(WaitForRefusals(1));
    EXPECT_EQ(plugin.GetEventCountUploaded(), 0);

    Refuse(false);
    plugin.LogEvent("next", "", 10);
    plugin.UploadNow();
    EXPECT_EQ(WaitForEvents(2), (std::vector<std::string>{"urgent", "next"}));

    std::lock_guard lock(messagesMutex);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0].rfind("VornCallback.OnCallback ", 0), 0u);
    const Json message = Json::parse(messages[0].substr(messages[0].find(' ') + 1));
    EXPECT_EQ(message["action"], "logger_error");
    EXPECT_EQ(message["data"]["code"], 14);
}

TEST_F(CollectorTest, EventsStillWaitingAtTheEndAreKeptInTheFile)
{
    {
        LocalAnalyticsAgentPlugin plugin(dir);
        plugin.Init(Init("http://127.0.0.1:1/unreachable"));
        plugin.LogEvent("kept", "", 10);
    }
    bool found = false;
    for (const auto& line : Lines())
        found |= line.value("name", "") == "kept" && line.value("uploaded", true) == false;
    EXPECT_TRUE(found);
}
} // namespace

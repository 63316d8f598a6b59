/*
 * Checks how LocalRemoteConfigService gets values from a file or an HTTP endpoint and serves them.
 * Fetch reads and parses, Activate puts the fetched values in force, and GetValue answers with a
 * text and its source. File fetches answer before Fetch returns, and a clock held by the fixture
 * decides how old they are. Endpoint fetches answer through completions queued in _posted, which
 * run when the test pumps them, so those tests wait with FetchAndWait.
 */
#include "Platform/RemoteConfig/LocalRemoteConfigService.h"

#include "Engine/Debug.h"
#include "Engine/Net/HttpClient.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackServerThread.h"
#include "Support/PostedActions.h"
#include "Support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace
{
using namespace std::chrono_literals;
using Platform::ERemoteTaskStatus;
using Platform::ERemoteValueSource;
using Platform::LocalRemoteConfigService;

// Replaces earlier content. The temporary stream is closed at the end of its statement, so the
// next fetch sees the full text.
void Write(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// An empty member means that the callback did not run, which a test can tell from a failure or a
// false.
struct Outcome
{
    std::optional<ERemoteTaskStatus> fetch;
    std::optional<bool> activated;
};

class LocalRemoteConfigServiceTest : public ::testing::Test
{
protected:
    void SetUp() override { Engine::Debug::SetEchoToStderr(false); }

    LocalRemoteConfigService::Options FileOptions()
    {
        LocalRemoteConfigService::Options options;
        options.dataFile = dir / "data" / "remote_config.json";
        options.packagedFile = dir / "assets" / "remote_config.json";
        // Reads the fixture's clock at each call, so a test can move time after the service is
        // built. The fixture has to outlive the service.
        options.nowMs = [this] { return nowMs; };
        return options;
    }

    // The callbacks write into a local by reference and the result is returned at once, so this
    // suits file fetches, which answer inside the call. Zero cache seconds makes the service read
    // the file again.
    static Outcome FetchAndActivate(LocalRemoteConfigService& service, int64_t cacheSeconds = 0)
    {
        Outcome outcome;
        service.Fetch(cacheSeconds,
                      [&](ERemoteTaskStatus status, const std::string&) { outcome.fetch = status; });
        service.Activate([&](ERemoteTaskStatus, bool activated) { outcome.activated = activated; });
        return outcome;
    }

    EngineTest::TempDir dir;
    // Counted in milliseconds, while Fetch takes its cache age in seconds.
    int64_t nowMs = 1000;
};

TEST_F(LocalRemoteConfigServiceTest, ServesTheDataFileCopiedFromThePackagedOne)
{
    // Only the packaged file is written, so the first fetch has to create the data file from it.
    // Values of other types become text: 5 gives "5", an object its compact JSON, and null an
    // empty text.
    Write(dir / "assets" / "remote_config.json",
          R"({"text":"hi","n":5,"flag":true,"cfg":{"level":3},"nil":null})");
    LocalRemoteConfigService service(FileOptions());
    // "text" is in the file as well, and the fetched value wins; "d" has nothing but its default.
    service.SetDefaults({{"d", "dv"}, {"text", "default"}});

    Outcome outcome = FetchAndActivate(service);
    EXPECT_EQ(outcome.fetch, ERemoteTaskStatus::RanToCompletion);
    EXPECT_EQ(outcome.activated, true);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "remote_config.json"));
    EXPECT_EQ(service.GetValue("text").text, "hi");
    EXPECT_EQ(service.GetValue("text").source, ERemoteValueSource::Remote);
    EXPECT_EQ(service.GetValue("n").text, "5");
    EXPECT_EQ(service.GetValue("flag").text, "true");
    EXPECT_EQ(service.GetValue("cfg").text, R"({"level":3})");
    EXPECT_EQ(service.GetValue("nil").text, "");
    EXPECT_EQ(service.GetValue("d").source, ERemoteValueSource::Default);
    EXPECT_EQ(service.GetValue("none").source, ERemoteValueSource::Static);
    // Defaults and fetched values are listed together, sorted, with "text" appearing once.
    EXPECT_EQ(service.Keys(), (std::vector<std::string>{"cfg", "d", "flag", "n", "nil", "text"}));

    // The developer edits the data file; the packaged file stays as it was.
    Write(dir / "data" / "remote_config.json", R"({"text":"edited"})");
    outcome = FetchAndActivate(service);
    EXPECT_EQ(service.GetValue("text").text, "edited");
    // A fetch replaces the whole set. "n" is no longer in the file and has no default, so it falls
    // back to Static.
    EXPECT_EQ(service.GetValue("n").source, ERemoteValueSource::Static);
    // Unchanged values activate to nothing new.
    outcome = FetchAndActivate(service);
    EXPECT_EQ(outcome.fetch, ERemoteTaskStatus::RanToCompletion);
    EXPECT_EQ(outcome.activated, false);
}

TEST_F(LocalRemoteConfigServiceTest, ABrokenFileFailsTheFetchAndKeepsTheValues)
{
    Write(dir / "data" / "remote_config.json", R"({"a":"1"})");
    LocalRemoteConfigService service(FileOptions());
    // Good values go in first, so there is something for the failed fetches to leave alone.
    FetchAndActivate(service);
    EngineTest::LogCapture log;
    // A value nested 65,000 deep would overflow the stack where values are dumped.
    const std::string deep = "{\"a\":" + std::string(65000, '[') + std::string(65000, ']') + "}";
    // The four cases are a cut-off object, an array at the root, an empty file and a value nested
    // too deep.
    for (const std::string& broken : {std::string("{\"a\":"), std::string("[1,2]"), std::string(), deep})
    {
        Write(dir / "data" / "remote_config.json", broken);
        Outcome outcome = FetchAndActivate(service);
        EXPECT_EQ(outcome.fetch, ERemoteTaskStatus::Faulted) << broken;
        EXPECT_EQ(outcome.activated, false);
        EXPECT_EQ(service.GetValue("a").text, "1");
        EXPECT_EQ(service.LastFetchStatus(), Platform::ERemoteFetchStatus::Failure);
    }
    // Four bad files log five problems, because the deep one also brings the depth message counted
    // below.
    EXPECT_EQ(log.Problems().size(), 5u);
    EXPECT_EQ(log.CountContaining("[Json] the remote values refused: nested deeper than 64 levels"), 1u);
}

TEST_F(LocalRemoteConfigServiceTest, AYoungFetchIsAnsweredFromWhatWasFetched)
{
    Write(dir / "data" / "remote_config.json", R"({"a":"1"})");
    LocalRemoteConfigService service(FileOptions());
    FetchAndActivate(service);
    Write(dir / "data" / "remote_config.json", R"({"a":"2"})");

    // The first fetch was at 1,000 ms. At 11,000 ms it is 10 s old, under the 3,600 s allowed, so
    // the edited file is not read and "a" stays "1".
    nowMs += 10 * 1000;
    EXPECT_EQ(FetchAndActivate(service, 3600).fetch, ERemoteTaskStatus::RanToCompletion);
    EXPECT_EQ(service.GetValue("a").text, "1");
    // At 3,611,000 ms the fetch is 3,610 s old, past the limit, so the file is read again.
    nowMs += 3600 * 1000;
    FetchAndActivate(service, 3600);
    EXPECT_EQ(service.GetValue("a").text, "2");
}

// A loopback endpoint; completions of the HTTP client are run by the test thread.
class RemoteEndpointTest : public LocalRemoteConfigServiceTest
{
protected:
    void SetUp() override
    {
        LocalRemoteConfigServiceTest::SetUp();
        _server.Get("/remote_config.json",
                    [this](const httplib::Request&, httplib::Response& res)
                    {
                        // The handler runs on the server's thread while the test changes the
                        // answer, so both sides take this lock.
                        std::lock_guard lock(_bodyMutex);
                        res.status = _status;
                        res.set_content(_body, "application/json");
                    });
        _serving = std::make_unique<TestSupport::LoopbackServerThread>(_server);
        _port = _serving->Port();
        ASSERT_GT(_port, 0);
    }

    void TearDown() override
    {
        // The client is released before the server thread, so the server is still there for a
        // request under way.
        _client.reset();
        _serving.reset();
    }

    // Status and body change under one lock, so a request cannot get the new status with the old
    // body.
    void Serve(int status, std::string body)
    {
        std::lock_guard lock(_bodyMutex);
        _status = status;
        _body = std::move(body);
    }

    LocalRemoteConfigService::Options EndpointOptions()
    {
        LocalRemoteConfigService::Options options = FileOptions();
        options.endpointUrl = "http://127.0.0.1:" + std::to_string(_port) + "/remote_config.json";
        // A borrowed pointer: the fixture owns the client, so a service must not fetch after
        // TearDown has released it.
        options.http = _client.get();
        return options;
    }

    // Runs posted completions until the fetch has answered (10 s at most).
    std::optional<ERemoteTaskStatus> FetchAndWait(LocalRemoteConfigService& service)
    {
        std::optional<ERemoteTaskStatus> result;
        service.Fetch(0, [&](ERemoteTaskStatus status, const std::string&) { result = status; });
        // Completions run on this thread, so result needs no lock. If the time runs out it is
        // returned empty, which equals no status.
        _posted.RunUntil([&] { return result.has_value(); });
        return result;
    }

    // Declared before _client, whose initialiser uses its poster; members are initialised in order
    // of declaration.
    TestSupport::PostedActions _posted;
    std::unique_ptr<Engine::HttpClient> _client = std::make_unique<Engine::HttpClient>(_posted.Poster());

    int Port() const { return _port; }

private:
    // Declared before _serving, which is built on it, so the server object outlives its thread.
    httplib::Server _server;
    std::unique_ptr<TestSupport::LoopbackServerThread> _serving;
    int _port = 0;
    std::mutex _bodyMutex;
    int _status = 200;
    std::string _body = "{}";
};

TEST_F(RemoteEndpointTest, FetchesFromTheEndpointWhenOneIsSet)
{
    // The file holds a different value, so reading "from server" later proves that the endpoint
    // was used instead.
    Write(dir / "data" / "remote_config.json", R"({"a":"from file"})");
    Serve(200, R"({"a":"from server","b":2})");
    LocalRemoteConfigService service(EndpointOptions());
    EXPECT_EQ(FetchAndWait(service), ERemoteTaskStatus::RanToCompletion);
    service.Activate(nullptr);
    EXPECT_EQ(service.GetValue("a").text, "from server");
    EXPECT_EQ(service.GetValue("b").text, "2");

    EngineTest::LogCapture log;
    // The first answer has valid JSON under an error status, the second a good status without
    // JSON. Neither may replace the values in force.
    for (auto [status, body] :
         {std::pair{500, std::string(R"({"a":"error page"})")}, std::pair{200, std::string("<html>")}})
    {
        Serve(status, body);
        EXPECT_EQ(FetchAndWait(service), ERemoteTaskStatus::Faulted);
        service.Activate(nullptr);
        EXPECT_EQ(service.GetValue("a").text, "from server");
    }
    EXPECT_EQ(log.CountContaining("[RemoteConfig] fetch failed"), 2u);
}

TEST_F(RemoteEndpointTest, AnAddressOutsideTheDownloadRulesIsRefusedAndNoQueryIsLogged)
{
    struct Case
    {
        const char* name;
        std::string url;
        const char* logged;
    };
    const std::string local = "http://127.0.0.1:" + std::to_string(Port());
    // The first two addresses are refused by their form. The third keeps to the rules and reaches
    // the server, which answers 500, so the logged text is what tells the cases apart.
    const Case cases[] = {
        {"plain http off loopback", "http://cdn.example.com/remote_config.json?token=secret",
         "plain http is allowed only to a loopback host"},
        {"not http", "ftp://127.0.0.1/remote_config.json", "only http and https"},
        {"query of a failed fetch", local + "/remote_config.json?token=secret", "HTTP 500"},
    };
    Serve(500, "{}");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LocalRemoteConfigService::Options options = EndpointOptions();
        options.endpointUrl = c.url;
        LocalRemoteConfigService service(std::move(options));
        EngineTest::LogCapture log;
        EXPECT_EQ(FetchAndWait(service), ERemoteTaskStatus::Faulted);
        const auto lines = log.Lines();
        // A single line must hold both the failure prefix and the reason; finding them in separate
        // lines does not count.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const auto& line)
                                {
                                    return line.text.find("[RemoteConfig] fetch failed") !=
                                               std::string::npos &&
                                           line.text.find(c.logged) != std::string::npos;
                                }));
        // Two of the addresses carry token=secret in the query, so a message that printed the full
        // address would fail here.
        EXPECT_EQ(log.CountContaining("secret"), 0u);
    }
}

TEST_F(RemoteEndpointTest, AServiceGoneBeforeTheAnswerIsNotCalledBack)
{
    bool called = false;
    {
        // The service is destroyed at the end of this scope with its answer not yet delivered;
        // "called" lives outside, so a late callback would still be seen.
        LocalRemoteConfigService service(EndpointOptions());
        service.Fetch(0, [&](ERemoteTaskStatus, const std::string&) { called = true; });
    }
    // The client still completes the request; its completion finds the service gone.
    ASSERT_TRUE(_posted.RunOne());
    // Means something only because a completion has run by now; before that, false would merely
    // say that no answer had come.
    EXPECT_FALSE(called);
}
} // namespace

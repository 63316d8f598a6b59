#include "Engine/Net/HttpClient.h"

#include "Engine/LogCapture.h"
#include "Engine/TempDir.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;
using Engine::EHttpError;
using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;
using EngineTest::TempDir;

namespace
{
std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A loopback server with scripted faults, and a client whose completions are queued here and run
// by the test thread, as the frame loop would run them.
class HttpClientTest : public testing::Test
{
protected:
    void SetUp() override
    {
        _server.Get("/ok", [](const httplib::Request&, httplib::Response& res)
                    { res.set_content("hello", "text/plain"); });
        _server.Get("/missing",
                    [](const httplib::Request&, httplib::Response& res)
                    {
                        res.status = 404;
                        res.set_content("nope", "text/plain");
                    });
        _server.Get("/big", [](const httplib::Request&, httplib::Response& res)
                    { res.set_content(std::string(4000, 'x'), "text/plain"); });
        _server.Get("/big-chunked",
                    [](const httplib::Request&, httplib::Response& res)
                    {
                        res.set_chunked_content_provider("text/plain",
                                                         [](size_t offset, httplib::DataSink& sink)
                                                         {
                                                             if (offset >= 4000)
                                                             {
                                                                 sink.done();
                                                                 return true;
                                                             }
                                                             std::string chunk(500, 'y');
                                                             sink.write(chunk.data(), chunk.size());
                                                             return true;
                                                         });
                    });
        // Announces 100 bytes, sends 50, then drops the connection.
        _server.Get("/truncated",
                    [](const httplib::Request&, httplib::Response& res)
                    {
                        res.set_content_provider(100, "application/json",
                                                 [](size_t, size_t, httplib::DataSink& sink)
                                                 {
                                                     std::string half(50, 'z');
                                                     sink.write(half.data(), half.size());
                                                     return false;
                                                 });
                    });
        _server.Get("/slow",
                    [this](const httplib::Request&, httplib::Response& res)
                    {
                        std::unique_lock lock(_slowMutex);
                        _slowCv.wait_for(lock, 5s, [this] { return _releaseSlow; });
                        res.set_content("late", "text/plain");
                    });
        _server.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res)
                    { res.set_redirect("ftp://127.0.0.1:1/x"); });
        _server.Get("/to-ok",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
        _server.Post("/echo",
                     [](const httplib::Request& req, httplib::Response& res)
                     {
                         res.set_content(req.get_header_value("X-APP-ID") + "|" +
                                             req.get_header_value("Content-Type") + "|" + req.body,
                                         "text/plain");
                     });
        _port = _server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(_port, 0);
        _serverThread = std::thread([this] { _server.listen_after_bind(); });
    }

    void TearDown() override
    {
        {
            std::lock_guard lock(_slowMutex);
            _releaseSlow = true;
        }
        _slowCv.notify_all();
        _client.reset();
        _server.stop();
        _serverThread.join();
    }

    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    // Runs posted completions on this thread until `done` holds or 10 s pass.
    bool PumpUntil(const std::function<bool()>& done)
    {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done())
        {
            std::function<void()> action;
            {
                std::unique_lock lock(_postedMutex);
                if (!_postedCv.wait_until(lock, deadline, [this] { return !_posted.empty(); }))
                    return false;
                action = std::move(_posted.front());
                _posted.pop_front();
            }
            action();
        }
        return true;
    }

    HttpResponse SendAndWait(HttpRequest request)
    {
        std::optional<HttpResponse> result;
        _client->Send(std::move(request), [&](const HttpResponse& response) { result = response; });
        EXPECT_TRUE(PumpUntil([&] { return result.has_value(); })) << "no completion";
        return result.value_or(HttpResponse{});
    }

    HttpRequest Get(const std::string& path)
    {
        HttpRequest request;
        request.url = Url(path);
        return request;
    }

    httplib::Server _server;
    std::thread _serverThread;
    int _port = 0;
    std::mutex _slowMutex;
    std::condition_variable _slowCv;
    bool _releaseSlow = false;

    std::mutex _postedMutex;
    std::condition_variable _postedCv;
    std::deque<std::function<void()>> _posted;
    std::unique_ptr<HttpClient> _client = std::make_unique<HttpClient>(
        [this](std::function<void()> action)
        {
            std::lock_guard lock(_postedMutex);
            _posted.push_back(std::move(action));
            _postedCv.notify_all();
        });
};

struct MemoryCase
{
    const char* name;
    const char* path;
    EHttpError error;
    long status;
    const char* body;
};

TEST_F(HttpClientTest, MemoryGetsReportEveryFailureAsFailure)
{
    const MemoryCase cases[] = {
        {"success", "/ok", EHttpError::None, 200, "hello"},
        {"redirect within http", "/to-ok", EHttpError::None, 200, "hello"},
        {"not found keeps the body", "/missing", EHttpError::HttpStatus, 404, "nope"},
        {"announced too large", "/big", EHttpError::TooLarge, 200, ""},
        {"chunked too large", "/big-chunked", EHttpError::TooLarge, 200, ""},
        {"truncated body", "/truncated", EHttpError::Truncated, 200, nullptr},
        {"redirect to ftp", "/to-ftp", EHttpError::UnsupportedUrl, 302, nullptr},
        {"timeout", "/slow", EHttpError::Timeout, 0, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        HttpRequest request = Get(c.path);
        request.maxBytes = 1000;
        request.timeoutMs = 300;
        HttpResponse response = SendAndWait(request);
        EXPECT_EQ(response.ok, c.error == EHttpError::None);
        EXPECT_EQ(response.error, c.error) << response.reason;
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.reason.empty(), response.ok);
        if (c.body)
        {
            EXPECT_EQ(response.body, c.body);
        }
    }
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAddressesAreFetched)
{
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1", "not a url"})
    {
        SCOPED_TRACE(url);
        HttpRequest request;
        request.url = url;
        HttpResponse response = SendAndWait(request);
        EXPECT_FALSE(response.ok);
        EXPECT_EQ(response.error, EHttpError::UnsupportedUrl);
    }
}

TEST_F(HttpClientTest, JsonPostCarriesHeadersAndBody)
{
    std::optional<HttpResponse> result;
    _client->PostJson(Url("/echo"), R"({"uid":"42"})", {{"X-APP-ID", "quorvelantix"}},
                      [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->ok) << result->reason;
    EXPECT_EQ(result->body, R"(quorvelantix|application/json|{"uid":"42"})");

    // A header value with a line break is refused instead of sent as two headers.
    HttpRequest injected;
    injected.method = Engine::EHttpMethod::Post;
    injected.url = Url("/echo");
    injected.headers = {{"X-UID", "1\r\nX-ACCESS-TOKEN: forged"}};
    EXPECT_FALSE(SendAndWait(injected).ok);
}

struct FileCase
{
    const char* name;
    const char* path;
    bool ok;
};

TEST_F(HttpClientTest, FileDownloadsAreRenamedIntoPlaceOnlyWhenComplete)
{
    const FileCase cases[] = {
        {"success", "/ok", true},
        {"not found", "/missing", false},
        {"truncated", "/truncated", false},
        {"too large", "/big", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDir dir;
        auto target = dir / "theme" / "70003_asset";
        std::filesystem::create_directories(target.parent_path());
        std::ofstream(target) << "previous";

        HttpRequest request = Get(c.path);
        request.destination = target;
        request.maxBytes = 1000;
        HttpResponse response = SendAndWait(request);
        EXPECT_EQ(response.ok, c.ok) << response.reason;
        EXPECT_EQ(ReadAll(target), c.ok ? "hello" : "previous");
        EXPECT_EQ(response.file, c.ok ? target : std::filesystem::path{});
        // No temporary file is left behind either way.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target.parent_path()), {}), 1);
    }

    // A fresh download creates the missing folders.
    TempDir dir;
    std::optional<HttpResponse> result;
    _client->GetToFile(Url("/ok"), dir / "config" / "main_level_arrange.json",
                       [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->ok);
    EXPECT_EQ(ReadAll(dir / "config" / "main_level_arrange.json"), "hello");
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack)
{
    bool called = false;
    uint64_t slow = _client->Get(Url("/slow"), [&](const HttpResponse&) { called = true; });
    _client->Cancel(slow);
    // A request that already completed and sits in the queue is dropped as well.
    std::optional<HttpResponse> okResult;
    uint64_t quick = _client->Get(Url("/ok"), [&](const HttpResponse&) { called = true; });
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline)
    {
        std::lock_guard lock(_postedMutex);
        if (!_posted.empty())
            break;
    }
    _client->Cancel(quick);
    auto drained = std::chrono::steady_clock::now() + 10s;
    while (_client->ActiveCount() > 0 && std::chrono::steady_clock::now() < drained)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(_client->ActiveCount(), 0u);
    PumpUntil(
        [&]
        {
            std::lock_guard lock(_postedMutex);
            return _posted.empty();
        });
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, ThrowingCallbackIsContained)
{
    EngineTest::LogCapture log;
    bool ran = false;
    _client->Get(Url("/ok"),
                 [&](const HttpResponse&)
                 {
                     ran = true;
                     throw std::runtime_error("view gone");
                 });
    EXPECT_NO_THROW(PumpUntil([&] { return ran; }));
    EXPECT_EQ(log.CountContaining("view gone"), 1u);
}
} // namespace

/*
 * Runs the HTTP client against a real server on the loopback address whose routes misbehave in
 * chosen ways: too much data, a cut connection, a stall, or a redirect to a forbidden place. The
 * client hands each completion to a poster, which queues it, and the test thread runs the queue,
 * so callbacks happen only while a test pumps. Two tests go without the shared client: one lets
 * the frame loop deliver completions, the other meets a server with an unverified certificate.
 */
#include "Engine/Net/HttpClient.h"

#include "Engine/Core/Application.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackServerThread.h"
#include "Support/PostedActions.h"
#include "Support/TempDir.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <thread>

using namespace std::chrono_literals;
using Engine::EHttpError;
using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;
using EngineTest::ReadAll;
using EngineTest::TempDir;

namespace
{
// A loopback server with scripted faults, and a client whose completions are queued here and run
// by the test thread, as the frame loop would run them.
class HttpClientTest : public testing::Test
{
protected:
    // Routes are registered before the server thread starts, and the port is known only after
    // that.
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
        // Sent with its length announced, so the client can refuse it from the headers alone.
        _server.Get("/big", [](const httplib::Request&, httplib::Response& res)
                    { res.set_content(std::string(4000, 'x'), "text/plain"); });
        // Chunked data announces no length, so the limit can only be noticed while reading. Eight
        // chunks of 500 bytes make 4000; with a limit of 1000 the third one goes over.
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
                        // Holds the request until TearDown releases it, or for five seconds at
                        // most. The predicate also covers a release that happened before the wait
                        // began.
                        _slowCv.wait_for(lock, 5s, [this] { return _releaseSlow; });
                        res.set_content("late", "text/plain");
                    });
        _server.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res)
                    { res.set_redirect("ftp://127.0.0.1:1/x"); });
        _server.Get("/to-ok",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
        // The port is read when the request arrives; at registration it is still 0.
        _server.Get("/to-loopback", [this](const httplib::Request&, httplib::Response& res)
                    { res.set_redirect("http://localhost:" + std::to_string(_port) + "/ok"); });
        // The query carries a marker word, so a test can check that error texts do not repeat it.
        _server.Get("/to-elsewhere", [](const httplib::Request&, httplib::Response& res)
                    { res.set_redirect("http://cdn.example.com/ok?token=secret"); });
        _server.Get("/to-elsewhere-https", [](const httplib::Request&, httplib::Response& res)
                    { res.set_redirect("https://cdn.example.com/ok"); });
        _server.Get("/to-elsewhere-schemeless", [](const httplib::Request&, httplib::Response& res)
                    { res.set_redirect("//cdn.example.com/ok"); });
        // Sends back one header, the content type and the body joined by bars, so a single
        // comparison covers all three.
        _server.Post("/echo",
                     [](const httplib::Request& req, httplib::Response& res)
                     {
                         res.set_content(req.get_header_value("X-APP-ID") + "|" +
                                             req.get_header_value("Content-Type") + "|" + req.body,
                                         "text/plain");
                     });
        _serving = std::make_unique<TestSupport::LoopbackServerThread>(_server);
        _port = _serving->Port();
        ASSERT_GT(_port, 0);
    }

    void TearDown() override
    {
        {
            // The slow handler has to be released first, or stopping the server could wait for it.
            // The flag changes under the mutex so that the handler cannot miss the wake-up.
            std::lock_guard lock(_slowMutex);
            _releaseSlow = true;
        }
        _slowCv.notify_all();
        // The client goes before the server its requests talk to.
        _client.reset();
        _serving.reset();
    }

    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    // Runs posted completions on this thread until `done` holds or 10 s pass.
    bool PumpUntil(const std::function<bool()>& done) { return _posted.RunUntil(done); }

    // Turns the asynchronous call into a blocking one. The callback runs on this thread inside the
    // pump, so the local result needs no lock. If nothing arrives, the test is marked failed and a
    // default response is returned.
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
    // Declared after the server it refers to, so it is destroyed first.
    std::unique_ptr<TestSupport::LoopbackServerThread> _serving;
    int _port = 0;
    std::mutex _slowMutex;
    std::condition_variable _slowCv;
    bool _releaseSlow = false;

    // Declared before the client, which posts into it, so the queue outlives the client.
    TestSupport::PostedActions _posted;
    std::unique_ptr<HttpClient> _client = std::make_unique<HttpClient>(_posted.Poster());
};

struct MemoryCase
{
    const char* name;
    const char* path;
    EHttpError error;
    // The last status received, even if the request failed afterwards: 200 for a cut body, 302 for
    // a refused redirect, and 0 when no answer came in time.
    long status;
    // Null means the body is not checked, while an empty string demands an empty body.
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
        {"redirect to another loopback name", "/to-loopback", EHttpError::None, 200, "hello"},
        {"plain http redirected off loopback", "/to-elsewhere", EHttpError::UnsupportedUrl, 302, nullptr},
        {"plain http redirected to https elsewhere", "/to-elsewhere-https", EHttpError::UnsupportedUrl, 302,
         nullptr},
        {"plain http redirected by a schemeless address", "/to-elsewhere-schemeless",
         EHttpError::UnsupportedUrl, 302, nullptr},
        {"timeout", "/slow", EHttpError::Timeout, 0, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        HttpRequest request = Get(c.path);
        // Below the 4000 bytes of the big routes but above the 100 announced by the cut one, so
        // that one fails for truncation and not for size.
        request.maxBytes = 1000;
        // Far shorter than the slow route's five seconds, so the client gives up first.
        request.timeoutMs = 300;
        HttpResponse response = SendAndWait(request);
        EXPECT_EQ(response.ok, c.error == EHttpError::None);
        EXPECT_EQ(response.error, c.error) << response.reason;
        EXPECT_EQ(response.status, c.status);
        // A reason is given exactly when the request failed.
        EXPECT_EQ(response.reason.empty(), response.ok);
        // Reasons may end up in logs, so the query of a redirect address must not appear in them.
        EXPECT_EQ(response.reason.find("secret"), std::string::npos) << response.reason;
        if (c.body)
        {
            EXPECT_EQ(response.body, c.body);
        }
    }
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAddressesAreFetched)
{
    // Even an address that is never fetched must complete through the callback; otherwise
    // SendAndWait would report a missing completion.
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
    // The content type was not passed in, so PostJson has to add it.
    EXPECT_EQ(result->body, R"(quorvelantix|application/json|{"uid":"42"})");

    // A header value with a line break is refused instead of sent as two headers.
    HttpRequest injected;
    injected.method = Engine::EHttpMethod::Post;
    injected.url = Url("/echo");
    injected.headers = {{"X-UID", "1\r\nX-ACCESS-TOKEN: forged"}};
    // The refusal also arrives as a normal completion, with ok false.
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
        // An existing file shows both outcomes: a success replaces its text, and a failure must
        // leave it untouched.
        std::ofstream(target) << "previous";

        HttpRequest request = Get(c.path);
        request.destination = target;
        request.maxBytes = 1000;
        HttpResponse response = SendAndWait(request);
        EXPECT_EQ(response.ok, c.ok) << response.reason;
        EXPECT_EQ(ReadAll(target), c.ok ? "hello" : "previous");
        // The path is reported only on success, so a caller cannot mistake the old file for the
        // new download.
        EXPECT_EQ(response.file, c.ok ? target : std::filesystem::path{});
        // No temporary file is left behind either way.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target.parent_path()), {}), 1);
    }

    // A fresh download creates the missing folders.
    TempDir dir;
    std::optional<HttpResponse> result;
    // The "config" folder does not exist yet in this new directory.
    _client->GetToFile(Url("/ok"), dir / "config" / "main_level_arrange.json",
                       [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->ok);
    EXPECT_EQ(ReadAll(dir / "config" / "main_level_arrange.json"), "hello");
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack)
{
    // Shared by both requests, so a callback from either one fails the test.
    bool called = false;
    uint64_t slow = _client->Get(Url("/slow"), [&](const HttpResponse&) { called = true; });
    _client->Cancel(slow);
    // A request that already completed and sits in the queue is dropped as well.
    std::optional<HttpResponse> okResult;
    uint64_t quick = _client->Get(Url("/ok"), [&](const HttpResponse&) { called = true; });
    auto deadline = std::chrono::steady_clock::now() + 10s;
    // Waits without running the queue, so the cancel below falls between completion and delivery.
    while (std::chrono::steady_clock::now() < deadline && _posted.Empty())
    {
    }
    _client->Cancel(quick);
    auto drained = std::chrono::steady_clock::now() + 10s;
    // The cancelled transfers need time to leave the client. Waiting for that before the last pump
    // means a late completion would still be caught.
    while (_client->ActiveCount() > 0 && std::chrono::steady_clock::now() < drained)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(_client->ActiveCount(), 0u);
    // Runs whatever is still queued, since a cancelled completion may remain there and must then
    // do nothing.
    PumpUntil([&] { return _posted.Empty(); });
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, ThrowingCallbackIsContained)
{
    EngineTest::LogCapture log;
    bool ran = false;
    _client->Get(Url("/ok"),
                 [&](const HttpResponse&)
                 {
                     // Set before the throw, as the pump has no other sign that the callback ran.
                     ran = true;
                     throw std::runtime_error("view gone");
                 });
    // The callback runs inside this pump, so an exception that escaped the client would surface
    // here, as it would in the frame loop. It has to end as one log line instead.
    EXPECT_NO_THROW(PumpUntil([&] { return ran; }));
    EXPECT_EQ(log.CountContaining("view gone"), 1u);
}
TEST_F(HttpClientTest, DefaultPosterCompletesInTheFrameLoop)
{
    // Built without a poster, so completions go to the application's own queue, which Tick runs.
    HttpClient client;
    std::optional<HttpResponse> result;
    std::thread::id callbackThread;
    client.Get(Url("/ok"),
               [&](const HttpResponse& response)
               {
                   result = response;
                   callbackThread = std::this_thread::get_id();
               });
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!result && std::chrono::steady_clock::now() < deadline)
    {
        Engine::Application::Tick(1.0f / 60);
        std::this_thread::sleep_for(2ms);
    }
    // Comes before the assertions, because a failed ASSERT leaves the test and would skip the
    // clean-up.
    Engine::Application::Reset();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->ok);
    // Tick was called here, so equal ids prove that the callback did not run on a network thread.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
}
// A server with a self-signed certificate stands for a man in the middle: the client must refuse
// it, since peers and host names are verified.
TEST(HttpClientTlsTest, UnverifiedPeerIsRefused)
{
    EVP_PKEY* key = EVP_RSA_gen(2048);
    ASSERT_NE(key, nullptr);
    X509* cert = X509_new();
    // X.509 counts versions from zero, so 2 stands for version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now for an hour, so the dates give the client no ground for refusal.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name and the certificate's own key signs it, which makes it
    // self-signed. Signing comes last because the signature covers all fields set before.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());

    httplib::SSLServer server(cert, key);
    server.Get("/ok", [](const httplib::Request&, httplib::Response& res)
               { res.set_content("secret", "text/plain"); });
    TestSupport::LoopbackServerThread serving(server);
    int port = serving.Port();
    ASSERT_GT(port, 0);

    // The mutex, condition variable, queue and result live outside the block below, so they
    // outlive the client that uses them.
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<std::function<void()>> posted;
    std::optional<HttpResponse> result;
    {
        HttpClient client(
            [&](std::function<void()> action)
            {
                // The poster may be called from the client's own thread, while the test thread
                // reads the same queue.
                std::lock_guard lock(mutex);
                posted.push_back(std::move(action));
                cv.notify_all();
            });
        client.Get("https://127.0.0.1:" + std::to_string(port) + "/ok",
                   [&](const HttpResponse& response) { result = response; });
        // Declared after the client, so the mutex is free again before the client is destroyed.
        std::unique_lock lock(mutex);
        ASSERT_TRUE(cv.wait_for(lock, 10s, [&] { return !posted.empty(); }));
        // Runs the queued completion by hand, which fills in the result.
        posted.front()();
    }
    // The server stops before the test gives up its certificate and key.
    serving.Stop();
    X509_free(cert);
    EVP_PKEY_free(key);

    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->error, EHttpError::Network) << result->reason;
    // No byte of the answer may reach the caller, even though the server was ready to send one.
    EXPECT_TRUE(result->body.empty());
}
} // namespace

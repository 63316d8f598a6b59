// The game's backend request base against a loopback server that answers from a script.
#include "GameServices/ZEB/RequestBase.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackServerThread.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;

// Completions of the test's client, run by the test when it waits for them.
class Posted
{
public:
    // May be called from the client's thread while the test waits in RunNext, so the queue is
    // touched only under the lock.
    void Post(std::function<void()> action)
    {
        std::lock_guard lock(_mutex);
        _actions.push_back(std::move(action));
        _cv.notify_one();
    }
    // Runs the next completion; false when none came within 10 s.
    bool RunNext()
    {
        std::function<void()> action;
        {
            std::unique_lock lock(_mutex);
            // The condition is checked before sleeping as well, so a completion posted earlier is
            // not missed, and a wake-up without work goes back to waiting.
            if (!_cv.wait_for(lock, 10s, [this] { return !_actions.empty(); }))
                return false;
            action = std::move(_actions.front());
            _actions.pop_front();
        }
        // Runs after the lock is released. A completion that posts another one would otherwise
        // block on the mutex its own thread holds.
        action();
        return true;
    }

private:
    std::mutex _mutex;
    std::condition_variable _cv;
    std::deque<std::function<void()>> _actions;
};

// A request whose address, client and willingness to build are set by the test, and which records
// what the base class asks of it. It holds the client by reference, so the client must outlive it.
class ScriptedRequest final : public VornFramework::ZEB::RequestBase
{
public:
    ScriptedRequest(Engine::HttpClient& client, std::string url) : _client(client), _url(std::move(url)) {}
    std::vector<std::string> responses;
    int created = 0;
    bool build = true;

protected:
    std::string RequestURL() const override { return _url; }
    std::optional<Engine::HttpRequest> CreateRequest() override
    {
        // An empty result tells the base that there is nothing to send. It returns before the
        // counter, so created counts just the requests really built.
        if (!build)
            return std::nullopt;
        ++created;
        Engine::HttpRequest request;
        request.method = Engine::EHttpMethod::Post;
        request.url = _url;
        request.body = "{}";
        return request;
    }
    void RequestSuccessCallBack(const std::string& response) override { responses.push_back(response); }
    Engine::HttpClient& Client() override { return _client; }

private:
    Engine::HttpClient& _client;
    std::string _url;
};

class RequestBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Application::Reset();
        Engine::Debug::SetEchoToStderr(false);
        _server.Post("/device",
                     [this](const httplib::Request&, httplib::Response& res)
                     {
                         // This handler runs on the server's thread while the test may be writing
                         // a new script. Statuses are used up from the front, and an empty script
                         // answers 200.
                         std::lock_guard lock(_mutex);
                         int status = _statuses.empty() ? 200 : _statuses.front();
                         if (!_statuses.empty())
                             _statuses.pop_front();
                         res.status = status;
                         res.set_content(R"({"data":{"token":"secret-token-value"}})", "application/json");
                     });
        _thread = std::make_unique<TestSupport::LoopbackServerThread>(_server);
        _client = std::make_unique<Engine::HttpClient>([this](std::function<void()> a)
                                                       { _posted.Post(std::move(a)); });
    }
    void TearDown() override
    {
        // The client and the server thread use _posted, _mutex and _statuses, which are declared
        // after them and so destroyed before them. Both must therefore be stopped here and not be
        // left to the destructors.
        _client.reset();
        _thread.reset();
        Engine::Application::Reset();
    }
    // Replaces the script, so statuses left over from an earlier case are dropped.
    void Script(std::deque<int> statuses)
    {
        std::lock_guard lock(_mutex);
        _statuses = std::move(statuses);
    }
    std::shared_ptr<ScriptedRequest> Make()
    {
        // The query at the end is there so that a test can look for it in the log.
        return std::make_shared<ScriptedRequest>(
            *_client, "http://127.0.0.1:" + std::to_string(_thread->Port()) + "/device?k=v");
    }
    // Five seconds of frames: the pause before the next try.
    static void Pause()
    {
        // 51 frames of 0.1 s make 5.1 s, one frame more than the pause, so rounding can't leave
        // the retry waiting.
        for (int i = 0; i < 51; ++i)
            Engine::Application::Tick(0.1f);
    }

    httplib::Server _server;
    std::unique_ptr<TestSupport::LoopbackServerThread> _thread;
    std::unique_ptr<Engine::HttpClient> _client;
    Posted _posted;
    std::mutex _mutex;
    std::deque<int> _statuses;
    EngineTest::LogCapture log;
};

TEST_F(RequestBaseTest, TwoFailuresThenASuccessCallTheSuccessOnceWithFreshRequests)
{
    Script({500, 401, 200});
    auto request = Make();
    int successes = 0, failures = 0;
    request->SetSuccessCallBack([&] { ++successes; })
        .SetFailCallBack([&](const std::string&) { ++failures; });
    request->Send();
    ASSERT_TRUE(_posted.RunNext());
    // The count goes up with each failed try and returns to 0 after the success, so the request
    // starts from zero if it is sent again.
    EXPECT_EQ(request->TryCount(), 1);
    Pause();
    ASSERT_TRUE(_posted.RunNext());
    EXPECT_EQ(request->TryCount(), 2);
    Pause();
    ASSERT_TRUE(_posted.RunNext());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(request->TryCount(), 0);
    // Three tries built three requests; a retry doesn't send the earlier one again.
    EXPECT_EQ(request->created, 3);
    ASSERT_EQ(request->responses.size(), 1u);
    EXPECT_EQ(log.CountContaining("responseCode:500"), 1u);
    // The answer's token and the address's query stay out of the log.
    EXPECT_EQ(log.CountContaining("secret-token-value"), 0u);
    EXPECT_EQ(log.CountContaining("k=v"), 0u);
}

TEST_F(RequestBaseTest, TheRetryLimitEndsInTheFailureCallback)
{
    struct Case
    {
        // The limit counts all tries, the first included: 3 means three requests and not one plus
        // three repeats.
        int retryTimes;
        int failuresBeforeGivingUp;
    } cases[] = {{1, 1}, {3, 3}};
    for (const Case& c : cases)
    {
        // Four failures are more than either case needs. With a shorter script, a try too many
        // would get the default 200 and end in a success.
        Script({500, 500, 500, 500});
        auto request = Make();
        std::vector<std::string> failures;
        request->SetRetryTimes(c.retryTimes)
            .SetFailCallBack([&](const std::string& e) { failures.push_back(e); });
        request->Send();
        for (int i = 0; i < c.failuresBeforeGivingUp; ++i)
        {
            ASSERT_TRUE(_posted.RunNext());
            // After the last allowed try there is no pause to sit out; the failure callback has
            // already run inside RunNext.
            if (i + 1 < c.failuresBeforeGivingUp)
            {
                EXPECT_TRUE(failures.empty());
                Pause();
            }
        }
        // With one try the failure comes at once, without a pause.
        EXPECT_EQ(failures.size(), 1u) << c.retryTimes;
        EXPECT_EQ(request->TryCount(), 0);
        EXPECT_EQ(request->created, c.failuresBeforeGivingUp);
    }
}

TEST_F(RequestBaseTest, NoRequestMeansNothingIsSent)
{
    auto request = Make();
    request->build = false;
    request->Send();
    // Nothing is waited for here, so the check is that the client has no request under way right
    // after Send.
    EXPECT_EQ(_client->ActiveCount(), 0u);
}
} // namespace

/*
 * Checks how asset addresses are rewritten to a main or a fallback host, and how queued loads run
 * against a real HTTP server on loopback. The server answers on its own thread, but the client
 * hands its completions to a queue that the test empties while it waits, so the loader's callbacks
 * and the collected results stay on the test thread. Address rewriting needs no client, while
 * loading does, and nothing completes unless the test pumps. Both tests start from the
 * configuration built in SetUp.
 */
#include "Vorn.Runtime/Utils/CDNLoader.h"

#include "Engine/Net/HttpClient.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackServerThread.h"
#include "Support/PostedActions.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace
{
// A main and a fallback folder on one loopback server; the client's completions are run by the
// test thread, as the frame loop would run them.
class CDNLoaderTest : public testing::Test
{
protected:
    // The routes are registered before the serving thread starts, since the server reads them
    // without a lock. The root address comes last because the port is known only once the server
    // is up.
    void SetUp() override
    {
        _server.Get("/main/a.txt", [](const httplib::Request&, httplib::Response& res)
                    { res.set_content("from main", "text/plain"); });
        // Fails on the main host while the fallback folder has a file of the same name, so a load
        // succeeds only by changing hosts.
        _server.Get("/main/broken.txt",
                    [](const httplib::Request&, httplib::Response& res)
                    {
                        res.status = 500;
                        res.set_content("down", "text/plain");
                    });
        _server.Get("/fallback/broken.txt", [](const httplib::Request&, httplib::Response& res)
                    { res.set_content("from fallback", "text/plain"); });
        // The length is given because the first byte is zero; built from the literal alone, the
        // string would be empty.
        _server.Get("/main/bytes.bin", [](const httplib::Request&, httplib::Response& res)
                    { res.set_content(std::string("\0\1\2", 3), "application/octet-stream"); });
        _serving = std::make_unique<TestSupport::LoopbackServerThread>(_server);
        ASSERT_GT(_serving->Port(), 0);
        root = "http://127.0.0.1:" + std::to_string(_serving->Port()) + "/";
        config.enable = true;
        config.replace = {"https://old.cdn.example.com/"};
        config.main = root + "main/";
        config.fallback = root + "fallback/";
        // One retry allows two tries in all, here one on each host.
        config.retry = 1;
    }
    void TearDown() override
    {
        // The client goes first, so no request of its is still open when the server it talks to
        // stops.
        _client.reset();
        _serving.reset();
    }

    bool PumpUntil(const std::function<bool()>& done) { return _posted.RunUntil(done); }

    // Creates the client on first use, so a test that only rewrites addresses starts none.
    Engine::HttpClient& Client()
    {
        if (!_client)
            _client = std::make_unique<Engine::HttpClient>(_posted.Poster());
        return *_client;
    }

    std::string root;
    Vorn::CDNConfig config;

private:
    httplib::Server _server;
    std::unique_ptr<TestSupport::LoopbackServerThread> _serving;
    std::unique_ptr<Engine::HttpClient> _client;
    // Declared after the client and therefore destroyed before it. That is harmless only because
    // TearDown has already dropped the client, which posts into this queue.
    TestSupport::PostedActions _posted;
};

TEST_F(CDNLoaderTest, AddressesFollowTheRules)
{
    Vorn::CDNLoader loader(config);
    struct Case
    {
        const char* url;
        bool fallback;
        std::string fixed;
    };
    // On a replaced host the generation parameter survives and the token is cut. An escaped slash
    // is decoded, so level%2Fb.json becomes level/b.json. A host that is not in the replace list
    // is kept, but its query x=1 is still removed.
    const Case cases[] = {
        {"https://old.cdn.example.com/level/a.json?generation=7&token=secret", false,
         root + "main/level/a.json?generation=7"},
        {"https://old.cdn.example.com/level%2Fb.json", true, root + "fallback/level/b.json"},
        {"https://elsewhere.example.com/c.json?x=1", false, "https://elsewhere.example.com/c.json"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loader.FixUrl(c.url, c.fallback), c.fixed) << c.url;

    // The remote value's form; a member of the wrong type keeps its default.
    Vorn::CDNConfig read;
    from_json(nlohmann::json::parse(R"({"enable":true,"replace":["r/"],"main":"m/","fallback":"f/",)"
                                    R"("retry":"two","timeout":5})"),
              read);
    EXPECT_TRUE(read.enable);
    EXPECT_EQ(read.replace, std::vector<std::string>{"r/"});
    EXPECT_EQ(read.main + read.fallback, "m/f/");
    // "two" is not a number, so retry stays at its default of 3. The timeout that follows it in
    // the text is still read, so one bad member does not end the reading.
    EXPECT_EQ(read.retry, 3);
    EXPECT_EQ(read.timeout, 5);
}

TEST_F(CDNLoaderTest, TasksRunInOrderAndAFailedTryMovesToTheFallbackHost)
{
    EngineTest::LogCapture log;
    Vorn::CDNLoader loader(config, &Client());
    std::vector<Vorn::LoadResult> results;
    // Queues a load whose id is its path, which lets the results be matched to tasks. With first
    // set, the task goes ahead of those still waiting.
    auto add = [&](const std::string& path, Vorn::LoadType type, bool first = false)
    {
        Vorn::LoadTask task;
        task.id = path;
        task.url = "https://old.cdn.example.com/" + path;
        task.type = type;
        task.onComplete = [&](const Vorn::LoadResult& result) { results.push_back(result); };
        loader.AddTask(std::move(task), first);
    };
    add("a.txt", Vorn::LoadType::Text);
    add("broken.txt", Vorn::LoadType::Text);
    add("bytes.bin", Vorn::LoadType::Bytes);
    // Added last but finished second: a.txt is already running and cannot be overtaken, while
    // broken.txt and bytes.bin are still waiting. The path exists on neither host, so both tries
    // fail.
    add("missing.png", Vorn::LoadType::Texture2D, true);
    ASSERT_TRUE(PumpUntil([&] { return results.size() == 4; }));
    EXPECT_EQ(loader.PendingCount(), 0u);

    // a.txt was already running when missing.png joined at the front.
    ASSERT_EQ(results[0].id, "a.txt");
    EXPECT_TRUE(results[0].success);
    EXPECT_EQ(results[0].text, "from main");
    EXPECT_EQ(results[1].id, "missing.png");
    // A task that has used up its tries still reports through its callback, with its type and an
    // error text. Otherwise the wait for four results would never end.
    EXPECT_FALSE(results[1].success);
    EXPECT_EQ(results[1].type, Vorn::LoadType::Texture2D);
    EXPECT_FALSE(results[1].error.empty());
    EXPECT_EQ(results[2].id, "broken.txt");
    EXPECT_TRUE(results[2].success);
    EXPECT_EQ(results[2].text, "from fallback");
    // The result carries the address that finally answered, not the one the task was given.
    EXPECT_EQ(results[2].url, root + "fallback/broken.txt");
    EXPECT_EQ(results[3].data, (std::vector<uint8_t>{0, 1, 2}));

    EXPECT_EQ(log.CountContaining("Load asset fail, code:500  error:HTTP 500  url:" + root +
                                  "main/broken.txt   type:Text"),
              1u);
    // Every failed try is logged with the address it used, so the missing file appears once for
    // each host.
    EXPECT_EQ(log.CountContaining("url:" + root + "main/missing.png   type:Texture2D"), 1u);
    EXPECT_EQ(log.CountContaining("url:" + root + "fallback/missing.png   type:Texture2D"), 1u);
}
} // namespace

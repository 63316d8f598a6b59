/*
 * Runs the static AssetDownloader against a scripted content server and checks the order of
 * downloads, retries, timeouts, offline waits, log text and group events. Task() builds a buffer
 * task whose handlers write its end to the shared journal; a test adds such tasks, pumps until the
 * journal has enough entries, then compares the journal with the server's request counts and the
 * log. Timeouts and offline waits are reached by stepping the clock. The tests of request building
 * and of tokens use tasks without journal handlers and look at the request, or wait for the id to
 * leave the downloader.
 */
#include "GameData/Download/AssetDownloader.h"

#include "GameData/ContentFixture.h"
#include "GameData/Download/DownloadBufferTask.h"
#include "GameData/Download/DownloadTaskGroup.h"

#include <gtest/gtest.h>

namespace
{
using namespace VornFramework;
using ContentTest::ContentFixture;

class AssetDownloaderTest : public ContentFixture
{
protected:
    // A buffer task whose end is written to the journal as "<id> ok <body>" or "<id> failed".
    std::shared_ptr<DownloadTask> Task(const std::string& id, TaskPriority priority, const std::string& path,
                                       int32_t retry = 3)
    {
        // The last argument is the base timeout in seconds, which becomes 90000 ms on the first
        // try. Both handlers capture the fixture, so a test has to see its tasks end before it
        // returns.
        auto task = std::make_shared<DownloadBufferTask>(id, priority, root + path, retry, 90);
        task->AddSuccessHandler([this](DownloadTask& done, const Engine::HttpResponse& request)
                                { journal.push_back(done.Id() + " ok " + request.body); });
        task->AddFailHandler([this](DownloadTask& failed) { journal.push_back(failed.Id() + " failed"); });
        return task;
    }

    bool WaitForJournal(size_t entries)
    {
        // More entries than asked for also end the wait. A test that must prove nothing further
        // happens therefore pumps a little longer before it compares the journal.
        return Pump([&] { return journal.size() >= entries; });
    }

    // Ends of tasks in the order they happened; handlers append and nothing clears it, so counts
    // run on through a whole test.
    std::vector<std::string> journal;
};

TEST_F(AssetDownloaderTest, LowerPriorityValuesGoFirstAndAddFirstReversesTheOrder)
{
    for (const char* name : {"a", "b", "c", "d", "e"})
        WriteContent(std::string(name) + ".txt", name);
    // "a" starts at once; the rest wait behind it.
    AssetDownloader::AddTask(Task("a", TaskPriority::Low, "a.txt"));
    // Traced: "a" is already running, so "b" waits in Low. "c" and then "d" each go to the front
    // of Top, giving d, c. "e" joins High, behind Top but ahead of Low, so the rest run as d, c,
    // e, b.
    AssetDownloader::AddTask(Task("b", TaskPriority::Low, "b.txt"));
    AssetDownloader::AddTask(Task("c", TaskPriority::Top, "c.txt"), true);
    AssetDownloader::AddTask(Task("d", TaskPriority::Top, "d.txt"), true);
    AssetDownloader::AddTask(Task("e", TaskPriority::High, "e.txt"));

    ASSERT_TRUE(WaitForJournal(5));
    EXPECT_EQ(journal, (std::vector<std::string>{"a ok a", "d ok d", "c ok c", "e ok e", "b ok b"}));
    EXPECT_EQ(AssetDownloader::CurrentDownloadTask(), nullptr);
    EXPECT_TRUE(LogContains("[AssetDownloader]::所有下载任务完成，没有待下载任务"));
}

TEST_F(AssetDownloaderTest, ASecondTaskWithTheSameIdIsDroppedUntilTheFirstHasEnded)
{
    WriteContent("one.txt", "1");
    WriteContent("two.txt", "2");
    AssetDownloader::AddTask(Task("same", TaskPriority::Low, "one.txt"));
    EXPECT_TRUE(AssetDownloader::ContainTask("same"));
    // The id alone decides. This task has another address, a better priority and asks to go first,
    // yet it is dropped, and neither of its handlers runs.
    AssetDownloader::AddTask(Task("same", TaskPriority::Top, "two.txt"), true);
    ASSERT_TRUE(WaitForJournal(1));
    // A condition that is never true makes Pump use its whole time limit, which gives a wrongly
    // queued second task the chance to show itself in the journal or the request count.
    Pump([] { return false; }, 0.05);
    EXPECT_EQ(journal, (std::vector<std::string>{"same ok 1"}));
    EXPECT_EQ(Requests("/two.txt"), 0u);

    // Once ended, the id may be queued again.
    EXPECT_FALSE(AssetDownloader::ContainTask("same"));
    AssetDownloader::AddTask(Task("same", TaskPriority::Top, "two.txt"));
    ASSERT_TRUE(WaitForJournal(2));
    EXPECT_EQ(journal.back(), "same ok 2");
}

TEST_F(AssetDownloaderTest, TheQueueDumpListsEachPriorityInOrder)
{
    WriteContent("x.txt", "x");
    AssetDownloader::AddTask(Task("x", TaskPriority::Low, "x.txt"));
    AssetDownloader::AddTask(Task("y", TaskPriority::Medium, "x.txt"));
    AssetDownloader::AddTask(Task("z", TaskPriority::Medium, "x.txt"));
    // "x" has left its queue because it is running, so key 3 (Low) is listed as empty, while key 2
    // (Medium) holds y and z in the order added, joined by "-".
    EXPECT_TRUE(LogContains(
        "[AssetDownloader]::下载队列详细信息==>key:2,value:y-z<=====>key:3,没有待下载任务<=====>"));
    EXPECT_TRUE(LogContains("[AssetDownloader]::[ID:z, URL:" + root + "x.txt] 添加到等级2下载队列"));
    ASSERT_TRUE(WaitForJournal(3));
}

TEST_F(AssetDownloaderTest, RemovedAndReprioritisedTasks)
{
    WriteContent("x.txt", "x");
    // This task keeps the lane busy, so the ones added after it stay in their queues, where they
    // can still be removed or moved.
    AssetDownloader::AddTask(Task("running", TaskPriority::Low, "x.txt"));
    auto removed = Task("removed", TaskPriority::Low, "x.txt");
    auto moved = Task("moved", TaskPriority::Low, "x.txt");
    AssetDownloader::AddTask(removed);
    AssetDownloader::AddTask(Task("high", TaskPriority::High, "x.txt"));
    AssetDownloader::AddTask(moved);
    AssetDownloader::RemoveTask(removed);
    // Moving to Top puts this task ahead of "high", although it was added later and with a lower
    // priority.
    AssetDownloader::ChangeTaskPriority(moved, TaskPriority::Top);
    EXPECT_FALSE(AssetDownloader::ContainTask("removed"));
    EXPECT_EQ(moved->Priority(), TaskPriority::Top);

    // Four tasks were added but three entries are awaited: a removed task ends without calling
    // either handler.
    ASSERT_TRUE(WaitForJournal(3));
    Pump([] { return false; }, 0.05);
    // The moved task's queue handlers were attached once: the lane ran each task once.
    EXPECT_EQ(journal, (std::vector<std::string>{"running ok x", "moved ok x", "high ok x"}));
}

TEST_F(AssetDownloaderTest, EachTryWaitsLongerAndTheLastGoesToTheFallbackHost)
{
    struct Case
    {
        int32_t retry;
        int32_t failedTries;
        bool fallback;
        int timeoutMs;
    };
    // The timeout is 90 s times the number of the try: two failed tries make this the third, so 3
    // * 90 = 270 s. The fallback host is used when the failed tries plus one equal the allowed
    // tries, so a task with a single try goes there straight away.
    const Case cases[] = {
        {3, 0, false, 90000}, {3, 1, false, 180000}, {3, 2, true, 270000},
        {1, 0, true, 90000},  {2, 1, true, 180000},
    };
    for (const Case& c : cases)
    {
        // The task is used without the downloader: AddRequestError counts a failed try, and
        // CreateRequest picks host and timeout from that count.
        DownloadBufferTask task("t", TaskPriority::Top, root + "level/main.json", c.retry, 90);
        for (int i = 0; i < c.failedTries; ++i)
            task.AddRequestError();
        Engine::HttpRequest request = task.CreateRequest();
        EXPECT_EQ(request.url, root + (c.fallback ? "fallback/" : "") + "level/main.json")
            << c.retry << " tries, " << c.failedTries << " failed";
        EXPECT_EQ(request.timeoutMs, c.timeoutMs);
        EXPECT_TRUE(request.destination.empty());
    }
}

TEST_F(AssetDownloaderTest, TimedOutTriesFollowTheScheduleOnTheSteppedClock)
{
    WriteContent("slow.txt", "late");
    // Every try hangs: twice on the main host, once on the fallback host.
    Devserver::Fault hang;
    hang.path = "/slow.txt";
    // These 20 s are shorter than the first 90 s limit, so the test holds only while the server's
    // delay does not run on the clock that StepSeconds moves.
    hang.delayMs = 20000;
    FaultOnBothHosts(hang);
    AssetDownloader::AddTask(Task("slow", TaskPriority::Top, "slow.txt"));
    ASSERT_TRUE(Pump([&] { return Requests("/slow.txt") == 1; }));

    // Each limit is approached from both sides. Here 89 s is too early and 91 s is past the 90 s
    // limit, which starts the second try.
    StepSeconds(89);
    EXPECT_EQ(Requests("/slow.txt"), 1u);
    StepSeconds(2);
    ASSERT_TRUE(Pump([&] { return Requests("/slow.txt") == 2; }));

    // The second try may take 180 s: after 178 s the fallback host has not been asked, and 2 s
    // more bring the last try.
    StepSeconds(178);
    EXPECT_EQ(Requests("/fallback/slow.txt"), 0u);
    StepSeconds(2);
    ASSERT_TRUE(Pump([&] { return Requests("/fallback/slow.txt") == 1; }));
    EXPECT_EQ(Requests("/slow.txt"), 2u);

    // The last try may take 270 s, so 268 s leaves the journal empty. The failure handler runs
    // once, after the third timeout, not once for each try.
    StepSeconds(268);
    EXPECT_TRUE(journal.empty());
    StepSeconds(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"slow failed"}));
    EXPECT_TRUE(LogContains("下载失败 error:no answer within 90 s"));
    EXPECT_TRUE(LogContains("下载失败 error:no answer within 270 s"));
    EXPECT_TRUE(LogContains("下载失败，超出重试次数"));
    EXPECT_FALSE(AssetDownloader::ContainTask("slow"));
}

TEST_F(AssetDownloaderTest, FailedTriesRetryAtOnceAndTheFallbackHostCanSave)
{
    WriteContent("file.txt", "body");
    // The fault covers the main host's path only. Of the three tries two fail there and the third
    // gets the body from the fallback host, without the clock being stepped in between.
    Fail("/file.txt", 503);
    AssetDownloader::AddTask(Task("file", TaskPriority::Top, "file.txt"));
    ASSERT_TRUE(WaitForJournal(1));
    EXPECT_EQ(journal, (std::vector<std::string>{"file ok body"}));
    EXPECT_EQ(Requests("/file.txt"), 2u);
    EXPECT_EQ(Requests("/fallback/file.txt"), 1u);

    // Every host failing: the failure handlers run once, the next task goes on.
    Fail("/fallback/gone.txt", 500);
    WriteContent("next.txt", "n");
    // No content was written for this name, so the main host fails without a fault of its own;
    // together with the fault on the fallback path all three tries fail.
    AssetDownloader::AddTask(Task("gone", TaskPriority::Top, "gone.txt"));
    AssetDownloader::AddTask(Task("next", TaskPriority::Low, "next.txt"));
    ASSERT_TRUE(WaitForJournal(3));
    EXPECT_EQ(journal[1], "gone failed");
    EXPECT_EQ(journal[2], "next ok n");
    EXPECT_EQ(Requests("/gone.txt") + Requests("/fallback/gone.txt"), 3u);
}

TEST_F(AssetDownloaderTest, ATruncatedBodyIsAFailedTryNeverASuccess)
{
    WriteContent("big.txt", std::string(4096, 'x'));
    Devserver::Fault cut;
    cut.path = "/big.txt";
    cut.truncateBytes = 100;
    // The last try goes to the fallback host, so a cut on the main host alone would let the
    // download succeed in the end.
    FaultOnBothHosts(cut);
    AssetDownloader::AddTask(Task("big", TaskPriority::Top, "big.txt"));
    ASSERT_TRUE(WaitForJournal(1));
    EXPECT_EQ(journal, (std::vector<std::string>{"big failed"}));
}

TEST_F(AssetDownloaderTest, NothingIsTriedOfflineAndTheStartIsRetriedEveryMinute)
{
    WriteContent("x.txt", "x");
    bool online = false;
    // The probe reads the variable at each call, so changing it later switches the network on
    // without setting a new probe.
    Vorn::NetworkUtil::SetReachabilityProbe([&] { return online; });
    AssetDownloader::AddTask(Task("x", TaskPriority::Top, "x.txt"));
    // Added up, 59 s is just short of the first retry and 61 s just past it; 118 s is short of the
    // second and 120 s reaches it.
    StepSeconds(59);
    Pump([] { return false; }, 0.05);
    EXPECT_EQ(Requests("/x.txt"), 0u);
    StepSeconds(2);
    EXPECT_EQ(Requests("/x.txt"), 0u);

    // Back online: the next retry, a minute after the last, starts it; no try was counted.
    online = true;
    StepSeconds(57);
    Pump([] { return false; }, 0.05);
    EXPECT_EQ(Requests("/x.txt"), 0u);
    StepSeconds(2);
    ASSERT_TRUE(WaitForJournal(1));
    EXPECT_EQ(journal, (std::vector<std::string>{"x ok x"}));
    EXPECT_EQ(Requests("/x.txt"), 1u);
}

TEST_F(AssetDownloaderTest, LogLinesAndRequestsCarryNoTokens)
{
    WriteContent("level/main.json", "{}");
    const std::string url = root + "level%2Fmain.json?alt=media&generation=17&token=secret-token";
    AssetDownloader::AddTask(std::make_shared<DownloadBufferTask>("tokened", TaskPriority::Top, url));
    // This task has no journal handlers, so its end is seen by its id leaving the downloader.
    ASSERT_TRUE(Pump([&] { return !AssetDownloader::ContainTask("tokened"); }));
    EXPECT_EQ(Requests("/level/main.json"), 1u);
    EXPECT_TRUE(LogContains("[ID:tokened, URL:" + root + "level%2Fmain.json] 下载完成"));

    // Failed tries are logged by the queue and the HTTP client, neither with the query.
    AssetDownloader::AddTask(std::make_shared<DownloadBufferTask>("missing", TaskPriority::Top,
                                                                  root + "gone.json?generation=17&token=t2"));
    ASSERT_TRUE(Pump([&] { return !AssetDownloader::ContainTask("missing"); }));
    EXPECT_TRUE(LogContains("[Http] GET " + root + "fallback/gone.json failed: HTTP 404"));
    // Both addresses carry "generation=17", so this search covers the successful and the failed
    // download alike.
    for (const auto& line : Log())
    {
        EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
        EXPECT_EQ(line.find("generation=17"), std::string::npos) << line;
    }
}

TEST_F(AssetDownloaderTest, PlainHttpOutsideTheLoopbackIsRefusedWithoutARequest)
{
    CDNConfig::SetContentHost({});
    auto rules = std::make_shared<CDNConfig>();
    // The two roots are refused for different reasons: plain http to a host that is not loopback
    // on the main tries, and an unsupported scheme on the last one. That is why both messages are
    // expected.
    rules->main = "http://content.example.com/";
    rules->fallback = "ftp://content.example.com/";
    GameConfig::Instance().RegisterConfig(rules);
    AssetDownloader::AddTask(Task("plain", TaskPriority::Top, "x.txt"));
    ASSERT_TRUE(WaitForJournal(1));
    EXPECT_EQ(journal, (std::vector<std::string>{"plain failed"}));
    EXPECT_TRUE(LogContains("plain http is allowed only to a loopback host: http://content.example.com/"));
    EXPECT_TRUE(LogContains("only http and https addresses are allowed"));
}

TEST_F(AssetDownloaderTest, AGroupReportsProgressSuccessAndItsFirstFailure)
{
    WriteContent("1.txt", "1");
    WriteContent("2.txt", "2");
    std::vector<std::string> events;
    auto listen = [&](DownloadTaskGroup& group)
    {
        group.AddOnProgress([&](float progress)
                            { events.push_back("progress " + std::to_string(progress)); });
        group.AddOnSuccess([&] { events.push_back("success"); });
        group.AddOnFail([&] { events.push_back("fail"); });
    };
    {
        // The group object is gone before its tasks end, so its listeners must still be called
        // without it. Progress is ended tasks over all tasks: 1/2, then 2/2, then success.
        DownloadTaskGroup group(
            {Task("g1", TaskPriority::Top, "1.txt"), Task("g2", TaskPriority::Top, "2.txt")});
        listen(group);
        AssetDownloader::AddTaskGroup(group);
    }
    ASSERT_TRUE(WaitForJournal(2));
    EXPECT_EQ(events, (std::vector<std::string>{"progress 0.500000", "progress 1.000000", "success"}));

    events.clear();
    // One allowed try makes "b1" fail at once. "b2" is still downloaded, which brings the journal
    // to 2 + 2 entries, but after the failure the group reports no progress and counts no success.
    DownloadTaskGroup broken(
        {Task("b1", TaskPriority::Top, "missing.txt", 1), Task("b2", TaskPriority::Top, "2.txt")});
    listen(broken);
    AssetDownloader::AddTaskGroup(broken);
    ASSERT_TRUE(WaitForJournal(4));
    EXPECT_EQ(events, (std::vector<std::string>{"fail"}));
    EXPECT_EQ(broken.SuccessTaskCount(), 0);
}
} // namespace

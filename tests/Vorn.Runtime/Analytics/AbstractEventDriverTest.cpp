/*
 * Drives the buffering base class through a probe subclass that records each delivery as a short
 * text. Before TriggerFlush everything is held back; the flush then delivers identifiers,
 * properties and events in that order, and later calls go straight through. The tests cover that
 * order, overflow, a throwing delivery, and events added by other threads during or around the
 * flush. The probe can stop inside a delivery, which makes the mid-flush case repeatable without
 * sleeps.
 */
#include "Vorn.Runtime/Analytics/AbstractEventDriver.h"

#include "Support/LogCapture.h"
#include "Vorn.Runtime/Analytics/TrackingEvent.h"

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{
using namespace Vorn;

// Records what reaches the service, in order; can throw for one event name or hold the first
// delivery until the test lets it go.
class ProbeDriver : public AbstractEventDriver
{
public:
    explicit ProbeDriver(std::size_t capacity = DefaultBufferCapacity)
        : AbstractEventDriver("Probe", capacity)
    {
    }

    // Returns a copy taken under the lock, so a test can walk the result while other threads still
    // deliver.
    std::vector<std::string> Delivered()
    {
        std::lock_guard lock(_mutex);
        return _delivered;
    }

    // This and holdOn are read without a lock during delivery, so set them before any thread can
    // trigger the flush.
    std::string throwOn;
    std::string holdOn;
    // Guards holding and released. It is separate from _mutex, so Delivered() does not block while
    // a delivery is being held.
    std::mutex holdMutex;
    std::condition_variable holdChanged;
    bool holding = false;
    bool released = false;

protected:
    // Holds first, then throws, and records last, so an event that throws leaves no entry in the
    // list.
    void FlushTrackingEvent(const ITrackingEvent& e) override
    {
        if (e.EventName() == holdOn)
        {
            std::unique_lock lock(holdMutex);
            holding = true;
            holdChanged.notify_all();
            // The wait gives up holdMutex while it sleeps, which lets the test read holding and
            // set released. The predicate covers spurious wake-ups and a release that came before
            // the wait.
            holdChanged.wait(lock, [this] { return released; });
        }
        if (e.EventName() == throwOn)
            throw std::runtime_error("service down");
        Add("event:" + e.EventName());
    }
    void SetUserProperty(const std::string& key, const std::string& value) override
    {
        Add("prop:" + key + "=" + value);
    }
    void ReportUid(const std::string& v) override { Add("id:user_id=" + v); }
    void ReportDeviceId(const std::string& v) override { Add("id:device_id=" + v); }
    void ReportAdjustId(const std::string& v) override { Add("id:adjust_id=" + v); }
    void ReportGoogleAdId(const std::string& v) override { Add("id:ad_id=" + v); }
    void ReportAndroidId(const std::string& v) override { Add("id:android_id=" + v); }
    void ReportIDFV(const std::string& v) override { Add("id:idfv=" + v); }
    void ReportIDFA(const std::string& v) override { Add("id:idfa=" + v); }

private:
    // Locked because deliveries can come from the flushing thread and from producers at the same
    // time.
    void Add(std::string entry)
    {
        std::lock_guard lock(_mutex);
        _delivered.push_back(std::move(entry));
    }

    std::mutex _mutex;
    std::vector<std::string> _delivered;
};

TrackingEventPtr Event(const std::string& name)
{
    return TrackingEvent::Create(name, std::nullopt, std::nullopt, EventPriority::Default);
}

using LogCapture = EngineTest::LogCapture;

TEST(AbstractEventDriverTest, KeepsEverythingUntilTriggeredThenIdentifiersPropertiesEvents)
{
    ProbeDriver driver;
    driver.AddEvent(Event("e1"));
    driver.AddProperty("coin", "5");
    driver.SetUid("first");
    driver.AddEvent(Event("e2"));
    driver.AddProperty("coin", "7"); // the later value wins
    driver.SetUid("second");         // the first waiting one stays
    driver.SetDeviceId("dev");
    EXPECT_TRUE(driver.Delivered().empty());
    EXPECT_FALSE(driver.IsReady());

    driver.TriggerFlush();
    EXPECT_TRUE(driver.IsReady());
    // The buffer treats repeats differently: a waiting identifier keeps its first value ("first"),
    // a property its last ("7"). The groups come out in a fixed order, whatever order the calls
    // were made in.
    EXPECT_EQ(driver.Delivered(), (std::vector<std::string>{"id:user_id=first", "id:device_id=dev",
                                                            "prop:coin=7", "event:e1", "event:e2"}));

    // From now on everything goes at once, repeated identifiers included.
    driver.SetUid("third");
    driver.SetUid("fourth");
    driver.AddProperty("coin", "9");
    driver.AddEvent(Event("e3"));
    const auto delivered = driver.Delivered();
    // Skips the five entries delivered by the flush and looks only at what came after.
    EXPECT_EQ(std::vector<std::string>(delivered.begin() + 5, delivered.end()),
              (std::vector<std::string>{"id:user_id=third", "id:user_id=fourth", "prop:coin=9", "event:e3"}));
}

TEST(AbstractEventDriverTest, FullBufferDropsTheOldestWithACountedLine)
{
    LogCapture log(LogCapture::Echo::Off);
    // With room for three, e3 pushes out e0 and e4 pushes out e1, leaving e2 to e4 and a count of
    // 2. The log line checked below belongs to the first of those drops.
    ProbeDriver driver(3);
    for (int i = 0; i < 5; ++i)
        driver.AddEvent(Event("e" + std::to_string(i)));
    driver.TriggerFlush();
    EXPECT_EQ(driver.Delivered(), (std::vector<std::string>{"event:e2", "event:e3", "event:e4"}));
    EXPECT_EQ(driver.DroppedCount(), 2u);
    EXPECT_TRUE(log.Contains("dropped the oldest event \"e0\" (1 dropped so far)"));
}

TEST(AbstractEventDriverTest, AFailingDeliveryIsLoggedAndTheFlushGoesOn)
{
    LogCapture log(LogCapture::Echo::Off);
    ProbeDriver driver;
    driver.throwOn = "bad";
    driver.AddEvent(Event("a"));
    driver.AddEvent(Event("bad"));
    driver.AddEvent(Event("c"));
    driver.TriggerFlush();
    // The exception from "bad" is caught by the driver, so "c" still arrives and "bad" is missing
    // from the list.
    EXPECT_EQ(driver.Delivered(), (std::vector<std::string>{"event:a", "event:c"}));
    EXPECT_TRUE(log.Contains("Probe driver failed on bad: service down"));

    // The driver is not left half-way: later events still arrive.
    driver.AddEvent(Event("d"));
    EXPECT_EQ(driver.Delivered().back(), "event:d");
}

// An event added on another thread while the flush is delivering must neither overtake the older
// buffered events nor be left behind in the buffer.
TEST(AbstractEventDriverTest, EventAddedDuringTheFlushArrivesAfterTheOlderOnes)
{
    ProbeDriver driver;
    driver.holdOn = "old0";
    for (int i = 0; i < 5; ++i)
        driver.AddEvent(Event("old" + std::to_string(i)));

    // Needs its own thread because TriggerFlush blocks inside the delivery of old0 until the test
    // releases it.
    std::thread flusher([&] { driver.TriggerFlush(); });
    {
        // Once this wait ends, the flush is known to be in the middle of old0, with old1 to old4
        // not yet delivered.
        std::unique_lock lock(driver.holdMutex);
        driver.holdChanged.wait(lock, [&] { return driver.holding; });
    }
    // The flush is inside its first delivery and the driver already reads as ready.
    EXPECT_TRUE(driver.IsReady());
    std::thread producer(
        [&]
        {
            driver.AddEvent(Event("new0"));
            driver.AddEvent(Event("new1"));
        });
    // Joined before the release, so AddEvent has to return while a delivery is still blocked. A
    // driver that held its lock while delivering would hang the test here.
    producer.join();
    {
        // Set under holdMutex, so the change cannot slip in between the predicate check and the
        // sleep in the held delivery and be missed.
        std::lock_guard lock(driver.holdMutex);
        driver.released = true;
    }
    driver.holdChanged.notify_all();
    flusher.join();

    EXPECT_EQ(driver.Delivered(),
              (std::vector<std::string>{"event:old0", "event:old1", "event:old2", "event:old3", "event:old4",
                                        "event:new0", "event:new1"}));
}

// Many producers racing one trigger: each event arrives exactly once and each producer's events
// keep their order (run under ThreadSanitizer in the sanitizer build).
TEST(AbstractEventDriverTest, ConcurrentProducersAndTriggerLoseNothing)
{
    ProbeDriver driver;
    constexpr int producers = 4;
    // If the trigger runs last, all 4 * 500 = 2000 events wait in the buffer, so the final count
    // relies on the default capacity holding that many.
    constexpr int perProducer = 500;
    // Start gate: the threads spin until all have been created, so that producers and trigger
    // really overlap.
    std::atomic<bool> go = false;
    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p)
        threads.emplace_back(
            [&, p]
            {
                while (!go)
                    std::this_thread::yield();
                for (int i = 0; i < perProducer; ++i)
                {
                    driver.AddEvent(Event(std::to_string(p) + ":" + std::to_string(i)));
                    if (i % 50 == 0)
                        driver.AddProperty("p" + std::to_string(p), std::to_string(i));
                }
            });
    threads.emplace_back(
        [&]
        {
            while (!go)
                std::this_thread::yield();
            driver.TriggerFlush();
        });
    go = true;
    for (auto& thread : threads)
        thread.join();

    // The next number expected from each producer. A repeated, missing or reordered event shows up
    // as a mismatch.
    std::vector<int> next(producers, 0);
    int events = 0;
    for (const auto& entry : driver.Delivered())
    {
        if (entry.rfind("event:", 0) != 0)
            continue;
        // "event:" is six characters long, so the search from 6 finds the colon after the
        // producer. In "event:2:37" it is at 7, giving producer 2 and number 37.
        const auto colon = entry.find(':', 6);
        const int p = std::stoi(entry.substr(6, colon - 6));
        const int i = std::stoi(entry.substr(colon + 1));
        EXPECT_EQ(i, next[p]) << entry;
        // Continues from the number just seen, so one gap is reported once and not again for every
        // later event.
        next[p] = i + 1;
        ++events;
    }
    // Catches events lost at the end of a producer's run, which leave no gap for the order check.
    EXPECT_EQ(events, producers * perProducer);
}
} // namespace

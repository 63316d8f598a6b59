/*
 * Runs the remote configuration manager against a scripted service and checks which layer answers
 * a read: fetched or pushed values, then the local cache, then the defaults. Constructing a
 * manager starts a fetch, and its outcome reaches the start-up callback through the main thread
 * queue, so tests drain frames before they look. A scripted delay holds a fetch back until the
 * service is advanced, which exposes the state before it arrives. Fetched values are also written
 * to the preference store, where the next manager finds them.
 */
#include "Vorn.Runtime/RemoteConfig/RemoteConfigManager.h"

#include "Vorn.Runtime/RemoteConfig/RemoteConfigFixture.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigLocalCacheIO.h"

#include <atomic>
#include <thread>
#include <vector>

namespace
{
using Platform::ERemoteTaskStatus;
using Vorn::RemoteConfigManager;
using Vorn::RemoteDefaults;
using Vorn::ValueSource;
using Vorn::VornConfigValue;
using Script = Platform::ScriptedRemoteConfigService::FetchScript;

// The same moment as the fixture's pinned clock, so update times can be compared exactly.
const Vorn::DateTime kStartTime(2024, 1, 5, 9, 30, 0, 0, Vorn::EDateTimeKind::Utc);

class RemoteConfigManagerTest : public VornTest::RemoteConfigFixture
{
protected:
    // The callback writes to this fixture's results, so a manager must not outlive the test. Debug
    // is switched on by the tests that read the change log.
    std::unique_ptr<RemoteConfigManager> Make(RemoteDefaults defaults, bool debug = false)
    {
        return std::make_unique<RemoteConfigManager>(
            std::move(defaults), [this](bool success) { results.push_back(success); }, debug);
    }

    // One entry for each start-up report, in order, shared by all managers that a test makes
    // through Make.
    std::vector<bool> results;
};

TEST_F(RemoteConfigManagerTest, DefaultsAnswerUntilTheFirstFetchArrives)
{
    // The ten-second delay keeps the fetch pending while the frames below are drained.
    service->EnqueueFetch(Script{ERemoteTaskStatus::RanToCompletion, {{"a", "9"}}, 10.0});
    auto manager = Make({{"a", 5}});
    Frames();

    EXPECT_TRUE(results.empty());
    EXPECT_EQ(manager->GetIntValue("a", 1), 5);
    VornConfigValue a = manager->GetData("a");
    EXPECT_EQ(a.Source, ValueSource::Default);
    EXPECT_EQ(a.LastUpdated, VornConfigValue::Epoch());
    // Neither fetched nor among the defaults, so the caller's own fallback is returned.
    EXPECT_EQ(manager->GetIntValue("b", 1), 1);
    VornConfigValue b;
    EXPECT_FALSE(manager->TryGetRemoteData("b", b));
    EXPECT_EQ(b.Source, ValueSource::None);
    // Defaults are not listed here, even though reads already answer from them.
    EXPECT_TRUE(manager->GetAllValues().empty());

    service->Advance(10.0);
    Frames();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(manager->GetIntValue("a", 1), 9);
}

TEST_F(RemoteConfigManagerTest, FetchedValuesReadByType)
{
    service->SetServerValues({{"a", "abc"}, {"yes", "YES"}, {"off", "Off"}, {"maybe", "maybe"}});
    auto manager = Make({{"a", 5}});
    Frames();

    ASSERT_EQ(results, std::vector<bool>{true});
    // A fetched text that is no number reads as 0: neither the caller's 1 nor the default layer's
    // 5 steps in.
    EXPECT_EQ(manager->GetIntValue("a", 1), 0);
    EXPECT_EQ(manager->GetStringValue("a", "d"), "abc");
    EXPECT_TRUE(manager->GetBoolValue("yes", false));
    EXPECT_FALSE(manager->GetBoolValue("off", true));
    // The same rule for bool: "maybe" is present but not a known word, so it reads false despite
    // the fallback of true. Only the absent key below gets its fallback.
    EXPECT_FALSE(manager->GetBoolValue("maybe", true));
    EXPECT_TRUE(manager->GetBoolValue("absent", true));
    VornConfigValue a = manager->GetData("a");
    EXPECT_EQ(a.Source, ValueSource::Remote);
    EXPECT_EQ(a.LastUpdated, kStartTime);
    EXPECT_EQ(manager->GetAllValues().size(), 4u);

    EXPECT_EQ(service->LastCacheExpiration(), 0);
    EXPECT_EQ(service->Settings().fetchTimeoutMs, 15000);
    // Both settings are in milliseconds: 15000 is the 15s of the log line below, and 3600000 is
    // one hour.
    EXPECT_EQ(service->Settings().minimumFetchIntervalMs, 3600000);
    EXPECT_EQ(log.CountContaining("[Remote][Firebase] init complete, fetch Timeout: 15s"), 1u);
    EXPECT_EQ(log.CountContaining("[Remote] FetchAllAsync success"), 1u);
}

TEST_F(RemoteConfigManagerTest, CacheServesTheNextStartBeforeItsFetch)
{
    service->SetServerValues({{"a", "abc"}, {"n", "12"}});
    auto manager = Make({{"a", 5}});
    Frames();
    ASSERT_EQ(results, std::vector<bool>{true});
    // Compared as whole text because this is the stored format: a later start has to read back the
    // same member names and time form.
    EXPECT_EQ(Prefs().GetString(Vorn::RemoteConfigLocalCacheIO::kPreferenceKey),
              R"({"entries":{"a":{"LastUpdateTime":"2024-01-05 09:30:00","Value":"abc"},)"
              R"("n":{"LastUpdateTime":"2024-01-05 09:30:00","Value":"12"}}})");

    // Restart: the store is closed and opened again, the next fetch is slow.
    manager.reset();
    // Closing the store makes the second manager depend on what outlived the first one, not on an
    // open store object.
    Engine::PreferenceStore::CloseDefault();
    // An hour passes, so an update time still equal to kStartTime must have come from the cache
    // and not from the clock at loading.
    Vorn::WallClock::Advance(3600 * 1000);
    service->EnqueueFetch(Script{ERemoteTaskStatus::RanToCompletion, {{"a", "new"}}, 5.0});
    manager = Make({{"a", 5}});
    Frames();

    VornConfigValue a = manager->GetData("a");
    EXPECT_EQ(a.Source, ValueSource::Local);
    EXPECT_EQ(a.Value, "abc");
    EXPECT_EQ(a.LastUpdated, kStartTime);
    EXPECT_EQ(manager->GetIntValue("n", 0), 12);
    EXPECT_EQ(manager->GetAllValues().size(), 2u);

    service->Advance(5.0);
    Frames();
    EXPECT_EQ(manager->GetData("a").Source, ValueSource::Remote);
    // Layers are chosen key by key: "a" moves to the fetched value while "n" stays with the cached
    // one.
    EXPECT_EQ(manager->GetStringValue("a", ""), "new");
    // A key the new fetch no longer has stays as it was cached.
    EXPECT_EQ(manager->GetData("n").Source, ValueSource::Local);
}

TEST_F(RemoteConfigManagerTest, FailedFetchKeepsDefaultsAndCache)
{
    // This first manager exists to fill the cache with "a"; its own success report is cleared
    // before the failing run.
    service->SetServerValues({{"a", "1"}});
    auto first = Make({});
    Frames();
    first.reset();
    results.clear();

    service->EnqueueFetch(Script{ERemoteTaskStatus::Faulted, {}, 0.0, "offline"});
    auto manager = Make({{"d", std::string("dflt")}});
    Frames();

    EXPECT_EQ(results, std::vector<bool>{false});
    // After the failure "a" still comes from the cache, and "d", which was never cached, from the
    // defaults.
    EXPECT_EQ(manager->GetData("a").Source, ValueSource::Local);
    EXPECT_EQ(manager->GetStringValue("d", ""), "dflt");
    EXPECT_EQ(log.CountContaining("[Remote][Firebase] fetch failed"), 1u);
    EXPECT_EQ(log.CountContaining("[Remote] FetchAllAsync failed"), 1u);
}

TEST_F(RemoteConfigManagerTest, ActivationOutcomes)
{
    service->SetServerValues({{"a", "1"}});
    auto manager = Make({});
    Frames();

    // The same values again: activation changes nothing and the fetch still succeeds.
    std::vector<bool> later;
    manager->FetchAllAsync([&](bool success) { later.push_back(success); });
    Frames();
    EXPECT_EQ(later, std::vector<bool>{true});

    // The fetch itself succeeds here and only the activation fails, which is enough for the caller
    // to be told false.
    service->EnqueueActivate({ERemoteTaskStatus::Faulted, 0.0});
    manager->FetchAllAsync([&](bool success) { later.push_back(success); });
    Frames();
    EXPECT_EQ(later, (std::vector<bool>{true, false}));
    EXPECT_EQ(log.CountContaining("[Remote][Firebase] active failed: Faulted"), 1u);
}

TEST_F(RemoteConfigManagerTest, PushedUpdatesBecomeRemoteValuesAndAreCached)
{
    service->SetServerValues({{"a", "1"}, {"b", "x"}});
    auto manager = Make({}, true);
    Frames();

    service->PushUpdate({{"a", "2"}});
    // The push is only queued at this point; the old value answers until a frame drains the queue.
    EXPECT_EQ(manager->GetStringValue("a", ""), "1");
    Frames();
    EXPECT_EQ(manager->GetStringValue("a", ""), "2");
    EXPECT_EQ(manager->GetData("a").Source, ValueSource::Remote);
    // A pushed value has to reach the stored cache as well, or the next start would begin with the
    // old "1".
    EXPECT_NE(Prefs().GetString(Vorn::RemoteConfigLocalCacheIO::kPreferenceKey).find(R"("Value":"2")"),
              std::string::npos);
    EXPECT_EQ(log.CountContaining("Config[a] changed: 1 -> 2"), 1u);
    EXPECT_EQ(log.CountContaining("[Remote][Firebase] Active ConfigValue success, new value: 1"), 1u);

    service->PushUpdateError(3);
    Frames();
    EXPECT_EQ(log.CountContaining("[Remote][Firebase] Update ConfigValue error: 3"), 1u);
    // Only the first fetch reports to the start-up callback.
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(RemoteConfigManagerTest, AnswersFromAnotherThreadReachTheCallerOnTheMainThreadOnly)
{
    service->SetAnswerOnWorkerThread(true);
    service->SetServerValues({{"a", "1"}});
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> callbackThreads;
    // Built without Make because this callback records the thread it runs on, not the outcome.
    auto manager = std::make_unique<RemoteConfigManager>(
        RemoteDefaults{}, [&](bool) { callbackThreads.push_back(std::this_thread::get_id()); }, false);

    // Fetch and activation answer on the worker; each hand-over waits for a frame.
    for (int i = 0; i < 10 && callbackThreads.empty(); ++i)
    {
        // Waiting for the worker before looking makes the next check meaningful: the worker has
        // answered, yet nothing may reach the caller until this thread drains the queue. The loop
        // gives up after ten rounds, so a lost answer fails the assertion below instead of
        // hanging.
        ASSERT_TRUE(service->WaitForWorker());
        EXPECT_TRUE(callbackThreads.empty());
        Engine::MainThreadQueue::Drain();
    }
    ASSERT_EQ(callbackThreads.size(), 1u);
    EXPECT_EQ(callbackThreads[0], mainThread);
    EXPECT_EQ(manager->GetStringValue("a", ""), "1");
}

TEST_F(RemoteConfigManagerTest, AFetchStillRunningWhenTheManagerGoesIsDropped)
{
    service->EnqueueFetch(Script{ERemoteTaskStatus::RanToCompletion, {{"a", "1"}}, 1.0});
    auto manager = Make({});
    manager.reset();
    service->Advance(1.0);
    // The frames give a wrongly delivered answer its chance to run before the results are checked.
    Frames();
    EXPECT_TRUE(results.empty());
    // Destroying the manager must also remove its update listener from the service, which lives
    // on.
    EXPECT_EQ(service->ListenerCount(), 0u);
}

TEST_F(RemoteConfigManagerTest, CorruptCacheIsLoggedAndReplacedByTheNextFetch)
{
    // Three ways to be unreadable: no JSON at all, a time that does not parse, and entries given
    // as an array instead of an object.
    for (const char* stored : {"{not json", R"({"entries":{"a":{"LastUpdateTime":"yesterday","Value":"1"}}})",
                               R"({"entries":[1]})"})
    {
        SCOPED_TRACE(stored);
        Prefs().SetString(Vorn::RemoteConfigLocalCacheIO::kPreferenceKey, stored);
        // The one-second delay lets the checks see what the cache alone gave before fetched values
        // arrive.
        service->EnqueueFetch(Script{ERemoteTaskStatus::RanToCompletion, {{"b", "2"}}, 1.0});
        // The log keeps growing across the rows, so each row compares with the count taken before
        // its own manager.
        size_t before = log.CountContaining("[RCModel] 加载缓存失败: ");
        auto manager = Make({});
        EXPECT_EQ(log.CountContaining("[RCModel] 加载缓存失败: "), before + 1);
        EXPECT_TRUE(manager->GetAllValues().empty());
        service->Advance(1.0);
        Frames();
        // The whole text is compared, so nothing of the corrupt entry may survive beside "b".
        EXPECT_EQ(Prefs().GetString(Vorn::RemoteConfigLocalCacheIO::kPreferenceKey),
                  R"({"entries":{"b":{"LastUpdateTime":"2024-01-05 09:30:00","Value":"2"}}})");
    }
}

TEST_F(RemoteConfigManagerTest, AddedDefaultsJoinTheDefaultLayer)
{
    // The service is never advanced in this test, so the fetch stays pending and the reads below
    // can only come from the defaults.
    service->EnqueueFetch(Script{ERemoteTaskStatus::RanToCompletion, {}, 100.0});
    auto manager = Make({{"a", 1}});
    manager->AddDefaultValues({{"a", 2}, {"f", 0.25}});
    // The added 2 replaces the 1 given at construction, while "f" is a new key.
    EXPECT_EQ(manager->GetIntValue("a", 0), 2);
    EXPECT_FLOAT_EQ(manager->GetFloatValue("f", 9.0f), 0.25f);
    EXPECT_DOUBLE_EQ(manager->GetDoubleValue("f", 9.0), 0.25);
    EXPECT_EQ(manager->GetLongValue("a", 0), 2);
}

TEST_F(RemoteConfigManagerTest, ChangeLogMasksTheServicesConfigKeys)
{
    const std::string oldKey = "OLDSDKKEY-0123456789abcdef";
    const std::string newKey = "NEWSDKKEY-fedcba9876543210";
    const std::string token = "FBTOKEN-00112233445566778899";
    // Only the SDK key differs between the two texts; the token is the same in both, so it must be
    // masked even where it did not change.
    auto config = [&](const std::string& key)
    {
        return R"({"ad_settings":{"sdk_key":")" + key + R"("},"fb_settings":{"fb_client_token":")" + token +
               R"("}})";
    };
    service->SetServerValues({{"vorn_services", config(oldKey)}});
    auto manager = Make({}, true);
    Frames();
    service->PushUpdate({{"vorn_services", config(newKey)}});
    Frames();

    // Masking applies to the log alone; a reader still gets the full text.
    ASSERT_EQ(manager->GetStringValue("vorn_services", ""), config(newKey));
    // Proves that a change line was written, since the search below would also succeed on a log
    // without one.
    EXPECT_EQ(log.CountContaining("Config[vorn_services] changed: "), 1u);
    for (const auto& line : log.Lines())
        for (const std::string& secret : {oldKey, newKey, token})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}
} // namespace

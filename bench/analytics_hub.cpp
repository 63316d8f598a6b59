// Events through the analytics hub to all four services, next to serialising the same events to
// JSON alone, and their ratio. The services are counting stand-ins and the events are built once
// (events are immutable and shared), so the figure is the pipeline's own cost: routing, the
// drivers' lock and buffer, the own agent's JSON text, the cloud parameter list, the attribution
// parameters and its log line.

#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Platform/Analytics/IAnalyticsAgentPlugin.h"
#include "Platform/Analytics/IAttribution.h"
#include "Platform/Analytics/ICloudAnalytics.h"
#include "Platform/Analytics/ICrashReporting.h"
#include "Platform/Analytics/ISocialKit.h"
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"
#include "Vorn.Runtime/Analytics/EventData.h"
#include "Vorn.Runtime/Analytics/FBService.h"
#include "Vorn.Runtime/Analytics/TrackingEvent.h"
#include "Vorn.Runtime/Analytics/VornAnalytics.h"
#include "Vorn.Runtime/Settings/VornSettings.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Vorn;

// Each stand-in keeps a count and the size of what it was handed, so nothing is optimised away.
struct Tally
{
    // Atomic, so calls from several threads add up without a lock. Relaxed order is enough because
    // no other data is published through these counters.
    std::atomic<uint64_t> calls = 0;
    std::atomic<uint64_t> bytes = 0;
    void Add(std::size_t size)
    {
        calls.fetch_add(1, std::memory_order_relaxed);
        bytes.fetch_add(size, std::memory_order_relaxed);
    }
};

class CountingCloud : public Platform::ICloudAnalytics
{
public:
    Tally tally;
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetSessionTimeoutDuration(int64_t) override {}
    void LogEvent(const std::string& name,
                  const std::vector<Platform::CloudAnalyticsParameter>* parameters) override
    {
        tally.Add(name.size() + (parameters ? parameters->size() : 0));
    }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetConsent(const Platform::ConsentMap&) override {}
};

// Keeps no tally: each call is an empty body, so whatever the pipeline reports here costs no more
// than the virtual call and the building of its arguments.
class CountingCrash : public Platform::ICrashReporting
{
public:
    void SetCrashlyticsCollectionEnabled(bool) override {}
    void Log(const std::string&) override {}
    void RecordException(const std::string&, const std::string&) override {}
    void SetCustomKey(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
};

class CountingAttribution : public Platform::IAttribution
{
public:
    Tally tally;
    void AddGlobalCallbackParameter(const std::string&, const std::string&) override {}
    void InitSdk(const Platform::AttributionConfig&) override {}
    // The three getters answer at once, on the caller's thread and before they return, so start-up
    // never waits for an identifier.
    void GetAdid(TextCallback callback) override { callback("adid"); }
    void GetGoogleAdId(TextCallback callback) override { callback(""); }
    void GetSdkVersion(TextCallback callback) override { callback("5.0.5"); }
    void TrackAdRevenue(const Platform::AttributionAdRevenue& revenue) override
    {
        tally.Add(revenue.unit.size());
    }
    void TrackEvent(const Platform::AttributionEvent& event) override
    {
        // The token is read as well as the callback parameters' count; with the six-character
        // tokens set up in Pipeline, an event with no callback parameters adds 6.
        tally.Add(event.eventToken.size() + event.callbackParameters.size());
    }
    void TrackThirdPartySharing(const Platform::AttributionThirdPartySharing&) override {}
};

class CountingSocial : public Platform::ISocialKit
{
public:
    Tally tally;
    // Reports success before Init returns and leaves the second callback uncalled. Together with
    // IsInitialized being true from the start, this means no event has to wait for this kit to
    // come up.
    void Init(std::function<void()> onInitialized, std::function<void(bool)>) override { onInitialized(); }
    bool IsInitialized() const override { return true; }
    void ActivateApp() override {}
    void SetAdvertiserIDCollectionEnabled(bool) override {}
    void SetAutoLogAppEventsEnabled(bool) override {}
    void LogAppEvent(const std::string& name, std::optional<float>, const nlohmann::ordered_json* p) override
    {
        // For a JSON object size() is the number of members, so nothing is serialised here and the
        // kit's share of the figure stays with the caller.
        tally.Add(name.size() + (p ? p->size() : 0));
    }
    void LogPurchase(float, const std::string& currency, const nlohmann::ordered_json*) override
    {
        tally.Add(currency.size());
    }
};

class CountingAgent : public Platform::IAnalyticsAgentPlugin
{
public:
    Tally tally;
    void SetMessageChannel(MessageChannel) override {}
    void Init(const Platform::AnalyticsPluginInit&) override {}
    void SetScreen(const std::string&) override {}
    void SetAdId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetFirebaseId(const std::string&) override {}
    void SetAdjustId(const std::string&) override {}
    void SetDeviceId(const std::string&) override {}
    void SetUid(const std::string&) override {}
    bool IsDebug() override { return false; }
    void LogEvent(const std::string& name, const std::string& parameters, int) override
    {
        tally.Add(name.size() + parameters.size());
    }
    void ReportEventRate() override {}
    void SetTch02Value(double) override {}
    void InitCallback(const std::string&, const std::string&) override {}
    void SetEnableErrorLog(bool) override {}
    int GetEventCountAll() override { return 0; }
    int GetEventCountUploaded() override { return 0; }
    std::string GetAuditSnapshot() override { return ""; }
};

// One event before it is turned into a TrackingEvent. The same data feeds the hub and the plain
// JSON run, which keeps the two comparable.
struct Sample
{
    std::string name;
    EventData data;
};

// What the game sends most: level ends, currency flows, ad lifecycle records, screens.
std::vector<Sample> Samples()
{
    // The four samples carry 13, 7, 6 and 2 parameters. The benchmarks take them in turn, so over
    // whole rounds the average event has 7; adding or resizing a sample shifts the figures of all
    // three benchmarks.
    std::vector<Sample> samples;
    samples.push_back({"level_end", EventData{{"level", 12},
                                              {"level_name", "L12"},
                                              {"item_category", "main"},
                                              {"result", "success"},
                                              {"duration", 84210},
                                              {"level_duration", 84210},
                                              {"revive", 0},
                                              {"item_id", "cfg-12"},
                                              {"star", 31},
                                              {"hint", 1},
                                              {"shuffle", 0},
                                              {"refill", 2},
                                              {"auto_shuffle", 1}}});
    samples.push_back({"earn_virtual_currency", EventData{{"virtual_currency_name", "coin"},
                                                          {"value", 40},
                                                          {"balance", 1240},
                                                          {"level_name", "L12"},
                                                          {"item_name", "level"},
                                                          {"item_category", "reward"},
                                                          {"scene", "level_end"}}});
    samples.push_back({"rads_imp", EventData{{"ad_platform", "MAX"},
                                             {"ad_source", "network-a"},
                                             {"ad_unit_name", "unit-rewarded-1"},
                                             {"ad_placement", "hint"},
                                             {"ad_creative_id", "creative-9"},
                                             {"item_category", "hint"}}});
    samples.push_back({"screen_view", EventData{{"screen_name", "MainView"}, {"screen_class", "MainView"}}});
    return samples;
}

struct Pipeline
{
    std::shared_ptr<CountingCloud> cloud = std::make_shared<CountingCloud>();
    std::shared_ptr<CountingAttribution> attribution = std::make_shared<CountingAttribution>();
    std::shared_ptr<CountingSocial> social = std::make_shared<CountingSocial>();
    std::shared_ptr<CountingAgent> agent = std::make_shared<CountingAgent>();

    Pipeline()
    {
        // Log lines still get built, but writing them to the terminal would swamp the cost being
        // measured.
        Engine::Debug::SetEchoToStderr(false);
        AnalyticsPlatform::SetCloudAnalytics(cloud);
        AnalyticsPlatform::SetCrashReporting(std::make_shared<CountingCrash>());
        AnalyticsPlatform::SetAttribution(attribution);
        AnalyticsPlatform::SetSocialKit(social);
        AnalyticsPlatform::SetAgentPlugin(agent);
        auto& tokens = VornSettings::Instance().AnalyticsSetting.adjustEventList;
        // Gives each sample name its own attribution token from its first three letters: level_end
        // becomes toklev, rads_imp becomes tokrad. Samples whose names begin with the same three
        // letters would share a token.
        for (const auto& sample : Samples())
            tokens.push_back({sample.name, "tok" + sample.name.substr(0, 3), ""});
        // Stored ahead of Analytics::Init, so the user id is already there when the services
        // start.
        Engine::PreferenceStore::Default().SetString("ZEB_UID", "bench-uid");
        Analytics::Init();
        // The completion of each service is reported by hand or through its start callback, the
        // own agent is initialised next, and the flush comes last. This start-up work is thereby
        // finished before a benchmark enters its timed loop.
        Analytics::OnFirebaseInitCompleted();
        FBService::Instance().StartService(&Analytics::OnFBInitComplete);
        Analytics::OnAdjustInitComplete();
        VornAnalytics::Instance().Init("app", "", "fid", "1.3.0", nullptr, false);
        Analytics::ShouldFlushVornEvents();
    }
};

// The library may call a benchmark function several times while it looks for an iteration count,
// and two benchmarks need the hub; the function-local static builds the pipeline on the first call
// and hands out the same one afterwards.
Pipeline& SharedPipeline()
{
    static Pipeline pipeline;
    return pipeline;
}

// Keeps the order of the samples, so events[i] is built from samples[i]; BM_HubToJsonRatio relies
// on that pairing. All of them get the full setting and the default priority, so the events differ
// in name and data alone.
std::vector<TrackingEventPtr> Events(const std::vector<Sample>& samples)
{
    std::vector<TrackingEventPtr> events;
    for (const auto& sample : samples)
        events.push_back(TrackingEvent::Create(sample.name, sample.data, EventSetting::GetFullSetting(),
                                               EventPriority::Default));
    return events;
}

void BM_HubToFourServices(benchmark::State& state)
{
    // Called ahead of the loop so that building the pipeline stays out of the timing.
    SharedPipeline();
    const auto events = Events(Samples());
    std::size_t i = 0;
    for (auto _ : state)
        Analytics::TrackEvent(events[i++ % events.size()]);
    // Makes the library report events per second next to the time per event.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HubToFourServices);

// The baseline: the same samples in the same rotation, without the hub. DoNotOptimize keeps the
// otherwise unused JSON result from being dropped.
void BM_JsonAlone(benchmark::State& state)
{
    const auto samples = Samples();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(EventDataUtil::ToJson(samples[i++ % samples.size()].data));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JsonAlone);

// Both in one loop over the same events, so that caches are shared; reports hub / JSON.
void BM_HubToJsonRatio(benchmark::State& state)
{
    SharedPipeline();
    const auto samples = Samples();
    const auto events = Events(samples);
    using Clock = std::chrono::steady_clock;
    Clock::duration hubTime{}, jsonTime{};
    std::size_t i = 0;
    for (auto _ : state)
    {
        const std::size_t index = i++ % samples.size();
        const Sample& sample = samples[index];
        // Three clock readings bound two adjoining spans: t1 ends the hub's and starts the JSON's.
        // Both spans handle the same event, so the mix of event sizes is equal on either side.
        auto t0 = Clock::now();
        Analytics::TrackEvent(events[index]);
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(EventDataUtil::ToJson(sample.data));
        auto t2 = Clock::now();
        hubTime += t1 - t0;
        jsonTime += t2 - t1;
    }
    // By now i equals the number of iterations. With 8 us per event in the hub and 2 us for JSON,
    // the counters below read 125000 and 500000 events per second and a ratio of 4; a zero time
    // gives 0 instead of a division by zero.
    const double hubUs = std::chrono::duration<double, std::micro>(hubTime).count() / static_cast<double>(i);
    const double jsonUs =
        std::chrono::duration<double, std::micro>(jsonTime).count() / static_cast<double>(i);
    state.counters["hub_events_per_s"] = hubUs > 0 ? 1e6 / hubUs : 0;
    state.counters["json_events_per_s"] = jsonUs > 0 ? 1e6 / jsonUs : 0;
    state.counters["ratio"] = jsonUs > 0 ? hubUs / jsonUs : 0;
}
BENCHMARK(BM_HubToJsonRatio);
} // namespace

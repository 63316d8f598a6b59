// The facade's consent flow, ad service start and ad calls, on a scripted consent plugin and a
// scripted mediation adapter, with the clock stepped by hand.
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Platform/Consent/ConsentPlatform.h"
#include "Platform/Consent/LocalConsentPlugin.h"
#include "Support/LogCapture.h"
#include "Support/PumpFrames.h"
#include "Support/ScriptedAds.h"
#include "Vorn.Ads/AdService.h"
#include "Vorn.Runtime/Consent/VornConsent.h"
#include "Vorn.Runtime/FrameFixture.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Settings/VornSettings.h"
#include "VornSDK/AdUnitIds.h"
#include "VornSDK/Internal/CoreServices.h"
#include "VornSDK/VornSDK.h"
#include "VornSDK/VornSDKModel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace
{
using Vorn::VornSDK;
using Callbacks = Vorn::VornSDKCallbacks;
using TestSupport::ScriptedAdManager;

// The ids are told apart by position alone: first banner, second interstitial, third rewarded.
// Changing the order here changes which format gets which id.
constexpr const char* kAdConfig =
    R"({"ad_settings": {"max_ids_android": ["banner-unit", "inter-unit", "rewarded-unit"]}})";
// With `ads_compliance` on, the wait for consent before the ad service starts is 10 s instead of 1
// s.
constexpr const char* kComplianceConfig =
    R"({"parameters": {"ads_compliance": true}, "ad_settings": {"max_ids_android": ["b", "i", "r"]}})";

// Builds the text the consent plugin sends for a given status. For status 1 it is an object with
// action "gdpr" and, under "data", the status 1 and a fixed message.
std::string GdprAnswer(int status)
{
    return nlohmann::json{{"action", "gdpr"}, {"data", {{"status", status}, {"msg", "scripted"}}}}.dump();
}

// Fixture that puts a scripted consent plugin and a scripted ad adapter under the facade. Each
// time the facade builds an adapter, the factory notes the profile and the real time of the start,
// so a test can tell how often, when and with what the ad service was started.
class VornSDKAdsTest : public VornTest::FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        Vorn::Log::SetLogLevel(Vorn::LogLevel::Info);
        // The store is emptied before the model loads, so that the model reads defaults and not
        // what an earlier test saved.
        Engine::PreferenceStore::Default().DeleteAll();
        VornSDK::Model().Load();
        FreshRun();
        consent = std::make_shared<Platform::ScriptedConsentPlugin>();
        // Silent means that the plugin counts requests but gives no answer of its own. Answers
        // come only from `Send`, at the moment a test picks.
        consent->SetSilent(true);
        Platform::ConsentPlatform::SetPlugin(consent);
        VornSDK::SetAdManagerFactory(
            [this](Vorn::Ads::IAdEventObserver& observer, const Vorn::Ads::AdMediationProfile& profile,
                   std::function<void()> onInitComplete)
            {
                auto manager = std::make_unique<ScriptedAdManager>(observer);
                // The raw pointer is taken before ownership of the manager goes to the caller. It
                // can be used only while the ad service keeps that manager.
                adapter = manager.get();
                // The completion callback is kept, not called, so ads become ready only when a
                // test runs it. This leaves room for requests made before readiness.
                adapter->onInitComplete = std::move(onInitComplete);
                profiles.push_back(profile);
                startedAt.push_back(Engine::Time::RealtimeSinceStartup());
                return manager;
            });
    }
    void TearDown() override
    {
        // The factory lambda captures the fixture, so it must be gone before the fixture is
        // destroyed.
        VornSDK::SetAdManagerFactory(nullptr);
        VornSDK::Reset();
        Platform::ConsentPlatform::Reset();
        Vorn::VornConsent::Reset();
        // The time scale is shared by the whole process. An assertion that ends the table test in
        // its paused row would otherwise leave it at 0 for the tests after it.
        Engine::Time::SetTimeScale(1.0f);
        Vorn::Log::SetLogLevel(Vorn::LogLevel::Error);
        FrameFixture::TearDown();
    }

    // A new run of the facade, on a cloud platform that never answers: the start-up chain stays
    // in its first phase.
    static void FreshRun()
    {
        VornSDK::Reset();
        Vorn::VornConsent::Reset();
        Vorn::Detail::CoreServices::SetCloudStart([](Vorn::Detail::CloudStartCallbacks) {});
    }

    static void UseServicesConfig(const char* text)
    {
        VornSDK::SetServicesConfig(Vorn::VornServicesConfig::Parse(text));
    }

    // Unscaled seconds in frames of 0.1 s.
    static void StepSeconds(double seconds)
    {
        // The small margin absorbs rounding in the summed steps. Ten additions of 0.1 give
        // slightly less than 1.0, so without it `StepSeconds(1.0)` would tick eleven times instead
        // of ten.
        for (double passed = 0; passed < seconds - 1e-6; passed += 0.1)
            Engine::Application::Tick(0.1f);
    }

    // The adapter built and started, ads ready.
    ScriptedAdManager& ReadyAds()
    {
        // The config has to be set before the start, which fails when there are no ad settings to
        // build a profile from.
        UseServicesConfig(kAdConfig);
        VornSDK::StartAdService(VornSDK::GetDefaultAdsSpec());
        EXPECT_NE(adapter, nullptr);
        adapter->onInitComplete();
        return *adapter;
    }

    std::shared_ptr<Platform::ScriptedConsentPlugin> consent;
    ScriptedAdManager* adapter = nullptr;
    std::vector<Vorn::Ads::AdMediationProfile> profiles;
    std::vector<double> startedAt;
    EngineTest::LogCapture log{EngineTest::LogCapture::Echo::Off};
};

// Runs the consent flow for 12 s per row and checks when the ad service started. Consent starts it
// at once; without consent the time limit does. The two must never add up to two starts.
TEST_F(VornSDKAdsTest, TheAdServiceStartsOnceAtTheConsentEndOrTheTimeOutWhicheverIsFirst)
{
    struct Row
    {
        const char* name;
        const char* config;
        // With no value, the plugin stays silent for the whole row and only the time limit can
        // start the ads.
        std::optional<double> consentAt;
        float timeScale;
        double expectedStart;
    };
    // The expected start is the earlier of the consent time and the limit, which is 1 s normally
    // and 10 s with ads compliance. The paused row expects the same 1 s at time scale 0, because
    // the limit counts real time and not game time.
    const Row rows[] = {
        {"consent at 0.3 s", kAdConfig, 0.3, 1.0f, 0.3},
        {"consent never", kAdConfig, std::nullopt, 1.0f, 1.0},
        {"consent never, game paused", kAdConfig, std::nullopt, 0.0f, 1.0},
        {"ads compliance", kComplianceConfig, std::nullopt, 1.0f, 10.0},
        {"ads compliance, consent at 0.3 s", kComplianceConfig, 0.3, 1.0f, 0.3},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        FreshRun();
        startedAt.clear();
        UseServicesConfig(row.config);
        Engine::Time::SetTimeScale(row.timeScale);
        // The real-time clock runs on from row to row, so start times are compared relative to
        // this point.
        const double t0 = Engine::Time::RealtimeSinceStartup();
        int results = 0;
        const int id = Callbacks::ConsentFlow::OnConsentResult.Add([&](int) { ++results; });
        VornSDK::Instance()->StartConsentFlow();
        for (double t = 0; t < 12.0; t += 0.1)
        {
            // Half a step of tolerance makes exactly one pass of the loop match. For 0.3 the
            // passes at 0.2 and 0.4 are 0.1 away and fall outside, and rounding in `t` does no
            // harm.
            if (row.consentAt && std::abs(t - *row.consentAt) < 0.05)
            {
                consent->Send(GdprAnswer(1));
                // The answer need not reach the hub within `Send`, so frames are pumped until the
                // handler has counted it.
                ASSERT_TRUE(TestSupport::PumpFrames([&] { return results == 1; }));
            }
            Engine::Application::Tick(0.1f);
        }
        // The handler refers to this row's `results`, so it has to leave the hub before the row
        // ends.
        Callbacks::ConsentFlow::OnConsentResult.Remove(id);
        // The 12 s loop goes past the longest limit. In the rows with consent at 0.3 s, a time
        // limit still running after the answer would show up here as a second start.
        ASSERT_EQ(startedAt.size(), 1u);
        // The tolerance is one frame of 0.1 s and a little for rounding, since a start can only be
        // seen on a frame.
        EXPECT_NEAR(startedAt[0] - t0, row.expectedStart, 0.11);
        EXPECT_EQ(results, row.consentAt ? 1 : 0);
    }
}

// The 2 s wait is longer than the 1 s limit, so the ads start without consent first. The answer
// then arrives late: it must still reach the hub, but must not start the service again.
TEST_F(VornSDKAdsTest, AConsentFlowStartedTwiceAsksOnceAndALateAnswerStillReports)
{
    UseServicesConfig(kAdConfig);
    int results = 0;
    const int id = Callbacks::ConsentFlow::OnConsentResult.Add([&](int) { ++results; });
    VornSDK::Instance()->StartConsentFlow();
    VornSDK::Instance()->StartConsentFlow();
    StepSeconds(2.0);
    EXPECT_EQ(consent->Requests(), 1);
    EXPECT_EQ(startedAt.size(), 1u);

    consent->Send(GdprAnswer(3));
    ASSERT_TRUE(TestSupport::PumpFrames([&] { return results == 1; }));
    // Gives a second start time to appear before the count is checked again.
    StepSeconds(1.0);
    EXPECT_EQ(startedAt.size(), 1u);
    Callbacks::ConsentFlow::OnConsentResult.Remove(id);
}

// Covers both ways to have no ad settings: no services config at all, and one that parses but
// lacks the section. In either case no adapter is built, and later ad calls must pass without one.
TEST_F(VornSDKAdsTest, WithoutAdSettingsTheStartFailsAndAdsStayNotReady)
{
    for (const char* config : {static_cast<const char*>(nullptr), R"({"version": 1})"})
    {
        SCOPED_TRACE(config ? config : "no services config");
        FreshRun();
        if (config)
            UseServicesConfig(config);
        VornSDK::StartAdService(VornSDK::GetDefaultAdsSpec());
        EXPECT_TRUE(log.Contains("--- StartAdService Failed: "));
        EXPECT_TRUE(profiles.empty());
        EXPECT_FALSE(VornSDK::IsAdsReady());
        VornSDK::ShowBanner("level_view");
        // Neither callback may run, as the caller would otherwise grant a reward or go on as if an
        // ad had been closed.
        VornSDK::ShowRewardAd(
            "hint", [] { FAIL(); }, [] { FAIL(); });
        // A pause is also relayed to the ad service, so it must get through when there is no
        // adapter to receive it.
        Callbacks::App::OnAppPaused.Raise(true);
        EXPECT_FALSE(VornSDK::IsRewardAdReady());
    }
}

// The developer screens show the ids the profile is built with, the settings' only without them.
TEST_F(VornSDKAdsTest, TheUnitIdsInUseAreTheServicesConfigsElseTheSettings)
{
    UseServicesConfig(kAdConfig);
    const Vorn::AdUnitIds configured = Vorn::AdUnitIdsInUse();
    EXPECT_EQ(configured.banner, "banner-unit");
    EXPECT_EQ(configured.interstitial, "inter-unit");
    EXPECT_EQ(configured.rewarded, "rewarded-unit");

    // An empty object is a valid config without ad settings, which makes the lookup fall back to
    // the Android ids of the settings asset.
    UseServicesConfig("{}");
    const Vorn::ADSetting& settings = Vorn::VornSettings::Instance().ADSetting;
    const Vorn::AdUnitIds fallback = Vorn::AdUnitIdsInUse();
    EXPECT_EQ(fallback.banner, settings.Android_Banner_ID);
    EXPECT_EQ(fallback.interstitial, settings.Android_Interstitial_ID);
    EXPECT_EQ(fallback.rewarded, settings.Android_Rewarded_ID);
}

TEST_F(VornSDKAdsTest, TheProfileCarriesTheSettingsTheModelAndTheInitConfig)
{
    // The profile is built during the service start, so the flag and the user id must be in the
    // model before `ReadyAds` runs.
    VornSDK::Model().SetIsNoAds(true);
    VornSDK::Model().SetUserId("user-0042");
    ReadyAds();
    ASSERT_EQ(profiles.size(), 1u);
    const Vorn::Ads::AdMediationProfile& profile = profiles[0];
    EXPECT_EQ(profile.bannerUnitId, "banner-unit");
    EXPECT_EQ(profile.interstitialUnitId, "inter-unit");
    EXPECT_EQ(profile.rewardedUnitId, "rewarded-unit");
    EXPECT_TRUE(profile.isNoAds);
    EXPECT_EQ(profile.uid, "user-0042");
    EXPECT_EQ(profile.bannerBgColorHex, "#000000");
    EXPECT_EQ(profile.appVersionCode, VornSDK::GetVersionCodeStr());
}

// Requests made before the ads are ready are not queued; only the last one counts. Show followed
// by hide therefore reaches the adapter as a single "hide banner", with no banner shown in
// between.
TEST_F(VornSDKAdsTest, ABannerRequestBeforeReadinessIsReplayedAsTheLastOneAsked)
{
    struct Row
    {
        const char* name;
        std::vector<int> requests; // 1 show, -1 hide
        bool buyNoAds;
        std::vector<std::string> shown;
    };
    const std::vector<Row> rows = {
        {"show", {1}, false, {"banner "}},
        {"show then hide", {1, -1}, false, {"hide banner"}},
        {"hide then show", {-1, 1}, false, {"banner "}},
        {"nothing", {}, false, {}},
        {"ad-free start", {1}, true, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        FreshRun();
        Vorn::VornSDKInitConfig config;
        config.IsBuyNoAds = row.buyNoAds;
        // Custom consent keeps the facade from running its own consent flow, so that
        // `StartAdsWithCustomConsent` alone decides when the service starts.
        config.UseCustomConsent = true;
        VornSDK::Init(config, nullptr);
        UseServicesConfig(kAdConfig);
        for (int request : row.requests)
            request == 1 ? VornSDK::ShowBanner("level_view") : VornSDK::HideBanner();
        // Until an adapter is ready the layout is an empty rectangle. Afterwards its height is 168
        // in every row, even in those where no banner is shown.
        const Engine::Rect before = VornSDK::GetBannerLayout();
        EXPECT_EQ(before.width + before.height, 0.0f);
        VornSDK::StartAdsWithCustomConsent(true, "", VornSDK::GetDefaultAdsSpec());
        ASSERT_NE(adapter, nullptr);
        adapter->onInitComplete();
        EXPECT_TRUE(VornSDK::IsAdsReady());
        EXPECT_EQ(adapter->shown, row.shown);
        EXPECT_EQ(VornSDK::GetBannerLayout().height, 168.0f);
    }
}

// A refusal stops the start before the factory is called, so no profile is recorded. A banner
// request made afterwards does not bring the service up either.
TEST_F(VornSDKAdsTest, RefusedCustomConsentStartsNoAdService)
{
    VornSDK::StartAdsWithCustomConsent(false, "gdpr", VornSDK::GetDefaultAdsSpec());
    EXPECT_TRUE(log.Contains("User refuse to provide ads Id"));
    EXPECT_TRUE(profiles.empty());
    VornSDK::ShowBanner("level_view");
    EXPECT_FALSE(VornSDK::IsAdsReady());
}

// A show request with nothing loaded turns into a load request, one per format and in the order
// asked. The callbacks are dropped and not kept for the ad that loads later, so the caller has to
// ask again.
TEST_F(VornSDKAdsTest, FullScreenShowsWithNothingLoadedLogLoadAndNeverCallBack)
{
    ScriptedAdManager& ads = ReadyAds();
    VornSDK::ShowInterstitialAd("level_new", [] { FAIL() << "dismissed without an ad"; });
    VornSDK::ShowRewardAd(
        "hint", [] { FAIL(); }, [] { FAIL(); });
    EXPECT_TRUE(log.Contains("Interstitial is not ready. Call <VornSDk.ShowInterstitialAd> again."));
    EXPECT_TRUE(log.Contains("RewardAd is not ready. Call <VornSDk.LoadRewardAd> again."));
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"load interstitial", "load rewarded"}));
    EXPECT_TRUE(ads.shown.empty());
}

// The reward arrives after the close and then a second time. The late reward must still count and
// the repeat must not, so `rewards` and `closes` both end at 1.
TEST_F(VornSDKAdsTest, AShownRewardedAdGrantsOnceAndRelaysToTheAdsHub)
{
    ScriptedAdManager& ads = ReadyAds();
    std::vector<std::string> hub;
    const int closed = Callbacks::Ads::OnRewardADClosed.Add([&] { hub.push_back("closed"); });
    const int load =
        Callbacks::Ads::OnRewardedADStartLoad.Add([&](const std::string& unit) { hub.push_back(unit); });
    ads.rewardedReady = true;
    int rewards = 0;
    int closes = 0;
    VornSDK::ShowRewardAd(
        "hint", [&] { ++rewards; }, [&] { ++closes; });
    ads.onClose();
    ads.onRewarded();
    ads.onRewarded();
    // This event is given to the service directly, without the adapter. The hub gets only its unit
    // id, which is why the second entry in `hub` is "rewarded-unit".
    Vorn::Ads::AdService::Instance().OnEventRadsLoad(
        std::make_shared<Vorn::Ads::RadsLoadEvent>("rewarded-unit", ""));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(hub, (std::vector<std::string>{"closed", "rewarded-unit"}));
    // Both handlers hold references to `hub`, a local, so they must be removed before the test
    // returns.
    Callbacks::Ads::OnRewardADClosed.Remove(closed);
    Callbacks::Ads::OnRewardedADStartLoad.Remove(load);
}

// The switch works in one direction for the ad service. Turning it on reaches the SDK model, the
// service's model and the adapter; turning it off changes only the SDK model, so the adapter sees
// a single "no ads" call.
TEST_F(VornSDKAdsTest, TheAdFreeSwitchReachesTheAdServiceAndOffOnlyTheSdkModel)
{
    ScriptedAdManager& ads = ReadyAds();
    VornSDK::SetBuyNoAds(true);
    EXPECT_TRUE(VornSDK::Model().IsNoAds());
    EXPECT_TRUE(Vorn::Ads::AdService::Instance().Model().BuyNoAds());
    VornSDK::SetBuyNoAds(false);
    EXPECT_FALSE(VornSDK::Model().IsNoAds());
    EXPECT_TRUE(Vorn::Ads::AdService::Instance().Model().BuyNoAds());
    EXPECT_EQ(ads.calls, std::vector<std::string>{"no ads"});
}

TEST_F(VornSDKAdsTest, PausesReachTheAdapterAndBlockedBannerEventsNeverReachAnalytics)
{
    ScriptedAdManager& ads = ReadyAds();
    Callbacks::App::OnAppPaused.Raise(true);
    Callbacks::App::OnAppPaused.Raise(false);
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"pause", "resume"}));

    auto& service = Vorn::Ads::AdService::Instance();
    // The three banner events are put into the service by hand. Each is stopped there and leaves
    // one log line with its name, and the count of exactly one also rules out a repeat.
    service.OnEventBadsLoaded(std::make_shared<Vorn::Ads::BadsLoadedEvent>("b", "", 1, "", "", ""));
    service.OnEventBadsFailed(std::make_shared<Vorn::Ads::BadsFailedEvent>("b", "", 1, 1, ""));
    service.OnEventBadsPaid(
        std::make_shared<Vorn::Ads::BadsPaidEvent>("b", "USD", 0.001, "s", "", "", "BANNER", "", "MAX"));
    for (const char* name : {"bads_loaded", "bads_failed", "bads_paid"})
        EXPECT_EQ(log.CountContaining(std::string("[Ads] --- event is blocked: ") + name), 1u) << name;
}
} // namespace

#include "Platform/Ads/SimulatedMediationService.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/EngineBootstrap.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Input.h"
#include "Engine/UI/UiFixture.h"
#include "Platform/Ads/AdsPlatform.h"
#include "Platform/Ads/MediationSettings.h"
#include "Platform/Ads/MediationTestSupport.h"
#include "Platform/Ads/SimulatedBidNetwork.h"
#include "Platform/Ads/TestAdScreen.h"
#include "Support/LogCapture.h"
#include "Support/PumpFrames.h"
#include "Support/TempDir.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
using AdsPlatformTest::CallbackLog;
using Platform::EAdFormat;
using Platform::MediationSettings;
using Platform::SimulatedMediationService;

constexpr const char* kInter = "inter-1";
constexpr const char* kRewarded = "rewarded-1";
constexpr const char* kBanner = "banner-1";

// The null renderer at 1080 x 1920 with input, on a stepped clock; the service under test.
class SimulatedMediationServiceTest : public UiTest::UiFixture
{
protected:
    void TearDown() override
    {
        service.reset();
        UiFixture::TearDown();
    }

    SimulatedMediationService& Make(MediationSettings settings = MediationSettings::Instant(),
                                    std::unique_ptr<Platform::IAdPresenter> presenter = nullptr)
    {
        service = std::make_unique<SimulatedMediationService>(std::move(settings), std::move(presenter));
        for (EAdFormat format : {EAdFormat::Banner, EAdFormat::Interstitial, EAdFormat::Rewarded})
            service->SetCallbacks(format, log.For(format));
        return *service;
    }

    void Start()
    {
        service->SetInitializedListener(
            [this](const Platform::SdkConfiguration& c)
            { log.Add(std::string("started ") + (c.isSuccessfullyInitialized ? "yes" : "no")); });
        service->InitializeSdk();
        Step();
        log.Clear();
    }

    bool Has(const std::string& line) const
    {
        auto lines = log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    CallbackLog log;
    std::unique_ptr<SimulatedMediationService> service;
};

TEST_F(SimulatedMediationServiceTest, SettingsFileBrokenMistypedOrOutOfRangeKeepsSafeValues)
{
    EngineTest::TempDir dir;
    struct Case
    {
        const char* text;
        double interFill;
        int startFailures;
        bool errorLogged;
    };
    const Case cases[] = {
        {"{not json", 1.0, 0, true},
        {"[1, 2]", 1.0, 0, true},
        {R"({"interstitial": {"fill_rate": "half"}, "start_failures": 2.5})", 1.0, 0, false},
        {R"({"interstitial": {"fill_rate": 7}, "start_failures": -3})", 1.0, 0, false},
        {R"({"interstitial": {"fill_rate": 0.25}, "start_failures": 2})", 0.25, 2, false},
    };
    for (const Case& c : cases)
    {
        std::ofstream(dir.Path() / MediationSettings::FileName) << c.text;
        EngineTest::LogCapture capture(EngineTest::LogCapture::Echo::Off);
        MediationSettings settings = MediationSettings::LoadFile(dir.Path() / MediationSettings::FileName);
        EXPECT_DOUBLE_EQ(settings.interstitial.fillRate, c.interFill) << c.text;
        EXPECT_EQ(settings.startFailures, c.startFailures) << c.text;
        EXPECT_EQ(capture.Contains("the default ad settings hold"), c.errorLogged) << c.text;
    }
    EXPECT_EQ(MediationSettings::LoadFile(dir.Path() / "missing.json").networks,
              MediationSettings().networks);
}

TEST_F(SimulatedMediationServiceTest, SameSeedRepeatsFillsAndNetworks)
{
    auto run = [this](uint32_t seed)
    {
        MediationSettings settings = MediationSettings::Instant();
        settings.seed = seed;
        settings.interstitial.fillRate = 0.5;
        Make(settings);
        Start();
        for (int i = 0; i < 12; ++i)
        {
            service->LoadAd(EAdFormat::Interstitial, kInter);
            Step();
            if (service->IsAdReady(EAdFormat::Interstitial, kInter))
            {
                service->ShowAd(EAdFormat::Interstitial, kInter, "p", "");
                service->CloseOpenAd();
            }
        }
        auto lines = log.Lines();
        log.Clear();
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.rfind("onLoad", 0) != 0; }),
                    lines.end());
        return lines;
    };
    const auto first = run(7);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
    EXPECT_EQ(first.size(), 12u);
}

TEST_F(SimulatedMediationServiceTest, FailingStartsAnswerFalseThenTrue)
{
    MediationSettings settings = MediationSettings::Instant();
    settings.startFailures = 2;
    Make(settings);
    std::vector<bool> answers;
    service->SetInitializedListener([&](const Platform::SdkConfiguration& c)
                                    { answers.push_back(c.isSuccessfullyInitialized); });
    for (int i = 0; i < 3; ++i)
    {
        service->InitializeSdk();
        EXPECT_EQ(answers.size(), static_cast<size_t>(i)) << "answered inside the call";
        Step();
    }
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(service->IsInitialized());
}

TEST_F(SimulatedMediationServiceTest, LoadsAnswerAfterTheirLatencyOnTheStepClock)
{
    MediationSettings settings = MediationSettings::Instant();
    settings.interstitial.latencySeconds = 0.5;
    Make(settings);
    Start();
    service->LoadAd(EAdFormat::Interstitial, kInter);
    service->LoadAd(EAdFormat::Interstitial, kInter);
    Step(29);
    EXPECT_TRUE(log.Lines().empty());
    Step(2);
    ASSERT_EQ(log.Lines().size(), 1u) << "a second load while loading is ignored";
    EXPECT_TRUE(service->IsAdReady(EAdFormat::Interstitial, kInter));
}

TEST_F(SimulatedMediationServiceTest, LoadBeforeStartFailsAndNoFillReportsItsCode)
{
    MediationSettings settings = MediationSettings::Instant();
    settings.rewarded.fillRate = 0.0;
    Make(settings);
    service->LoadAd(EAdFormat::Interstitial, kInter);
    Step();
    EXPECT_TRUE(Has("onLoadFailed INTER inter-1 AdLoadFailed"));
    Start();
    service->LoadAd(EAdFormat::Rewarded, kRewarded);
    Step();
    EXPECT_TRUE(Has("onLoadFailed REWARDED rewarded-1 NoFill"));
}

TEST_F(SimulatedMediationServiceTest, RewardComesBeforeOrAfterTheCloseAsSet)
{
    for (bool afterClose : {false, true})
    {
        MediationSettings settings = MediationSettings::Instant();
        settings.rewardAfterClose = afterClose;
        settings.networks = {"Only Network"};
        Make(settings);
        Start();
        service->LoadAd(EAdFormat::Rewarded, kRewarded);
        Step();
        service->ShowAd(EAdFormat::Rewarded, kRewarded, "booster", "");
        Step();
        service->ClickOpenAd();
        service->FinishOpenAdCountdown();
        service->CloseOpenAd();
        std::vector<std::string> expected = {
            "onLoaded REWARDED rewarded-1 Only Network", "onDisplayed REWARDED rewarded-1",
            "onRevenuePaid REWARDED rewarded-1 0.012000", "onReviewCreativeIdGenerated REWARDED rewarded-1",
            "onClicked REWARDED rewarded-1"};
        if (afterClose)
            expected.insert(expected.end(),
                            {"onHidden REWARDED rewarded-1", "onRewardReceived REWARDED rewarded-1 1"});
        else
            expected.insert(expected.end(),
                            {"onRewardReceived REWARDED rewarded-1 1", "onHidden REWARDED rewarded-1"});
        EXPECT_EQ(log.Lines(), expected) << afterClose;
        EXPECT_FALSE(service->IsAdReady(EAdFormat::Rewarded, kRewarded));
        log.Clear();
    }
}

TEST_F(SimulatedMediationServiceTest, ClosedBeforeTheCountdownEndsPaysNoReward)
{
    Make();
    Start();
    service->LoadAd(EAdFormat::Rewarded, kRewarded);
    Step();
    service->ShowAd(EAdFormat::Rewarded, kRewarded, "booster", "");
    service->CloseOpenAd();
    Step();
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("onRewardReceived"), std::string::npos);
}

TEST_F(SimulatedMediationServiceTest, ShowFailuresAreDisplayFailures)
{
    Make();
    Start();
    service->ShowAd(EAdFormat::Interstitial, kInter, "p", "");
    Step();
    EXPECT_TRUE(Has("onDisplayFailed INTER inter-1 FullscreenAdNotReady"));

    service->LoadAd(EAdFormat::Interstitial, kInter);
    Step();
    service->ScriptDisplayFailure(EAdFormat::Interstitial);
    service->ShowAd(EAdFormat::Interstitial, kInter, "p", "");
    Step();
    EXPECT_TRUE(Has("onDisplayFailed INTER inter-1 FullscreenAdDisplayFailed"));
    EXPECT_FALSE(service->IsAdReady(EAdFormat::Interstitial, kInter)) << "a failed display uses up the ad";
    EXPECT_FALSE(service->HasOpenAd());
}

TEST_F(SimulatedMediationServiceTest, BannerSitsBottomCentreAndRefreshesOnlyWhileShown)
{
    MediationSettings settings = MediationSettings::Instant();
    settings.bannerRefreshSeconds = 10.0;
    Make(settings);
    Start();
    EXPECT_EQ(service->GetBannerLayout(kBanner).height, 0.0f);
    service->CreateBanner(kBanner, Platform::EBannerPosition::BottomCenter);
    service->SetBannerExtraParameter(kBanner, "adaptive_banner", "false");
    service->SetBannerWidth(kBanner, 320.0f);
    // 1080 pixels over 360 points: three pixels a point.
    Platform::AdRect layout = service->GetBannerLayout(kBanner);
    EXPECT_FLOAT_EQ(layout.width, 960.0f);
    EXPECT_FLOAT_EQ(layout.height, 150.0f);
    EXPECT_FLOAT_EQ(layout.x, 60.0f);
    EXPECT_FLOAT_EQ(layout.y, 1920.0f - 150.0f);
    EXPECT_FLOAT_EQ(service->GetAdaptiveBannerHeight(360.0f), 56.0f);

    service->ShowBanner(kBanner);
    service->StartBannerAutoRefresh(kBanner);
    service->LoadBanner(kBanner);
    Step();
    EXPECT_EQ(service->Status(EAdFormat::Banner, kBanner)->fills, 1);
    Step(610);
    EXPECT_EQ(service->Status(EAdFormat::Banner, kBanner)->fills, 2) << "one refresh in ten seconds";
    service->HideBanner(kBanner);
    Step(1200);
    EXPECT_EQ(service->Status(EAdFormat::Banner, kBanner)->fills, 2) << "no refresh while hidden";
    service->DestroyBanner(kBanner);
    EXPECT_EQ(service->GetBannerLayout(kBanner).width, 0.0f);
}

// The banner as the game creates it (not adaptive, full width) fills exactly the gap the level
// screen keeps under itself, at every pixel density.
TEST_F(SimulatedMediationServiceTest, TheBannerStripIsAsHighAsTheGapKeptForIt)
{
    struct ScreenCase
    {
        Engine::Vector2 size;
        float heightPixels;
    };
    const ScreenCase cases[] = {
        {{540.0f, 960.0f}, 84.0f},    // 360 points: 56 points at 1.5 pixels a point
        {{1080.0f, 1920.0f}, 168.0f}, // the same phone at 3 pixels a point
        {{720.0f, 1280.0f}, 112.0f},
    };
    auto shared = std::make_shared<SimulatedMediationService>(MediationSettings::Instant(), nullptr);
    Platform::AdsPlatform::SetMediation(shared);
    shared->CreateBanner(kBanner, Platform::EBannerPosition::BottomCenter);
    shared->SetBannerExtraParameter(kBanner, "adaptive_banner", "false");
    for (const ScreenCase& c : cases)
    {
        Engine::Application::SetScreenSize(c.size);
        const Platform::AdRect strip = shared->GetBannerLayout(kBanner);
        EXPECT_FLOAT_EQ(strip.height, Platform::AdsPlatform::AdaptiveBannerHeightPixels()) << c.size.x;
        EXPECT_FLOAT_EQ(strip.height, c.heightPixels) << c.size.x;
        EXPECT_FLOAT_EQ(strip.y + strip.height, c.size.y) << c.size.x;
    }
    Platform::AdsPlatform::Reset();
}

TEST_F(SimulatedMediationServiceTest, AnExpiredBidIsNotUsedAndAValidOneServesOnce)
{
    Make();
    Start();
    Platform::BidResponse bid{"slot", {320, 480}, "token", 5.0, Engine::Time::UnscaledTime() + 1.0};
    service->SetLocalExtraParameter(EAdFormat::Interstitial, kInter, "amazon_ad_response", bid);
    Step(120);
    EngineTest::LogCapture capture(EngineTest::LogCapture::Echo::Off);
    service->LoadAd(EAdFormat::Interstitial, kInter);
    Step();
    EXPECT_TRUE(capture.Contains("an expired bid was attached to inter-1"));
    EXPECT_FALSE(Has("onLoaded INTER inter-1 BidNetworkOne"));

    service->ShowAd(EAdFormat::Interstitial, kInter, "p", "");
    service->CloseOpenAd();
    bid.expiresAt = Engine::Time::UnscaledTime() + 60.0;
    service->SetLocalExtraParameter(EAdFormat::Interstitial, kInter, "amazon_ad_response", bid);
    service->LoadAd(EAdFormat::Interstitial, kInter);
    Step();
    EXPECT_TRUE(Has("onLoaded INTER inter-1 BidNetworkOne"));
    EXPECT_EQ(
        service->Status(EAdFormat::Interstitial, kInter)->localExtraParameters.count("amazon_ad_response"),
        0u);
}

TEST_F(SimulatedMediationServiceTest, WorkerModeCallsBackOffTheMainThread)
{
    MediationSettings settings = MediationSettings::Instant();
    settings.callbacksOnWorker = true;
    Make(settings);
    service->SetInitializedListener([this](const Platform::SdkConfiguration&) { log.Add("started"); });
    service->InitializeSdk();
    ASSERT_TRUE(TestSupport::PumpFrames([this] { return !log.Lines().empty(); }));
    service->LoadAd(EAdFormat::Interstitial, kInter);
    ASSERT_TRUE(TestSupport::PumpFrames([this] { return log.Lines().size() == 2; }));
    for (std::thread::id thread : log.Threads())
        EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(SimulatedMediationServiceTest, TestAdCountsDownOnUnscaledTimeAndTakesTaps)
{
    auto screen = std::make_unique<Platform::TestAdScreen>();
    Platform::TestAdScreen& view = *screen;
    Make(MediationSettings::Instant(), std::move(screen));
    Start();
    service->LoadAd(EAdFormat::Rewarded, kRewarded);
    Step();
    service->ShowAd(EAdFormat::Rewarded, kRewarded, "booster", "");
    Engine::Time::SetTimeScale(0.0f);
    Step();
    ASSERT_NE(view.Fullscreen(), nullptr);
    Engine::GameObject* close = view.Fullscreen()->Find("Close");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->ActiveSelf());

    Engine::Input::InjectTap({540.0f, 700.0f});
    Step();
    EXPECT_TRUE(Has("onClicked REWARDED rewarded-1"));
    Step(9 * 60);
    EXPECT_FALSE(close->ActiveSelf()) << "ten seconds have not passed";
    Step(62);
    EXPECT_TRUE(close->ActiveSelf());
    EXPECT_TRUE(Has("onRewardReceived REWARDED rewarded-1 1"));

    Engine::Rect rect = close->GetRectTransform()->WorldRect();
    Engine::Input::InjectTap({rect.x + rect.width / 2, rect.y + rect.height / 2});
    Step(2);
    EXPECT_TRUE(Has("onHidden REWARDED rewarded-1"));
    EXPECT_EQ(view.Fullscreen(), nullptr);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(SimulatedMediationServiceTest, BannerStripFollowsShowAndHide)
{
    auto screen = std::make_unique<Platform::TestAdScreen>();
    Platform::TestAdScreen& view = *screen;
    Make(MediationSettings::Instant(), std::move(screen));
    Start();
    service->CreateBanner(kBanner, Platform::EBannerPosition::BottomCenter);
    EXPECT_EQ(view.Banner(), nullptr);
    service->ShowBanner(kBanner);
    service->LoadBanner(kBanner);
    Step(2);
    ASSERT_NE(view.Banner(), nullptr);
    Engine::Rect strip = view.Banner()->GetChild(0)->GetRectTransform()->WorldRect();
    EXPECT_NEAR(strip.y, 0.0f, 0.5f);
    EXPECT_NEAR(strip.height, service->GetBannerLayout(kBanner).height, 0.5f);
    service->HideBanner(kBanner);
    Step();
    EXPECT_EQ(view.Banner(), nullptr);
}

TEST_F(SimulatedMediationServiceTest, DebuggerListsUnitsStatesAndLastCallbacks)
{
    Make();
    Start();
    service->LoadAd(EAdFormat::Interstitial, kInter);
    Step();
    const std::string text = service->DebuggerText(false);
    EXPECT_NE(text.find("INTER  inter-1  ready  last: onLoaded"), std::string::npos) << text;
    EXPECT_NE(service->DebuggerText(true).find("creative: sim-creative-1"), std::string::npos);
}

TEST(SimulatedBidNetworkTest, AnswersLaterWithAnExpiryOrAnError)
{
    Engine::Application::Reset();
    Engine::Time::SetManualRealtime(true);
    Platform::SimulatedBidNetwork network({1.0, 0.0, 30.0, 2.5, 204, "no bid"});
    network.ScriptAnswer({false, 0.0, {7, "timeout"}});
    std::vector<std::string> answers;
    for (int i = 0; i < 2; ++i)
    {
        auto request = network.CreateRequest({320, 50}, "slot-b");
        request->SetListener(
            [&](const Platform::BidResponse& r)
            { answers.push_back("bid " + std::to_string(r.expiresAt - Engine::Time::UnscaledTime())); },
            [&](const Platform::BidError& e)
            { answers.push_back("error " + std::to_string(e.code) + " " + e.message); });
        request->Start();
        EXPECT_EQ(answers.size(), static_cast<size_t>(i));
        Engine::Application::Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"error 7 timeout", "bid 30.000000"}));
    ASSERT_EQ(network.Requests().size(), 2u);
    EXPECT_EQ(network.Requests()[0].slotId, "slot-b");
    Engine::Application::Reset();
    Engine::Time::SetManualRealtime(false);
}
} // namespace

#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Support/LogCapture.h"
#include "Vorn.Ads/AdService.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace AdsTest
{
// 2025-06-01 00:00:00 UTC.
constexpr int64_t kNowMs = 1748736000000;

// An adapter that answers as told and writes down what it was asked.
class FakeAdManager : public Vorn::Ads::IAdManager
{
public:
    bool ready = true;
    bool interstitialReady = true;
    bool rewardedReady = true;
    bool bannerVisible = false;
    Engine::Rect layout{0, 0, 1080, 150};
    std::vector<std::string> calls;

    bool IsReady() override { return ready; }
    std::string GetMediationName() override { return "MAX"; }
    std::string GetLogTag() override { return "[Max]"; }
    void SetAppPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void EnableNoAds() override { calls.push_back("noads"); }
    void ShowBanner(const std::string& placement) override { calls.push_back("banner " + placement); }
    void HideBanner() override { calls.push_back("hide banner"); }
    bool IsBannerVisible() override { return bannerVisible; }
    Engine::Rect GetBannerLayout() override { return layout; }
    void LoadInterstitial() override { calls.push_back("load inter"); }
    bool IsInterstitialReady() override { return interstitialReady; }
    void ShowInterstitial(const std::string& placement) override { calls.push_back("inter " + placement); }
    void LoadRewarded() override { calls.push_back("load rewarded"); }
    bool IsRewardedReady() override { return rewardedReady; }
    void ShowRewarded(const std::string& placement) override { calls.push_back("rewarded " + placement); }
};

// A fresh process for the ad service: empty preferences, the wall clock pinned, the engine
// stepped by hand, and what the service reports kept in order.
class AdsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        Vorn::Log::SetLogLevel(Vorn::LogLevel::Info);
        Engine::Application::Reset();
        Engine::Time::SetManualRealtime(true);
        Vorn::WallClock::SetFixed(kNowMs);
        ClearPreferences();
        Vorn::Ads::AdService::Reset();
        ListenToReports();
    }

    void TearDown() override
    {
        Vorn::Ads::AdService::Reset();
        ClearPreferences();
        Engine::Application::Reset();
        Engine::Time::SetManualRealtime(false);
        Vorn::WallClock::SetFixed(std::nullopt);
        Vorn::Log::SetLogLevel(Vorn::LogLevel::Error);
    }

    static void ClearPreferences()
    {
        auto& preferences = Engine::PreferenceStore::Default();
        preferences.DeleteAll();
        preferences.Flush();
    }

    static Vorn::Ads::AdService& Service() { return Vorn::Ads::AdService::Instance(); }

    // Records and threshold reports of the service from now on (a new process keeps listening
    // only once this is called again).
    void ListenToReports()
    {
        Service().SetReportSink(Vorn::Ads::AdReportSink{
            [this](Vorn::TrackingEventPtr e) { sent.push_back(e); },
            [this](double value, const std::string& name) { tch001.emplace_back(value, name); },
            [this](double value, const std::string& name) { tch02.emplace_back(value, name); }});
    }

    // The service with a fake adapter; the fake stays owned by the service.
    FakeAdManager& StartWithFake(std::optional<std::set<std::string>> blocked = std::nullopt)
    {
        auto fake = std::make_unique<FakeAdManager>();
        FakeAdManager& ref = *fake;
        Service().StartService(std::move(fake), std::move(blocked));
        return ref;
    }

    std::vector<std::string> SentNames() const
    {
        std::vector<std::string> names;
        for (const auto& e : sent)
            names.push_back(e->EventName());
        return names;
    }

    // Frames of dt seconds; the wall clock follows.
    static void StepSeconds(double seconds, float dt = 0.25f)
    {
        for (double passed = 0; passed < seconds - 1e-6; passed += dt)
        {
            Vorn::WallClock::Advance(static_cast<int64_t>(dt * 1000));
            Engine::Application::Tick(dt);
        }
    }

    std::vector<Vorn::TrackingEventPtr> sent;
    std::vector<std::pair<double, std::string>> tch001;
    std::vector<std::pair<double, std::string>> tch02;
    EngineTest::LogCapture log{EngineTest::LogCapture::Echo::Off};
};
} // namespace AdsTest

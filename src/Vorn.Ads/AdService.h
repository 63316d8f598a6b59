#pragma once

#include "Engine/Core/Rect.h"
#include "Vorn.Ads/AdReportSink.h"
#include "Vorn.Ads/IAdEventObserver.h"
#include "Vorn.Ads/IAdManager.h"
#include "Vorn.Ads/Model/AdsModel.h"
#include "Vorn.Runtime/Utils/HubEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Vorn::Ads
{
// The one entry to ads for the rest of the system. Owns the mediation adapter and the ad model
// and observes the adapter: every record goes to analytics unless its name is blocked, and the
// load, failure, click, close and paid records are raised to subscribers. Paid records also feed
// the "ad_impression" copy and the two revenue threshold sums. Main thread only.
class AdService : public IAdEventObserver
{
public:
    template <class Record> using Event = HubEvent<const AdEventPtr<Record>&>;

    static constexpr const char* TAG = "[Ads]";

    static AdService& Instance();

    // Recreated (with a new storage) if its storage has gone with its object.
    AdsModel& Model();
    double Tch001Value();
    void SetTch001Value(double value);
    double Tch02Value();
    void SetTch02Value(double value);

    // Takes the adapter, which has already asked its mediation service to start, and the names
    // never sent to analytics; both replace any earlier ones.
    void StartService(std::unique_ptr<IAdManager> adManager,
                      std::optional<std::set<std::string>> blockedEvents);

    bool IsReady() const;
    bool IsInterstitialReady() const;
    bool IsRewardedReady() const;
    bool IsBannerVisible() const;
    // (0, 0, 0, 0) until the adapter is ready.
    Engine::Rect GetBannerLayout() const;
    std::string GetMediationLogTag() const;

    // Forwarded only once the adapter is ready.
    void ShowBanner(const std::string& placement);
    void HideBanner();
    void LoadInterstitial();
    // onClose runs once, when this show's ad closes.
    void ShowInterstitial(const std::string& placement, std::function<void()> onClose);
    void LoadRewarded();
    // onRewarded runs at most once, when this show's reward is granted (also if that comes after
    // the close); onClose once, when the ad closes.
    void ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                      std::function<void()> onClose);
    // Ad-free from now on: recorded in the model and always passed to the adapter, so that the
    // banner goes even when the model said ad-free before.
    void EnableNoAds();
    void SetAppPause(bool paused);
    void ShowMaxMediationDebugger();
    void ShowMaxCreativeDebugger();

    // Adds revenue to the 0.2 sum (developer pages).
    void SetTch02Revenue(double revenue);

    void OnEventBadsLoad(AdEventPtr<BadsLoadEvent> e) override;
    void OnEventBadsLoaded(AdEventPtr<BadsLoadedEvent> e) override;
    void OnEventBadsFailed(AdEventPtr<BadsFailedEvent> e) override;
    void OnEventBadsImp(AdEventPtr<BadsImpEvent> e) override;
    void OnEventBadsHide(AdEventPtr<BadsHideEvent> e) override;
    void OnEventBadsClick(AdEventPtr<BadsClickEvent> e) override;
    void OnEventBadsPaid(AdEventPtr<BadsPaidEvent> e) override;
    void OnEventIadsLoad(AdEventPtr<IadsLoadEvent> e) override;
    void OnEventIadsLoaded(AdEventPtr<IadsLoadedEvent> e) override;
    void OnEventIadsFailed(AdEventPtr<IadsFailedEvent> e) override;
    void OnEventIadsImp(AdEventPtr<IadsImpEvent> e) override;
    void OnEventIadsClick(AdEventPtr<IadsClickEvent> e) override;
    void OnEventIadsClose(AdEventPtr<IadsCloseEvent> e) override;
    void OnEventIadsPaid(AdEventPtr<IadsPaidEvent> e) override;
    void OnEventRadsLoad(AdEventPtr<RadsLoadEvent> e) override;
    void OnEventRadsLoaded(AdEventPtr<RadsLoadedEvent> e) override;
    void OnEventRadsFailed(AdEventPtr<RadsFailedEvent> e) override;
    void OnEventRadsImp(AdEventPtr<RadsImpEvent> e) override;
    void OnEventRadsClick(AdEventPtr<RadsClickEvent> e) override;
    void OnEventRadsClose(AdEventPtr<RadsCloseEvent> e) override;
    void OnEventRadsRewarded(AdEventPtr<RadsRewardedEvent> e) override;
    void OnEventRadsPaid(AdEventPtr<RadsPaidEvent> e) override;
    void OnEventFirstRadsRewarded(const std::string& unitId, const std::string& placement);

    Event<BadsLoadEvent> OnBadsLoad{"OnBadsLoad", "Ads"};
    Event<BadsLoadedEvent> OnBadsLoaded{"OnBadsLoaded", "Ads"};
    Event<BadsFailedEvent> OnBadsFailed{"OnBadsFailed", "Ads"};
    Event<BadsClickEvent> OnBadsClick{"OnBadsClick", "Ads"};
    Event<BadsPaidEvent> OnBadsPaid{"OnBadsPaid", "Ads"};
    Event<IadsLoadEvent> OnIadsLoad{"OnIadsLoad", "Ads"};
    Event<IadsLoadedEvent> OnIadsLoaded{"OnIadsLoaded", "Ads"};
    Event<IadsFailedEvent> OnIadsFailed{"OnIadsFailed", "Ads"};
    Event<IadsCloseEvent> OnIadsClose{"OnIadsClose", "Ads"};
    Event<IadsClickEvent> OnIadsClick{"OnIadsClick", "Ads"};
    Event<IadsPaidEvent> OnIadsPaid{"OnIadsPaid", "Ads"};
    Event<RadsLoadEvent> OnRadsLoad{"OnRadsLoad", "Ads"};
    Event<RadsLoadedEvent> OnRadsLoaded{"OnRadsLoaded", "Ads"};
    Event<RadsFailedEvent> OnRadsFailed{"OnRadsFailed", "Ads"};
    Event<RadsCloseEvent> OnRadsClose{"OnRadsClose", "Ads"};
    Event<RadsClickEvent> OnRadsClick{"OnRadsClick", "Ads"};
    Event<RadsPaidEvent> OnRadsPaid{"OnRadsPaid", "Ads"};

    // Tests: where records and threshold reports go.
    void SetReportSink(AdReportSink sink);
    // Back to a process that never started ads: no adapter, no callbacks, no subscribers, the
    // model read again (tests).
    static void Reset();

private:
    AdService();

    void Report(const TrackingEventPtr& record);
    template <class Record> void ReportAndRaise(const AdEventPtr<Record>& e, const Event<Record>& event)
    {
        Report(e);
        event.Raise(e);
    }
    template <class Record> void ReportPaid(const AdEventPtr<Record>& e, const Event<Record>& event)
    {
        if (!e)
            return;
        ReportRevenue(*e, e);
        event.Raise(e);
    }
    void ReportRevenue(const AbstractAdPaidEvent& paid, const TrackingEventPtr& record);
    // Adds revenue to one sum; a sum at its threshold is reported and starts again.
    void AddRevenue(double revenue, double threshold, double (AdsModel::*get)() const,
                    void (AdsModel::*set)(double), const char* reportName,
                    const std::function<void(double, const std::string&)>& report);
    void CheckFacebookRevenue(const std::string& adSource);

    std::shared_ptr<AdsModel> _model;
    std::unique_ptr<IAdManager> _adManager;
    std::optional<std::set<std::string>> _blockedEvents;
    AdReportSink _sink = AdReportSink::AnalyticsHub();
    std::function<void()> _interstitialClose;
    std::function<void()> _rewardedReward;
    std::function<void()> _rewardedClose;
};
} // namespace Vorn::Ads

/*
 * Forwards ad requests to one mediation adapter and takes the adapter's records back on their way
 * to analytics, subscribers and the callbacks of the current show. Load and show requests do
 * nothing until StartService has supplied an adapter. Incoming records pass through Report, which
 * applies the block list; paid records go on through ReportRevenue into two running sums kept in
 * the ad model. Show calls park their callbacks in single slots, which the matching close or
 * reward record empties. Code here reaches the model through Model(), which first restores
 * whatever is missing.
 */
#include "Vorn.Ads/AdService.h"

#include "Vorn.Ads/IMaxDebugger.h"
#include "Vorn.Ads/Model/AdsModelStorage.h"
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/GuardedCall.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Vorn::Ads
{
namespace
{
// Takes the callback out before it runs: one close and at most one reward per show, and a
// callback that starts the next show keeps that show's callbacks.
void RunOnce(std::function<void()>& slot)
{
    std::function<void()> callback = std::exchange(slot, nullptr);
    GuardedCall(callback);
}

// Takes a copy because it lowers the case in place: "Facebook Network" becomes "facebook network"
// and matches, while an empty source does not.
bool ContainsFacebook(std::string source)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(source.begin(), source.end(), source.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return source.find("facebook") != std::string::npos;
}
} // namespace

AdService::AdService() : _model(AdsModel::Create()) {}

AdService& AdService::Instance()
{
    // Never destroyed: engine objects and other singletons may reach it during exit.
    static AdService* instance = new AdService();
    return *instance;
}

AdsModel& AdService::Model()
{
    // Two separate cases: Reset leaves the pointer null, so the next use creates a model, while a
    // model that has merely lost its storage stays the same object and gets a new storage.
    if (!_model)
        _model = AdsModel::Create();
    else if (!_model->HasStorage())
        AdsModelStorage::Create(_model);
    return *_model;
}

double AdService::Tch001Value()
{
    return Model().TchAD001RevValue();
}

void AdService::SetTch001Value(double value)
{
    Model().SetTchAD001RevValue(value);
}

double AdService::Tch02Value()
{
    return Model().TchAD02RevValue();
}

void AdService::SetTch02Value(double value)
{
    Model().SetTchAD02RevValue(value);
}

void AdService::StartService(std::unique_ptr<IAdManager> adManager,
                             std::optional<std::set<std::string>> blockedEvents)
{
    // Assigning destroys any earlier adapter at once. Subscribers and waiting callbacks are left
    // as they are, and an absent name set means that nothing is blocked.
    _adManager = std::move(adManager);
    _blockedEvents = std::move(blockedEvents);
}

bool AdService::IsReady() const
{
    return _adManager && _adManager->IsReady();
}

bool AdService::IsInterstitialReady() const
{
    return _adManager && _adManager->IsInterstitialReady();
}

bool AdService::IsRewardedReady() const
{
    return _adManager && _adManager->IsRewardedReady();
}

bool AdService::IsBannerVisible() const
{
    return _adManager && _adManager->IsBannerVisible();
}

Engine::Rect AdService::GetBannerLayout() const
{
    // IsReady also covers a missing adapter, so the pointer is dereferenced only when it is set.
    return IsReady() ? _adManager->GetBannerLayout() : Engine::Rect{};
}

std::string AdService::GetMediationLogTag() const
{
    return _adManager ? _adManager->GetLogTag() : std::string();
}

void AdService::ShowBanner(const std::string& placement)
{
    if (IsReady())
        _adManager->ShowBanner(placement);
}

void AdService::HideBanner()
{
    if (IsReady())
        _adManager->HideBanner();
}

void AdService::LoadInterstitial()
{
    // Loads need only an adapter, not a ready one, unlike the banner calls; the adapter decides
    // what to do with an early request.
    if (!_adManager)
        return;
    Log::I("[Ads] Services: LoadInterstitialAd");
    _adManager->LoadInterstitial();
}

void AdService::ShowInterstitial(const std::string& placement, std::function<void()> onClose)
{
    if (!_adManager)
        return;
    // Stored before the adapter is called, so that a close reported during the call already finds
    // it. A new show replaces a callback still waiting, and without an adapter the function
    // returns before storing anything.
    _interstitialClose = std::move(onClose);
    _adManager->ShowInterstitial(placement);
}

void AdService::LoadRewarded()
{
    if (!_adManager)
        return;
    Log::I("[Ads] Services: LoadRewarded");
    _adManager->LoadRewarded();
}

void AdService::ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                             std::function<void()> onClose)
{
    if (!_adManager)
        return;
    // Reward and close have a slot each, because the two records can arrive in either order and
    // each must take only its own callback.
    _rewardedReward = std::move(onRewarded);
    _rewardedClose = std::move(onClose);
    _adManager->ShowRewarded(placement);
}

void AdService::EnableNoAds()
{
    // The model is written only when the flag changes, while the adapter call below does not
    // depend on it.
    if (!Model().BuyNoAds())
        Model().SetBuyNoAds(true);
    // Told every time: the model may say ad-free from an earlier run or another copy of the
    // flag while this adapter still shows a banner. The adapter ignores a repeat.
    if (_adManager)
        _adManager->EnableNoAds();
}

void AdService::SetAppPause(bool paused)
{
    if (_adManager)
        _adManager->SetAppPause(paused);
}

void AdService::ShowMaxMediationDebugger()
{
    // dynamic_cast yields null both for a missing adapter and for one without the debugger
    // interface, so this one test covers both.
    if (auto* debugger = dynamic_cast<IMaxDebugger*>(_adManager.get()))
        debugger->ShowMediationDebugger();
}

void AdService::ShowMaxCreativeDebugger()
{
    if (auto* debugger = dynamic_cast<IMaxDebugger*>(_adManager.get()))
        debugger->ShowCreativeDebugger();
}

// Feeds only this one sum: no paid record is sent, and the other sum stays as it was.
void AdService::SetTch02Revenue(double revenue)
{
    AddRevenue(revenue, Analytics::TCH_02_VALUE, &AdsModel::TchAD02RevValue, &AdsModel::SetTchAD02RevValue,
               "tch_ad_rev_roas_02", _sink.tch02AdRev);
}

void AdService::Report(const TrackingEventPtr& record)
{
    if (!record)
        return;
    // Blocking stops only the way to analytics. Callers that also raise the record to subscribers,
    // such as ReportAndRaise, still do so.
    if (_blockedEvents && _blockedEvents->contains(record->EventName()))
    {
        Log::W("[Ads] --- event is blocked: " + record->EventName());
        return;
    }
    GuardedCall(_sink.trackEvent, record);
}

// The revenue counts even when the record or its copy is blocked.
void AdService::ReportRevenue(const AbstractAdPaidEvent& paid, const TrackingEventPtr& record)
{
    // The paid record and its impression copy pass the block list separately, each under its own
    // event name, so one can be blocked while the other is sent.
    Report(record);
    Report(paid.ToAdImpressionEvent());
    AddRevenue(paid.value, Analytics::TCH_001_VALUE, &AdsModel::TchAD001RevValue,
               &AdsModel::SetTchAD001RevValue, "tch_ad_rev_roas_001", _sink.tch001AdRev);
    AddRevenue(paid.value, Analytics::TCH_02_VALUE, &AdsModel::TchAD02RevValue, &AdsModel::SetTchAD02RevValue,
               "tch_ad_rev_roas_02", _sink.tch02AdRev);
    CheckFacebookRevenue(paid.adSource);
}

void AdService::AddRevenue(double revenue, double threshold, double (AdsModel::*get)() const,
                           void (AdsModel::*set)(double), const char* reportName,
                           const std::function<void(double, const std::string&)>& report)
{
    AdsModel& model = Model();
    // The new sum is saved before the threshold test, so revenue below it carries over to later
    // calls. With a threshold of 0.2 and 0.15 stored, adding 0.07 gives 0.22: the whole 0.22 is
    // reported, not just 0.2, and the sum restarts at 0 with no remainder carried over.
    const double sum = (model.*get)() + revenue;
    (model.*set)(sum);
    // Without an adapter there is no mediation name to report under: the sum waits in the model.
    if (sum < threshold || !_adManager)
        return;
    Log::I("", "{0} --- [Tch] call <{1}> with value: {2}", TAG, reportName, sum);
    GuardedCall(report, sum, _adManager->GetMediationName());
    (model.*set)(0.0);
}

void AdService::CheckFacebookRevenue(const std::string& adSource)
{
    // The date moves only for sources whose name contains "facebook" in any letter case; other
    // paid records leave it alone.
    if (ContainsFacebook(adSource))
        Model().SetPreviousFBAdRevenueDate(DateTime::UtcNow());
}

void AdService::OnEventBadsLoad(AdEventPtr<BadsLoadEvent> e)
{
    ReportAndRaise(e, OnBadsLoad);
}

void AdService::OnEventBadsLoaded(AdEventPtr<BadsLoadedEvent> e)
{
    ReportAndRaise(e, OnBadsLoaded);
}

void AdService::OnEventBadsFailed(AdEventPtr<BadsFailedEvent> e)
{
    ReportAndRaise(e, OnBadsFailed);
}

void AdService::OnEventBadsImp(AdEventPtr<BadsImpEvent> e)
{
    // Impressions go to analytics alone; there is no subscriber event for them, nor for hides.
    Report(e);
}

void AdService::OnEventBadsHide(AdEventPtr<BadsHideEvent> e)
{
    Report(e);
}

void AdService::OnEventBadsClick(AdEventPtr<BadsClickEvent> e)
{
    ReportAndRaise(e, OnBadsClick);
}

void AdService::OnEventBadsPaid(AdEventPtr<BadsPaidEvent> e)
{
    ReportPaid(e, OnBadsPaid);
}

void AdService::OnEventIadsLoad(AdEventPtr<IadsLoadEvent> e)
{
    ReportAndRaise(e, OnIadsLoad);
}

void AdService::OnEventIadsLoaded(AdEventPtr<IadsLoadedEvent> e)
{
    ReportAndRaise(e, OnIadsLoaded);
}

void AdService::OnEventIadsFailed(AdEventPtr<IadsFailedEvent> e)
{
    ReportAndRaise(e, OnIadsFailed);
}

void AdService::OnEventIadsImp(AdEventPtr<IadsImpEvent> e)
{
    Report(e);
}

void AdService::OnEventIadsClick(AdEventPtr<IadsClickEvent> e)
{
    ReportAndRaise(e, OnIadsClick);
}

void AdService::OnEventIadsClose(AdEventPtr<IadsCloseEvent> e)
{
    // Analytics comes first, then subscribers, and the callback of the show last, so a callback
    // that starts another show runs after this close has been delivered.
    Report(e);
    OnIadsClose.Raise(e);
    RunOnce(_interstitialClose);
}

void AdService::OnEventIadsPaid(AdEventPtr<IadsPaidEvent> e)
{
    ReportPaid(e, OnIadsPaid);
}

void AdService::OnEventRadsLoad(AdEventPtr<RadsLoadEvent> e)
{
    ReportAndRaise(e, OnRadsLoad);
}

void AdService::OnEventRadsLoaded(AdEventPtr<RadsLoadedEvent> e)
{
    ReportAndRaise(e, OnRadsLoaded);
}

void AdService::OnEventRadsFailed(AdEventPtr<RadsFailedEvent> e)
{
    ReportAndRaise(e, OnRadsFailed);
}

void AdService::OnEventRadsImp(AdEventPtr<RadsImpEvent> e)
{
    Report(e);
}

void AdService::OnEventRadsClick(AdEventPtr<RadsClickEvent> e)
{
    ReportAndRaise(e, OnRadsClick);
}

// The close takes only the close callback: a reward reported after the close still finds its own.
void AdService::OnEventRadsClose(AdEventPtr<RadsCloseEvent> e)
{
    Report(e);
    OnRadsClose.Raise(e);
    RunOnce(_rewardedClose);
}

void AdService::OnEventRadsRewarded(AdEventPtr<RadsRewardedEvent> e)
{
    // Checked here because the unit id and placement are read from the record further down.
    if (!e)
        return;
    Report(e);
    RunOnce(_rewardedReward);
    // The flag lives in the model, so the extra first-reward record follows only the first reward
    // the model knows of; later rewards end here, after their own record and callback.
    if (Model().HasFirstRadsReward())
        return;
    Model().SetHasFirstRadsReward(true);
    OnEventFirstRadsRewarded(e->unitId, e->placement);
}

void AdService::OnEventRadsPaid(AdEventPtr<RadsPaidEvent> e)
{
    ReportPaid(e, OnRadsPaid);
}

// Goes through Report like other records, so its name can be blocked too; the flag in the model is
// set by then either way.
void AdService::OnEventFirstRadsRewarded(const std::string& unitId, const std::string& placement)
{
    Report(std::make_shared<RadsFirstRewardedEvent>(unitId, placement));
}

void AdService::SetReportSink(AdReportSink sink)
{
    _sink = std::move(sink);
}

void AdService::Reset()
{
    // Clears the one instance in place rather than replacing it, so references obtained from
    // Instance stay valid.
    AdService& service = Instance();
    service._adManager.reset();
    service._blockedEvents.reset();
    service._sink = AdReportSink::AnalyticsHub();
    service._interstitialClose = nullptr;
    service._rewardedReward = nullptr;
    service._rewardedClose = nullptr;
    // Only dropped here; the next call to Model() creates it again.
    service._model.reset();
    // Each event is cleared by hand, so a newly added event member needs its own line here or its
    // subscribers survive a reset.
    service.OnBadsLoad.Clear();
    service.OnBadsLoaded.Clear();
    service.OnBadsFailed.Clear();
    service.OnBadsClick.Clear();
    service.OnBadsPaid.Clear();
    service.OnIadsLoad.Clear();
    service.OnIadsLoaded.Clear();
    service.OnIadsFailed.Clear();
    service.OnIadsClose.Clear();
    service.OnIadsClick.Clear();
    service.OnIadsPaid.Clear();
    service.OnRadsLoad.Clear();
    service.OnRadsLoaded.Clear();
    service.OnRadsFailed.Clear();
    service.OnRadsClose.Clear();
    service.OnRadsClick.Clear();
    service.OnRadsPaid.Clear();
}
} // namespace Vorn::Ads

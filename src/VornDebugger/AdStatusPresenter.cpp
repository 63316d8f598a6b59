/*
 * Records ad events and turns the latest one of each format into the monitor text. An event
 * handler passes its event through MakeInfo, which stamps format and time, to AddInfo, which
 * stores the record, rebuilds the text, updates the counters and pushes the text to the widget.
 * Init supplies the widget and subscribes, so nothing arrives from the ad service before it. The
 * widget calls back through handlers that capture this, so Rebind and the destructor detach them
 * from the widget being left.
 */
#include "VornDebugger/AdStatusPresenter.h"

#include "Vorn.Ads/AdService.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <fmt/format.h>

namespace Vorn
{
namespace
{
constexpr const char* kFirstText = "ads is on loading...";

// Like the builders below, fills only what the event itself carries; adType and date are left for
// MakeInfo.
AdStatusInfo Loading(const Ads::AbstractAdCommonEvent& e)
{
    AdStatusInfo info;
    info.status = AdStatusType::Loading;
    info.adUnitId = e.unitId;
    return info;
}

AdStatusInfo Loaded(const Ads::AbstractAdLoadedEvent& e)
{
    AdStatusInfo info;
    info.status = AdStatusType::Loaded;
    info.adUnitId = e.unitId;
    info.network = e.adSource;
    info.waterfall = e.waterfallName;
    return info;
}

AdStatusInfo Failed(const Ads::AbstractAdFailedEvent& e)
{
    AdStatusInfo info;
    info.status = AdStatusType::Failed;
    info.adUnitId = e.unitId;
    info.waterfall = e.waterfallName;
    info.errorCode = e.errorCode;
    return info;
}

// The banner's click is a common record, the full-screen ones are detail records.
template <class Record> AdStatusInfo Clicked(const Record& e)
{
    AdStatusInfo info;
    info.status = AdStatusType::Clicked;
    info.adUnitId = e.unitId;
    info.placement = e.placement;
    return info;
}

AdStatusInfo Closed(const Ads::AbstractAdCloseEvent& e)
{
    AdStatusInfo info;
    info.status = AdStatusType::Closed;
    info.adUnitId = e.unitId;
    return info;
}

AdStatusInfo Paid(const Ads::AbstractAdPaidEvent& e)
{
    AdStatusInfo info;
    info.status = AdStatusType::Paid;
    info.adUnitId = e.unitId;
    info.revenue = e.value;
    // An empty source gets a visible placeholder, because the banner's paid section prints the
    // network.
    info.network = e.adSource.empty() ? "unknown" : e.adSource;
    info.networkPlacement = e.adPlacement;
    return info;
}

// Accepts a null event and returns no record, which AddInfo then ignores. The date is the time of
// handling, not a time taken from the event.
template <class Record, class Build>
std::optional<AdStatusInfo> MakeInfo(const Ads::AdEventPtr<Record>& e, AdType type, Build build)
{
    if (!e)
        return std::nullopt;
    AdStatusInfo info = build(*e);
    info.adType = type;
    info.date = WallClock::NowMilliseconds();
    return info;
}
} // namespace

const char* ToString(AdStatusType status)
{
    switch (status)
    {
    case AdStatusType::NotReady:
        return "NotReady";
    case AdStatusType::Loading:
        return "Loading";
    case AdStatusType::Loaded:
        return "Loaded";
    case AdStatusType::Failed:
        return "Failed";
    case AdStatusType::Closed:
        return "Closed";
    case AdStatusType::Paid:
        return "Paid";
    case AdStatusType::Clicked:
        return "Clicked";
    }
    return "NotReady";
}

AdStatusPresenter::AdStatusPresenter(ReadyReader isAdServiceReady)
    : _isAdServiceReady(std::move(isAdServiceReady))
{
    // An empty reader is replaced by one that asks the ad service at each call, so readiness is
    // never cached here.
    if (!_isAdServiceReady)
        _isAdServiceReady = [] { return Ads::AdService::Instance().IsReady(); };
}

// Event subscriptions and widget handlers both capture this. The widget is shared and may outlive
// the presenter, so its handlers are cleared as well as the subscriptions.
AdStatusPresenter::~AdStatusPresenter()
{
    UnsubscribeAll();
    if (_monitor)
    {
        _monitor->OnClickHandler = nullptr;
        _monitor->OnEnableHandler = nullptr;
    }
}

void AdStatusPresenter::Init(std::shared_ptr<AdStatusMonitorView> view, std::function<void()> onClicked)
{
    _onMonitorClickedHandler = std::move(onClicked);
    _model = AdStatusModel{};
    // Read before view is moved from on the next line, after which it would be null.
    _ownWidget = !view;
    _monitor = view ? std::move(view) : AdStatusMonitorView::Create();
    _monitor->OnUpdateInfo(kFirstText);
    _monitor->SetActive(false);
    BindWidget();
    // Dropping old subscriptions first lets Init run again without recording each event twice.
    UnsubscribeAll();
    SubscribeAll();
    _banner = {};
    _inter = {};
    _reward = {};
}

void AdStatusPresenter::Rebind(std::shared_ptr<AdStatusMonitorView> view, std::function<void()> onClicked)
{
    if (!view || view == _monitor)
        return;
    _onMonitorClickedHandler = std::move(onClicked);
    // The local keeps the old widget alive until its text, position and state are copied, even
    // when the presenter was its last owner.
    const std::shared_ptr<AdStatusMonitorView> old = std::move(_monitor);
    // Detached because others may still own the old widget, and its later taps or showings must
    // not reach the presenter.
    old->OnClickHandler = nullptr;
    old->OnEnableHandler = nullptr;
    _monitor = std::move(view);
    _ownWidget = false;
    _monitor->OnUpdateInfo(old->Text());
    _monitor->SetPosition(old->Position());
    // Runs before BindWidget, so activating the new widget does not rebuild the text through
    // OnMonitorEnableEvent; the copied text stays until the next event or showing.
    _monitor->SetActive(old->Active());
    old->SetActive(false);
    BindWidget();
}

void AdStatusPresenter::BindWidget()
{
    _monitor->OnEnableHandler = [this](bool enabled) { OnMonitorEnableEvent(enabled); };
    _monitor->OnClickHandler = [this] { OnMonitorClicked(); };
}

// Registers a member function and stores the matching removal. The removal keeps a reference to
// the event, so the event must still exist when UnsubscribeAll runs.
template <class Record>
void AdStatusPresenter::Subscribe(HubEvent<const Ads::AdEventPtr<Record>&>& event,
                                  void (AdStatusPresenter::*handler)(const Ads::AdEventPtr<Record>&))
{
    const int id = event.Add([this, handler](const Ads::AdEventPtr<Record>& e) { (this->*handler)(e); });
    _unsubscribers.push_back([&event, id] { event.Remove(id); });
}

void AdStatusPresenter::SubscribeAll()
{
    Ads::AdService& ads = Ads::AdService::Instance();
    Subscribe(ads.OnBadsLoad, &AdStatusPresenter::OnBadsLoad);
    Subscribe(ads.OnBadsLoaded, &AdStatusPresenter::OnBadsLoaded);
    Subscribe(ads.OnBadsFailed, &AdStatusPresenter::OnBadsFailed);
    Subscribe(ads.OnBadsClick, &AdStatusPresenter::OnBadsClick);
    Subscribe(ads.OnBadsPaid, &AdStatusPresenter::OnBadsPaid);
    Subscribe(ads.OnIadsLoad, &AdStatusPresenter::OnIadsLoad);
    Subscribe(ads.OnIadsLoaded, &AdStatusPresenter::OnIadsLoaded);
    Subscribe(ads.OnIadsFailed, &AdStatusPresenter::OnIadsFailed);
    Subscribe(ads.OnIadsClose, &AdStatusPresenter::OnIadsClose);
    Subscribe(ads.OnIadsClick, &AdStatusPresenter::OnIadsClick);
    Subscribe(ads.OnIadsPaid, &AdStatusPresenter::OnIadsPaid);
    Subscribe(ads.OnRadsLoad, &AdStatusPresenter::OnRadsLoad);
    Subscribe(ads.OnRadsLoaded, &AdStatusPresenter::OnRadsLoaded);
    Subscribe(ads.OnRadsFailed, &AdStatusPresenter::OnRadsFailed);
    Subscribe(ads.OnRadsClose, &AdStatusPresenter::OnRadsClose);
    Subscribe(ads.OnRadsClick, &AdStatusPresenter::OnRadsClick);
    Subscribe(ads.OnRadsPaid, &AdStatusPresenter::OnRadsPaid);
}

void AdStatusPresenter::UnsubscribeAll()
{
    for (const auto& unsubscribe : _unsubscribers)
        unsubscribe();
    _unsubscribers.clear();
}

void AdStatusPresenter::OnMonitorEnableEvent(bool enabled)
{
    // Recording goes on while hidden; a showing brings the text up to date (the ad service may
    // have become ready since the last event).
    if (!enabled)
        return;
    CreateMonitorInfo();
    _monitor->OnUpdateInfo(_model.monitorInfo);
}

void AdStatusPresenter::OnMonitorClicked()
{
    if (_onMonitorClickedHandler)
        _onMonitorClickedHandler();
}

// The cast only reuses FormatOf's choice of member; nothing is modified. The returned reference is
// to the live history, so its contents change with later events.
const std::deque<AdStatusInfo>& AdStatusPresenter::Infos(AdType type) const
{
    return const_cast<AdStatusPresenter*>(this)->FormatOf(type).infos;
}

AdStatusPresenter::Format& AdStatusPresenter::FormatOf(AdType type)
{
    switch (type)
    {
    case AdType::Interstitial:
        return _inter;
    case AdType::Rewarded:
        return _reward;
    case AdType::Banner:
        break;
    }
    return _banner;
}

void AdStatusPresenter::AddInfo(std::optional<AdStatusInfo> info)
{
    if (!info)
        return;
    Format& format = FormatOf(info->adType);
    // Evicting before the append keeps the deque at the cap: with 20 records held, the oldest goes
    // and the new one makes 20 again.
    if (format.infos.size() >= AdStatusConsts::MaxInfoCount)
        format.infos.pop_front();
    format.infos.push_back(*info);
    format.current = *info;
    CreateMonitorInfo();
    Count(*info);
    if (_monitor)
        _monitor->OnUpdateInfo(_model.monitorInfo);
}

// Counts finished loads only: an attempt enters the total when it ends, not when it starts.
// Loading, Loaded, Loading, Failed gives total 2, success 1, fail 1.
void AdStatusPresenter::Count(const AdStatusInfo& info)
{
    // Rows are picked by the numeric value of AdType, so their order must follow that enumeration:
    // Rewarded is 2 and selects the third row.
    int32_t* counters[3][3] = {
        {&_model.bannerTotalCount, &_model.bannerSuccessCount, &_model.bannerFailCount},
        {&_model.interstitialTotalCount, &_model.interstitialSuccessCount, &_model.interstitialFailCount},
        {&_model.rewardedTotalCount, &_model.rewardedSuccessCount, &_model.rewardedFailCount},
    };
    auto& [total, success, fail] = counters[static_cast<int>(info.adType)];
    if (info.status == AdStatusType::Loaded)
    {
        ++*total;
        ++*success;
    }
    else if (info.status == AdStatusType::Failed)
    {
        ++*total;
        ++*fail;
    }
}

// The colour is given without its leading hash sign, which is added here.
std::string AdStatusPresenter::ColoredText(const std::string& text, const char* hex)
{
    return std::string("<color=#") + hex + ">" + text + "</color>";
}

// Until the service is ready, one red line replaces all three sections, although records and
// counters are still kept. Readiness is asked on each build, so the sections appear with the first
// event or showing after it turns true.
void AdStatusPresenter::CreateMonitorInfo()
{
    if (!_isAdServiceReady())
    {
        _model.monitorInfo = ColoredText("AdService not initialized...", AdStatusConsts::ColorRed);
        return;
    }
    _infoBuff.clear();
    AppendSection(AdType::Banner, "BADS: ");
    AppendSection(AdType::Interstitial, "IADS: ");
    AppendSection(AdType::Rewarded, "RADS: ");
    _model.monitorInfo = _infoBuff;
}

// Appends the prefix, a coloured state word and detail lines for one format. The latest record
// alone decides the state, so a click on a loaded ad replaces the network and waterfall lines with
// the waiting text.
void AdStatusPresenter::AppendSection(AdType type, const char* prefix)
{
    const std::optional<AdStatusInfo>& current = FormatOf(type).current;
    std::string& out = _infoBuff;
    if (!current)
    {
        out += prefix + ColoredText("not ready", AdStatusConsts::ColorRed) + "\n";
        return;
    }
    const AdStatusInfo& info = *current;
    switch (info.status)
    {
    case AdStatusType::Loading:
        out += prefix + ColoredText("loading...", AdStatusConsts::ColorYellow) +
               "\n\tadId: " + info.adUnitId + "\n";
        return;
    case AdStatusType::Loaded:
        out += prefix + ColoredText("loaded", AdStatusConsts::ColorGreen) + "\n\tnetwork: " + info.network +
               "\n\twaterfall: " + info.waterfall + "\n";
        return;
    case AdStatusType::Failed:
        out += fmt::format(
            "{}{}\n\terrorCode: {}\n", prefix,
            ColoredText(type == AdType::Rewarded ? "loading failed" : "failed", AdStatusConsts::ColorRed),
            info.errorCode);
        return;
    case AdStatusType::Paid:
        // A banner's paid record is shown as a display, with its network; the other formats show
        // the revenue alone.
        if (type == AdType::Banner)
            out +=
                fmt::format("{}{}\n\tnetwork: {}\n\trevenue: {}\n", prefix,
                            ColoredText("display", AdStatusConsts::ColorGreen), info.network, info.revenue);
        else
            out += fmt::format("{}{}\n\trevenue: {}\n", prefix,
                               ColoredText("paid", AdStatusConsts::ColorGreen), info.revenue);
        return;
    // Takes Closed and Clicked, and NotReady if it were recorded. A closed interstitial reads
    // "IADS: waiting" with the status Closed below it.
    default:
        out += prefix + ColoredText("waiting", AdStatusConsts::ColorGray) +
               "\n\tstatus: " + ColoredText(ToString(info.status), AdStatusConsts::ColorYellow) + "\n";
        return;
    }
}

// This and the handlers below differ only in the format and the builder; a null event passes
// through as an absent record.
void AdStatusPresenter::OnBadsLoad(const Ads::AdEventPtr<Ads::BadsLoadEvent>& e)
{
    AddInfo(MakeInfo(e, AdType::Banner, Loading));
}
void AdStatusPresenter::OnBadsLoaded(const Ads::AdEventPtr<Ads::BadsLoadedEvent>& e)
{
    AddInfo(MakeInfo(e, AdType::Banner, Loaded));
}
void AdStatusPresenter::OnBadsFailed(const Ads::AdEventPtr<Ads::BadsFailedEvent>& e)
{
    AddInfo(MakeInfo(e, AdType::Banner, Failed));
}
void AdStatusPresenter::OnBadsClick(const Ads::AdEventPtr<Ads::BadsClickEvent>& e)
{
    // The template argument is spelled out because MakeInfo cannot deduce Build from the bare name
    // of a function template.
    AddInfo(MakeInfo(e, AdType::Banner, Clicked<Ads::AbstractAdCommonEvent>));
}
void AdStatusPresenter::OnBadsPaid(const Ads::AdEventPtr<Ads::BadsPaidEvent>& e)
{
    AddInfo(MakeInfo(e, AdType::Banner, Paid));
}
void AdStatusPresenter::OnIadsLoad(const Ads::AdEventPtr<Ads::IadsLoadEvent>& e)
{
    AddInfo(MakeInfo(e, AdType::Interstitial, Loading));
}
void AdStatusPresenter::OnIadsLoaded(const Ads::AdEventPtr<Ads::IadsLoadedEvent>& e)
{
    AddInfo(MakeInfo(e, AdType::Interstitial, Loaded));
}
void AdStatusPresenter::OnIadsFailed(const Ads::AdEventPtr<Ads::IadsFailedEvent>& e)
{
    AddInfo(MakeInfo(e, AdType::Interstitial, Failed));
}
void AdStatusPresenter::OnIadsClose(const Ads::AdEventPtr<Ads::IadsCloseEvent>& e)
{
    AddInfo(MakeInfo(e, AdType::Interstitial, Closed));
}
void AdStatusPresenter::OnIadsClick(const Ads::AdEventPtr<Ads::IadsClickEvent>& e)
{
    AddInfo(MakeInfo(e, AdType::Interstitial, Clicked<Ads::AbstractAdDetailEvent>));
}
void AdStatusPresenter::OnIadsPaid(const Ads::AdEventPtr<Ads::IadsPaidEvent>& e)
{
    AddInfo(MakeInfo(e, AdType::Interstitial, Paid));
}
void AdStatusPresenter::OnRadsLoad(const Ads::AdEventPtr<Ads::RadsLoadEvent>& e)
{
    AddInfo(MakeInfo(e, AdType::Rewarded, Loading));
}
void AdStatusPresenter::OnRadsLoaded(const Ads::AdEventPtr<Ads::RadsLoadedEvent>& e)
{
    AddInfo(MakeInfo(e, AdType::Rewarded, Loaded));
}
void AdStatusPresenter::OnRadsFailed(const Ads::AdEventPtr<Ads::RadsFailedEvent>& e)
{
    AddInfo(MakeInfo(e, AdType::Rewarded, Failed));
}
void AdStatusPresenter::OnRadsClose(const Ads::AdEventPtr<Ads::RadsCloseEvent>& e)
{
    AddInfo(MakeInfo(e, AdType::Rewarded, Closed));
}
void AdStatusPresenter::OnRadsClick(const Ads::AdEventPtr<Ads::RadsClickEvent>& e)
{
    AddInfo(MakeInfo(e, AdType::Rewarded, Clicked<Ads::AbstractAdDetailEvent>));
}
void AdStatusPresenter::OnRadsPaid(const Ads::AdEventPtr<Ads::RadsPaidEvent>& e)
{
    AddInfo(MakeInfo(e, AdType::Rewarded, Paid));
}
} // namespace Vorn

#pragma once

#include "Vorn.Ads/Events/AdRecords.h"
#include "Vorn.Runtime/Utils/HubEvent.h"
#include "VornDebugger/AdStatusInfo.h"
#include "VornDebugger/AdStatusModel.h"
#include "VornDebugger/AdStatusMonitorView.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorn
{
// Turns the ad service's seventeen events into records, keeps the last MaxInfoCount of each
// format and writes the monitor text, built from each format's latest record, into the model and
// the widget. It records from Init on, also while the widget is hidden, so a widget shown again
// never shows stale states. Main thread only (the ad service raises there).
class AdStatusPresenter
{
public:
    using ReadyReader = std::function<bool()>;

    // isAdServiceReady: the ad service's readiness (tests give their own).
    explicit AdStatusPresenter(ReadyReader isAdServiceReady = nullptr);
    ~AdStatusPresenter();
    AdStatusPresenter(const AdStatusPresenter&) = delete;
    AdStatusPresenter& operator=(const AdStatusPresenter&) = delete;

    // Keeps the tap action, takes the widget (its own one when none is given), writes the first
    // text and hides it, and subscribes to the ad service.
    void Init(std::shared_ptr<AdStatusMonitorView> view, std::function<void()> onClicked);
    // Moves the monitor onto this widget with its text and shown state, dropping the one the
    // presenter made for itself; the tap action replaces the old one.
    void Rebind(std::shared_ptr<AdStatusMonitorView> view, std::function<void()> onClicked);
    bool OwnsItsWidget() const { return _ownWidget; }

    const std::shared_ptr<AdStatusMonitorView>& Monitor() const { return _monitor; }
    const AdStatusModel& Model() const { return _model; }
    const std::deque<AdStatusInfo>& Infos(AdType type) const;

    // The ad service's events.
    void OnBadsLoad(const Ads::AdEventPtr<Ads::BadsLoadEvent>& e);
    void OnBadsLoaded(const Ads::AdEventPtr<Ads::BadsLoadedEvent>& e);
    void OnBadsFailed(const Ads::AdEventPtr<Ads::BadsFailedEvent>& e);
    void OnBadsClick(const Ads::AdEventPtr<Ads::BadsClickEvent>& e);
    void OnBadsPaid(const Ads::AdEventPtr<Ads::BadsPaidEvent>& e);
    void OnIadsLoad(const Ads::AdEventPtr<Ads::IadsLoadEvent>& e);
    void OnIadsLoaded(const Ads::AdEventPtr<Ads::IadsLoadedEvent>& e);
    void OnIadsFailed(const Ads::AdEventPtr<Ads::IadsFailedEvent>& e);
    void OnIadsClose(const Ads::AdEventPtr<Ads::IadsCloseEvent>& e);
    void OnIadsClick(const Ads::AdEventPtr<Ads::IadsClickEvent>& e);
    void OnIadsPaid(const Ads::AdEventPtr<Ads::IadsPaidEvent>& e);
    void OnRadsLoad(const Ads::AdEventPtr<Ads::RadsLoadEvent>& e);
    void OnRadsLoaded(const Ads::AdEventPtr<Ads::RadsLoadedEvent>& e);
    void OnRadsFailed(const Ads::AdEventPtr<Ads::RadsFailedEvent>& e);
    void OnRadsClose(const Ads::AdEventPtr<Ads::RadsCloseEvent>& e);
    void OnRadsClick(const Ads::AdEventPtr<Ads::RadsClickEvent>& e);
    void OnRadsPaid(const Ads::AdEventPtr<Ads::RadsPaidEvent>& e);

    static std::string ColoredText(const std::string& text, const char* hex);

private:
    struct Format
    {
        std::deque<AdStatusInfo> infos;
        std::optional<AdStatusInfo> current;
    };

    template <class Record>
    void Subscribe(HubEvent<const Ads::AdEventPtr<Record>&>& event,
                   void (AdStatusPresenter::*handler)(const Ads::AdEventPtr<Record>&));
    void BindWidget();
    void SubscribeAll();
    void UnsubscribeAll();
    void OnMonitorEnableEvent(bool enabled);
    void OnMonitorClicked();
    void AddInfo(std::optional<AdStatusInfo> info);
    void Count(const AdStatusInfo& info);
    void CreateMonitorInfo();
    void AppendSection(AdType type, const char* prefix);
    Format& FormatOf(AdType type);

    ReadyReader _isAdServiceReady;
    Format _banner;
    Format _inter;
    Format _reward;
    std::string _infoBuff;
    std::shared_ptr<AdStatusMonitorView> _monitor;
    bool _ownWidget = false;
    AdStatusModel _model;
    std::function<void()> _onMonitorClickedHandler;
    // (event, subscription id) pairs, so each handler is held once.
    std::vector<std::function<void()>> _unsubscribers;
};
} // namespace Vorn

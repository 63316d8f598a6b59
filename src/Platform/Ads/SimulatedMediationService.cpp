/*
 * Simulates ad loading and full-screen ads, and hands the results to the registered callbacks. A
 * load runs from LoadAd through StartLoad, which fixes the outcome at once, to FinishLoad, which
 * the scheduler runs after the latency. ShowAd uses up the loaded ad and fills _open; the viewer's
 * actions then work on _open until CloseOpenAd clears it. Results leave through Deliver, or
 * DeliverStart for the SDK start, either on the worker or directly in the calling thread. State is
 * updated before a callback goes out, because a receiver run directly may call straight back into
 * the service.
 */
#include "Platform/Ads/SimulatedMediationService.h"

#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Platform/Analytics/CallbackWorker.h"
#include "Platform/Settings/PlatformSettings.h"

#include <exception>
#include <sstream>

namespace Platform
{
namespace
{
// The local extra parameter under which a winning pre-bid arrives.
constexpr const char* kBidResponseParameter = "amazon_ad_response";
constexpr const char* kBidderName = "BidNetworkOne";
// Enough history for the debugger and the tests; older calls are dropped.
constexpr size_t kMaxRecordedCalls = 2000;

// The result indexes _callbacks, _loadScript and _displayFailures, which have three entries each,
// so a format must convert to 0, 1 or 2.
size_t Index(EAdFormat format)
{
    return static_cast<size_t>(format);
}

// Stops a receiver's exception here, so that the caller carries on: after a failing onLoaded,
// FinishLoad still sends a banner's onRevenuePaid.
void RunGuarded(const std::function<void()>& job)
{
    try
    {
        job();
    }
    catch (const std::exception& e)
    {
        Engine::Debug::LogException(std::string("[AdSim] callback failed: ") + e.what());
    }
    catch (...)
    {
        Engine::Debug::LogException("[AdSim] callback failed");
    }
}

const char* StateText(SimulatedMediationService::EUnitState state)
{
    switch (state)
    {
    case SimulatedMediationService::EUnitState::Idle:
        return "idle";
    case SimulatedMediationService::EUnitState::Loading:
        return "loading";
    case SimulatedMediationService::EUnitState::Ready:
        return "ready";
    case SimulatedMediationService::EUnitState::Showing:
        return "showing";
    }
    return "idle";
}
} // namespace

// The text also ends up in AdInfo::adFormat and in the simulated placement, such as "sim-INTER-2".
const char* AdFormatText(EAdFormat format)
{
    switch (format)
    {
    case EAdFormat::Banner:
        return "BANNER";
    case EAdFormat::Interstitial:
        return "INTER";
    case EAdFormat::Rewarded:
        return "REWARDED";
    }
    return "BANNER";
}

const char* AdErrorCodeName(EAdErrorCode code)
{
    switch (code)
    {
    case EAdErrorCode::Unspecified:
        return "Unspecified";
    case EAdErrorCode::NoFill:
        return "NoFill";
    case EAdErrorCode::AdLoadFailed:
        return "AdLoadFailed";
    case EAdErrorCode::NetworkError:
        return "NetworkError";
    case EAdErrorCode::NetworkTimeout:
        return "NetworkTimeout";
    case EAdErrorCode::NoNetwork:
        return "NoNetwork";
    case EAdErrorCode::FullscreenAdAlreadyShowing:
        return "FullscreenAdAlreadyShowing";
    case EAdErrorCode::FullscreenAdNotReady:
        return "FullscreenAdNotReady";
    case EAdErrorCode::FullscreenAdDisplayFailed:
        return "FullscreenAdDisplayFailed";
    }
    // Reached when the code has no case above, which can happen because StartLoad casts the
    // settings' errorCode to the enum unchecked.
    return "Unknown";
}

// _random and _startFailuresLeft read the member _settings, not the parameter, which has been
// moved from by then. This relies on _settings being declared before them in the class.
SimulatedMediationService::SimulatedMediationService(MediationSettings settings,
                                                     std::unique_ptr<IAdPresenter> presenter)
    : _settings(std::move(settings)), _presenter(std::move(presenter)), _random(_settings.seed),
      _startFailuresLeft(_settings.startFailures)
{
    SetCallbacksOnWorker(_settings.callbacksOnWorker);
}

// The worker finishes what it holds before it goes; those callbacks only post onwards.
SimulatedMediationService::~SimulatedMediationService() = default;

// Can be called at run time. Turning the worker on twice keeps the existing one; turning it off
// destroys it, and later callbacks run directly from Deliver.
void SimulatedMediationService::SetCallbacksOnWorker(bool onWorker)
{
    _settings.callbacksOnWorker = onWorker;
    if (onWorker && !_worker)
        _worker = std::make_unique<CallbackWorker>();
    else if (!onWorker)
        _worker.reset();
}

void SimulatedMediationService::Record(std::string call)
{
    if (_verbose)
        Engine::Debug::Log("[AdSim] " + call);
    // Drops the older half in one go, so the costly shift of the vector happens once per 1000
    // calls and not on each call past the limit. The newest 1000 entries survive, and indexes into
    // Calls() shift.
    if (_calls.size() >= kMaxRecordedCalls)
        _calls.erase(_calls.begin(), _calls.begin() + kMaxRecordedCalls / 2);
    _calls.push_back(std::move(call));
}

// Returns a value from 0 up to but not including 1. The draws give 27 and 26 bits, joined to a
// 53-bit integer and divided by 2 to the power 53. Two separate statements fix which draw supplies
// the high bits, so one seed repeats one run.
double SimulatedMediationService::Roll()
{
    // Top 53 bits of two draws: the same sequence on every standard library.
    const uint64_t high = _random() >> 5;
    const uint64_t low = _random() >> 6;
    return static_cast<double>((high << 26) | low) / 9007199254740992.0;
}

// Creates an idle record on first use, so even a setter makes a unit known to Status and the
// debugger. The references stay valid while other units are added, since a std::map does not move
// its elements and no unit is erased.
SimulatedMediationService::UnitRecord& SimulatedMediationService::UnitOf(EAdFormat format,
                                                                         const std::string& unitId)
{
    return _units[{format, unitId}];
}

const AdFormatSimulation& SimulatedMediationService::FormatSettings(EAdFormat format) const
{
    switch (format)
    {
    case EAdFormat::Banner:
        return _settings.banner;
    case EAdFormat::Interstitial:
        return _settings.interstitial;
    case EAdFormat::Rewarded:
        return _settings.rewarded;
    }
    return _settings.banner;
}

// Notes the callback's name when it is handed over, which with a worker can be before the receiver
// has run.
void SimulatedMediationService::Deliver(EAdFormat format, const std::string& unitId, const char* name,
                                        std::function<void(const AdCallbacks&)> call)
{
    UnitOf(format, unitId).status.lastCallback = name;
    if (_verbose)
        Engine::Debug::Log(std::string("[AdSim] ") + name + " " + AdFormatText(format) + " " + unitId);
    // The callbacks are copied on this thread, so the worker does not read _callbacks, and a later
    // SetCallbacks does not change a job already posted.
    auto job = [callbacks = _callbacks[Index(format)], call = std::move(call)] { call(callbacks); };
    if (_worker)
        _worker->Post(std::move(job));
    else
        RunGuarded(job);
}

void SimulatedMediationService::DeliverStart(bool success)
{
    SdkConfiguration configuration{success, "US"};
    // Copies the listener as it is when the start ends, so one set after InitializeSdk but before
    // the latency has passed is still called.
    auto job = [listener = _initListener, configuration]
    {
        if (listener)
            listener(configuration);
    };
    if (_worker)
        _worker->Post(std::move(job));
    else
        RunGuarded(job);
}

void SimulatedMediationService::SetInitializedListener(std::function<void(const SdkConfiguration&)> listener)
{
    _initListener = std::move(listener);
}

// The outcome is settled now and reported after the latency. Scripted starts go first and leave
// the failure count alone; then the set number of failures is used up. With startFailures at 2 and
// no script, the first two calls fail and the third succeeds.
void SimulatedMediationService::InitializeSdk()
{
    Record("InitializeSdk");
    bool success = true;
    if (!_startScript.empty())
    {
        success = _startScript.front();
        _startScript.pop_front();
    }
    else if (_startFailuresLeft > 0)
    {
        --_startFailuresLeft;
        success = false;
    }
    _scheduler.Schedule(_settings.startLatencySeconds,
                        [this, success]
                        {
                            // Set before the listener is told, so that IsInitialized already
                            // answers true inside it. A failed start leaves the flag as it was.
                            if (success)
                                _initialized = true;
                            DeliverStart(success);
                        });
}

void SimulatedMediationService::SetMuted(bool muted)
{
    Record(std::string("SetMuted ") + (muted ? "true" : "false"));
    _muted = muted;
}

void SimulatedMediationService::SetVerboseLogging(bool verbose)
{
    // Set before Record, so that turning logging on is itself logged and turning it off is not.
    _verbose = verbose;
    Record(std::string("SetVerboseLogging ") + (verbose ? "true" : "false"));
}

void SimulatedMediationService::SetExtraParameter(const std::string& key, const std::string& value)
{
    Record("SetExtraParameter " + key + "=" + value);
    _extraParameters[key] = value;
}

void SimulatedMediationService::SetSegments(const std::vector<AdSegment>& segments)
{
    Record("SetSegments " + std::to_string(segments.size()));
    _segments = segments;
}

void SimulatedMediationService::ShowMediationDebugger()
{
    Record("ShowMediationDebugger");
    const std::string text = DebuggerText(false);
    // Logged as well as drawn, so the text can be read without a presenter.
    Engine::Debug::Log("[AdSim] Mediation debugger\n" + text);
    if (_presenter)
        _presenter->ShowDebugger("Mediation Debugger", text);
}

void SimulatedMediationService::ShowCreativeDebugger()
{
    Record("ShowCreativeDebugger");
    const std::string text = DebuggerText(true);
    Engine::Debug::Log("[AdSim] Creative debugger\n" + text);
    if (_presenter)
        _presenter->ShowDebugger("Creative Debugger", text);
}

void SimulatedMediationService::SetCallbacks(EAdFormat format, AdCallbacks callbacks)
{
    _callbacks[Index(format)] = std::move(callbacks);
}

void SimulatedMediationService::SetLocalExtraParameter(EAdFormat format, const std::string& unitId,
                                                       const std::string& key, LocalExtraValue value)
{
    Record(std::string("SetLocalExtraParameter ") + AdFormatText(format) + " " + unitId + " " + key +
           (std::holds_alternative<std::monostate>(value) ? " removed" : ""));
    auto& parameters = UnitOf(format, unitId).status.localExtraParameters;
    // An empty variant removes the parameter; other values replace the one stored under the key.
    if (std::holds_alternative<std::monostate>(value))
        parameters.erase(key);
    else
        parameters[key] = std::move(value);
}

void SimulatedMediationService::ScriptStart(bool success)
{
    _startScript.push_back(success);
}

// Outcomes queue per format, not per unit: the next load of that format takes the front one,
// whichever unit asks, and automatic banner refreshes take them too.
void SimulatedMediationService::ScriptLoad(EAdFormat format, LoadOutcome outcome)
{
    _loadScript[Index(format)].push_back(std::move(outcome));
}

// Adds one failure to the count, so two calls make the next two shows of a ready ad of this format
// fail.
void SimulatedMediationService::ScriptDisplayFailure(EAdFormat format)
{
    ++_displayFailures[Index(format)];
}

// Builds the ad in layers, each overriding the one before: random picks and settings, then a valid
// pre-bid, then the scripted fields. The picks are rolled even when a script replaces them, so the
// scripted fields do not shift the random sequence.
AdInfo SimulatedMediationService::SimulatedAd(EAdFormat format, const std::string& unitId, UnitRecord& unit,
                                              const AdInfo& scripted)
{
    // Scales the roll to an index: with three networks, 0.7 gives 2.1 and so index 2.
    const size_t network = static_cast<size_t>(Roll() * static_cast<double>(_settings.networks.size()));
    const size_t waterfall = static_cast<size_t>(Roll() * static_cast<double>(_settings.waterfalls.size()));
    AdInfo ad;
    ad.adUnitIdentifier = unitId;
    ad.adFormat = AdFormatText(format);
    ad.networkName = _settings.networks[std::min(network, _settings.networks.size() - 1)];
    ad.networkPlacement = "sim-" + std::string(AdFormatText(format)) + "-" + std::to_string(network);
    ad.placement = unit.status.placement;
    ad.creativeIdentifier = "sim-creative-" + std::to_string(++_adSequence);
    ad.revenue = FormatSettings(format).revenue;
    ad.waterfallInfo = AdWaterfallInfo{
        _settings.waterfalls[std::min(waterfall, _settings.waterfalls.size() - 1)], "Control"};

    // A winning pre-bid serves one impression; an expired one is not used at all.
    auto& parameters = unit.status.localExtraParameters;
    auto bid = parameters.find(kBidResponseParameter);
    if (bid != parameters.end())
        if (const auto* response = std::get_if<BidResponse>(&bid->second))
        {
            // A bid that expires at this very moment still counts. An expired one stays attached,
            // so the warning returns on each fill until the bid is replaced or removed.
            if (response->expiresAt < Engine::Time::UnscaledTime())
                Engine::Debug::LogWarning("[AdSim] an expired bid was attached to " + unitId + "; not used");
            else
            {
                ad.networkName = kBidderName;
                // A pricePoint of 2500 becomes a revenue of 2.5.
                ad.revenue = response->pricePoint / 1000.0;
                // Comes last because response points into the erased entry. The bid is used up
                // even if scripted fields then override its network and revenue.
                parameters.erase(bid);
            }
        }

    if (!scripted.networkName.empty())
        ad.networkName = scripted.networkName;
    if (!scripted.networkPlacement.empty())
        ad.networkPlacement = scripted.networkPlacement;
    if (!scripted.creativeIdentifier.empty())
        ad.creativeIdentifier = scripted.creativeIdentifier;
    if (!scripted.placement.empty())
        ad.placement = scripted.placement;
    // Zero counts as not scripted, so a script cannot ask for an ad without revenue this way.
    if (scripted.revenue > 0.0)
        ad.revenue = scripted.revenue;
    if (scripted.waterfallInfo)
        ad.waterfallInfo = scripted.waterfallInfo;
    return ad;
}

// Callers make sure the unit is not already loading. The outcome comes from the first source that
// applies: script, missing start, offline setting, random fill. A scripted load can therefore fill
// before the SDK has started.
void SimulatedMediationService::StartLoad(EAdFormat format, const std::string& unitId)
{
    UnitRecord& unit = UnitOf(format, unitId);
    unit.status.state = EUnitState::Loading;
    ++unit.status.loads;
    LoadOutcome outcome;
    auto& script = _loadScript[Index(format)];
    const AdFormatSimulation& simulation = FormatSettings(format);
    if (!script.empty())
    {
        outcome = std::move(script.front());
        script.pop_front();
    }
    else if (!_initialized)
        outcome = {false, EAdErrorCode::AdLoadFailed, 0.0, {}};
    else if (PlatformSettings::Bool("offline", false))
        outcome = {false, EAdErrorCode::NoNetwork, -1.0, {}};
    else
        outcome = {Roll() < simulation.fillRate, static_cast<EAdErrorCode>(simulation.errorCode), -1.0, {}};
    // Zero is a valid latency of its own, used for loads before the start; only a negative value
    // falls back to the format's setting.
    const double latency = outcome.latencySeconds >= 0.0 ? outcome.latencySeconds : simulation.latencySeconds;
    _scheduler.Schedule(latency, [this, format, unitId, outcome] { FinishLoad(format, unitId, outcome); });
}

void SimulatedMediationService::FinishLoad(EAdFormat format, const std::string& unitId,
                                           const LoadOutcome& outcome)
{
    UnitRecord& unit = UnitOf(format, unitId);
    // The unit left Loading while the timer ran, for example through DestroyBanner, so the result
    // is dropped without a callback.
    if (unit.status.state != EUnitState::Loading)
        return;
    if (outcome.fill)
    {
        // A copy for the callbacks: a receiver run directly may show the ad at once, which empties
        // unit.loaded.
        AdInfo ad = SimulatedAd(format, unitId, unit, outcome.ad);
        unit.loaded = ad;
        unit.status.state = EUnitState::Ready;
        ++unit.status.fills;
        Deliver(format, unitId, "onLoaded",
                [unitId, ad](const AdCallbacks& c)
                {
                    if (c.onLoaded)
                        c.onLoaded(unitId, ad);
                });
        // A banner earns revenue on each fill, since it has no separate show step; full-screen ads
        // report theirs from ShowAd.
        if (format == EAdFormat::Banner)
        {
            Deliver(format, unitId, "onRevenuePaid",
                    [unitId, ad](const AdCallbacks& c)
                    {
                        if (c.onRevenuePaid)
                            c.onRevenuePaid(unitId, ad);
                    });
            UpdateBannerStrip();
        }
        return;
    }
    // A banner that fails a refresh keeps showing the ad it has.
    unit.status.state = unit.loaded && format == EAdFormat::Banner ? EUnitState::Ready : EUnitState::Idle;
    // The code's name serves as the message, so a NoFill gives "NoFill" and "Sim waterfall:
    // NoFill". The waterfall is the first in the settings, not a random one, so a failure uses no
    // extra rolls.
    AdErrorInfo error;
    error.code = outcome.code;
    error.message = AdErrorCodeName(outcome.code);
    error.adLoadFailureInfo = "Sim waterfall: " + error.message;
    if (!_settings.waterfalls.empty())
        error.waterfallInfo = AdWaterfallInfo{_settings.waterfalls.front(), "Control"};
    Deliver(format, unitId, "onLoadFailed",
            [unitId, error](const AdCallbacks& c)
            {
                if (c.onLoadFailed)
                    c.onLoadFailed(unitId, error);
            });
}

void SimulatedMediationService::LoadAd(EAdFormat format, const std::string& unitId)
{
    Record(std::string("LoadAd ") + AdFormatText(format) + " " + unitId);
    UnitRecord& unit = UnitOf(format, unitId);
    // The load under way will answer for this call too, so two quick calls give one onLoaded or
    // onLoadFailed.
    if (unit.status.state == EUnitState::Loading)
        return;
    if (unit.status.state == EUnitState::Ready && unit.loaded)
    {
        // A unit that holds an ad answers with it again.
        AdInfo ad = *unit.loaded;
        // Goes through the scheduler even with no delay, so the answer is not sent from inside
        // LoadAd. The loads and fills counts do not change, as nothing new was loaded.
        _scheduler.Schedule(0.0,
                            [this, format, unitId, ad]
                            {
                                Deliver(format, unitId, "onLoaded",
                                        [unitId, ad](const AdCallbacks& c)
                                        {
                                            if (c.onLoaded)
                                                c.onLoaded(unitId, ad);
                                        });
                            });
        return;
    }
    StartLoad(format, unitId);
}

// Looks the unit up with find, so that asking about an unknown unit does not create a record for
// it.
bool SimulatedMediationService::IsAdReady(EAdFormat format, const std::string& unitId)
{
    auto it = _units.find({format, unitId});
    return it != _units.end() && it->second.status.state == EUnitState::Ready && it->second.loaded;
}

// Shows the loaded ad or reports onDisplayFailed through the scheduler. customData only goes into
// the call record.
void SimulatedMediationService::ShowAd(EAdFormat format, const std::string& unitId,
                                       const std::string& placement, const std::string& customData)
{
    Record(std::string("ShowAd ") + AdFormatText(format) + " " + unitId + " " + placement +
           (customData.empty() ? "" : " " + customData));
    UnitRecord& unit = UnitOf(format, unitId);
    // Copied before the ad is used up below. If none is loaded, a failure carries an empty AdInfo
    // with just the placement.
    AdInfo ad = unit.loaded.value_or(AdInfo{});
    ad.placement = placement;
    auto fail = [this, format, unitId, ad](EAdErrorCode code)
    {
        AdErrorInfo error{code, AdErrorCodeName(code), 0, AdErrorCodeName(code), ad.waterfallInfo};
        _scheduler.Schedule(0.0,
                            [this, format, unitId, error, ad]
                            {
                                Deliver(format, unitId, "onDisplayFailed",
                                        [unitId, error, ad](const AdCallbacks& c)
                                        {
                                            if (c.onDisplayFailed)
                                                c.onDisplayFailed(unitId, error, ad);
                                        });
                            });
    };
    // Checked before readiness, so a second show during an open ad gets this error even if its own
    // unit has nothing loaded. Both early refusals leave a loaded ad in place for a later try.
    if (_open)
        return fail(EAdErrorCode::FullscreenAdAlreadyShowing);
    if (!IsAdReady(format, unitId))
        return fail(EAdErrorCode::FullscreenAdNotReady);
    int& scriptedFailures = _displayFailures[Index(format)];
    // A scripted failure short-circuits the roll and leaves the random sequence untouched.
    const bool failsToDisplay = scriptedFailures > 0 || Roll() < FormatSettings(format).displayFailRate;
    // The ad is spent whether or not it displays, so the unit has to load again before its next
    // show.
    unit.loaded.reset();
    if (failsToDisplay)
    {
        // A rolled failure arrives here with the count at 0, and the maximum keeps it from going
        // negative.
        scriptedFailures = std::max(0, scriptedFailures - 1);
        unit.status.state = EUnitState::Idle;
        return fail(EAdErrorCode::FullscreenAdDisplayFailed);
    }
    unit.status.state = EUnitState::Showing;
    // Set before the presenter opens, because its buttons lead to methods that do nothing without
    // an open ad.
    _open = OpenAd{format, unitId, ad, false};
    if (_presenter)
        _presenter->OpenFullscreen(
            format, ad, FormatSettings(format).countdownSeconds,
            {[this] { ClickOpenAd(); }, [this] { FinishOpenAdCountdown(); }, [this] { CloseOpenAd(); }});
    // One job sends all three, which keeps them in this order. It holds its own copy of the ad and
    // does not need _open.
    _scheduler.Schedule(0.0,
                        [this, format, unitId, ad]
                        {
                            Deliver(format, unitId, "onDisplayed",
                                    [unitId, ad](const AdCallbacks& c)
                                    {
                                        if (c.onDisplayed)
                                            c.onDisplayed(unitId, ad);
                                    });
                            Deliver(format, unitId, "onRevenuePaid",
                                    [unitId, ad](const AdCallbacks& c)
                                    {
                                        if (c.onRevenuePaid)
                                            c.onRevenuePaid(unitId, ad);
                                    });
                            Deliver(format, unitId, "onReviewCreativeIdGenerated",
                                    [unitId, ad](const AdCallbacks& c)
                                    {
                                        if (c.onReviewCreativeIdGenerated)
                                            c.onReviewCreativeIdGenerated(unitId, ad.creativeIdentifier, ad);
                                    });
                        });
}

// Leaves the ad open, so several clicks on one ad each send onClicked.
void SimulatedMediationService::ClickOpenAd()
{
    if (!_open)
        return;
    Record("ClickOpenAd");
    OpenAd open = *_open;
    Deliver(open.format, open.unitId, "onClicked",
            [open](const AdCallbacks& c)
            {
                if (c.onClicked)
                    c.onClicked(open.unitId, open.ad);
            });
}

void SimulatedMediationService::FinishOpenAdCountdown()
{
    // The flag lets the countdown end once per ad, which keeps a repeated call from paying a
    // second reward.
    if (!_open || _open->countdownEnded)
        return;
    Record("FinishOpenAdCountdown");
    _open->countdownEnded = true;
    // With rewardAfterClose on, only the flag is set here and CloseOpenAd pays the reward.
    if (_open->format != EAdFormat::Rewarded || _settings.rewardAfterClose)
        return;
    OpenAd open = *_open;
    Deliver(open.format, open.unitId, "onRewardReceived",
            [open](const AdCallbacks& c)
            {
                if (c.onRewardReceived)
                    c.onRewardReceived(open.unitId, AdReward{"coins", 1}, open.ad);
            });
}

void SimulatedMediationService::CloseOpenAd()
{
    if (!_open)
        return;
    Record("CloseOpenAd");
    OpenAd open = *_open;
    // Cleared before the callbacks, so a receiver run directly from onHidden can show the next ad
    // without getting FullscreenAdAlreadyShowing.
    _open.reset();
    // Must come before onHidden too: a receiver often loads the next ad there, and setting Idle
    // afterwards would make FinishLoad drop that load.
    UnitOf(open.format, open.unitId).status.state = EUnitState::Idle;
    // Closes the view before the receivers hear of it; the other way round, it could close an ad
    // they had just opened.
    if (_presenter)
        _presenter->CloseFullscreen();
    Deliver(open.format, open.unitId, "onHidden",
            [open](const AdCallbacks& c)
            {
                if (c.onHidden)
                    c.onHidden(open.unitId, open.ad);
            });
    // Follows onHidden, and only if the countdown had ended: closing a rewarded ad early pays
    // nothing.
    if (open.format == EAdFormat::Rewarded && open.countdownEnded && _settings.rewardAfterClose)
        Deliver(open.format, open.unitId, "onRewardReceived",
                [open](const AdCallbacks& c)
                {
                    if (c.onRewardReceived)
                        c.onRewardReceived(open.unitId, AdReward{"coins", 1}, open.ad);
                });
}

// Returns a copy, which does not follow later changes. An empty result means no call has touched
// the unit yet, which differs from a known unit that is idle.
std::optional<SimulatedMediationService::UnitStatus>
SimulatedMediationService::Status(EAdFormat format, const std::string& unitId) const
{
    auto it = _units.find({format, unitId});
    if (it == _units.end())
        return std::nullopt;
    return it->second.status;
}

// Writes one line per unit in key order, such as "INTER  unit1  ready  last: onLoaded". The
// creative variant adds the loaded ad, and the open ad on a line of its own, since ShowAd has
// already taken it out of its unit.
std::string SimulatedMediationService::DebuggerText(bool creative) const
{
    std::ostringstream text;
    text << "Started: " << (_initialized ? "yes" : "no") << "   Muted: " << (_muted ? "yes" : "no")
         << "   Segments: " << _segments.size() << "\n";
    for (const auto& [key, unit] : _units)
    {
        text << AdFormatText(key.first) << "  " << key.second << "  " << StateText(unit.status.state);
        if (key.first == EAdFormat::Banner)
            text << (unit.status.bannerShown ? " shown" : " hidden");
        text << "  last: " << (unit.status.lastCallback.empty() ? "-" : unit.status.lastCallback);
        if (creative && unit.loaded)
            text << "  creative: " << unit.loaded->creativeIdentifier << " (" << unit.loaded->networkName
                 << ")";
        text << "\n";
    }
    if (creative && _open)
        text << "Open: " << _open->ad.creativeIdentifier << " (" << _open->ad.networkName << ")\n";
    return text.str();
}
} // namespace Platform

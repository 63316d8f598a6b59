/*
 * Turns purchases, plain events and ad revenue into attribution records, holding ad revenue back
 * while the app is within the delay window. Start sets up the service, and SetAdRevDelayMinutes,
 * called from Start or later, arms a timer for the end of the window or moves on to reporting the
 * sum. TrackAdEvent adds to the stored model inside the window and sends directly outside it. One
 * mutex guards the fields; methods ending in Locked, and ReportAccumulated, expect it to be held.
 * It is not recursive, so it is released before timers are armed or stopped and before the
 * callers' callbacks run.
 */
#include "Vorn.Runtime/Analytics/AdjustService.h"

#include "Engine/Debug.h"
#include "Engine/SecretText.h"
#include "Vorn.Runtime/Analytics/AnalyticsEnvironment.h"
#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <algorithm>
#include <charconv>

namespace Vorn
{
namespace
{
// This wrapper writes straight to the engine log, "[Adjust] message".
template <class... A> void Info(std::string_view format, const A&... args)
{
    Engine::Debug::Log(std::string(AdjustService::Tag) + " " + SafeFormat(format, args...));
}
template <class... A> void Warn(std::string_view format, const A&... args)
{
    Engine::Debug::LogWarning(std::string(AdjustService::Tag) + " " + SafeFormat(format, args...));
}
template <class... A> void Error(std::string_view format, const A&... args)
{
    Engine::Debug::LogError(std::string(AdjustService::Tag) + " " + SafeFormat(format, args...));
}

// Gives 0 for text that does not start with a number or is too large for 64 bits; digits followed
// by other text give the leading number. A first open time of 0 makes the app look decades old, so
// with an ordinary delay it is past the window.
int64_t ParseMilliseconds(const std::string& text)
{
    int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0;
}

Platform::AttributionParameters Pairs(std::initializer_list<std::pair<std::string, std::string>> list)
{
    return Platform::AttributionParameters(list.begin(), list.end());
}
} // namespace

AdjustService& AdjustService::Instance()
{
    static AdjustService instance;
    return instance;
}

// The first call of Instance therefore reads the first open time and the stored model. The first
// open time has to be available by then, since it is not read again until Reset.
AdjustService::AdjustService()
{
    Reset();
}

void AdjustService::Reset()
{
    std::unique_lock lock(_mutex);
    _googleAdId.clear();
    _sdkVersion = "5.0.5";
    _isReady = false;
    _started = false;
    _reportAfterStart = false;
    _adSourceName.clear();
    _firstOpenTimeMs = ParseMilliseconds(AnalyticsEnvironment::FirstOpenTimeMs());
    _model = AdjustAdRevenueModel::Load();
    _deferredReportEnabled = false;
    _delayMinutes = DefaultDelayMinutes;
    _delaySource = DelayMinutesSource::Default;
    // The timer id is taken under the lock and stopped after it is released, because the timer
    // callback locks the same mutex. Raising the generation makes a callback that is already
    // waiting for the lock return without reporting.
    const uint64_t pending = _pendingReport;
    _pendingReport = 0;
    ++_reportGeneration;
    lock.unlock();
    if (pending != 0)
        AnalyticsEnvironment::StopDelayed(pending);
}

// Without an app token nothing is set up and no callback is called. Otherwise the order matters:
// global parameters and configuration come first, then the delay, then InitSdk, and after that any
// sum that was already due. Readiness comes last, from a delayed request for the service's id.
void AdjustService::Start(const std::string& appToken, const std::string& fbAppId,
                          const std::string& firebaseId, const std::string& deviceId,
                          bool delayStrategyEnabled, int, TextCallback onInitComplete,
                          TextCallback onDeeplinkCallback, TextCallback onGetGoogleAdIdCallback,
                          bool showLogs)
{
    if (appToken.empty())
    {
        Error("Adjust没有设置token，无法进行初始化");
        return;
    }
    auto attribution = AnalyticsPlatform::Attribution();
    if (!firebaseId.empty())
        attribution->AddGlobalCallbackParameter("user_pseudo_id", firebaseId);
    if (!deviceId.empty())
        attribution->AddGlobalCallbackParameter("device_id", deviceId);

    Platform::AttributionConfig config;
    config.appToken = appToken;
    config.production = true;
    config.logLevel =
        showLogs ? Platform::EAttributionLogLevel::Verbose : Platform::EAttributionLogLevel::Suppress;
    config.preinstallTracking = true;
    config.fbAppId = fbAppId;
    if (onDeeplinkCallback)
        config.deferredDeeplinkCallback = onDeeplinkCallback;

    {
        std::lock_guard lock(_mutex);
        _deferredReportEnabled = delayStrategyEnabled;
    }
    // Runs before _started is set, so on a first start a sum that is already due is not sent here
    // but marked in _reportAfterStart. With the delay strategy off, this is also how revenue left
    // from an earlier run gets out.
    SetAdRevDelayMinutes(DefaultDelayMinutes, DelayMinutesSource::Default);
    attribution->InitSdk(config);
    {
        std::unique_lock lock(_mutex);
        _started = true;
        // InitSdk has returned by now, so the postponed report can go out. The flag is cleared
        // first so that it is sent once.
        if (_reportAfterStart)
        {
            _reportAfterStart = false;
            ReportAccumulated(lock);
        }
    }

    attribution->GetSdkVersion(
        [this](const std::string& version)
        {
            // An empty answer keeps the built-in version text.
            if (version.empty())
                return;
            std::lock_guard lock(_mutex);
            _sdkVersion = version;
        });
    attribution->GetGoogleAdId(
        [this, onGetGoogleAdIdCallback](const std::string& id)
        {
            if (id.empty())
                return;
            {
                std::lock_guard lock(_mutex);
                _googleAdId = id;
            }
            // Called after the inner scope has released the lock, so the callback may use
            // GoogleAdId or other methods of this class without deadlocking.
            if (onGetGoogleAdIdCallback)
                onGetGoogleAdIdCallback(id);
        });
    Info("--- Start AdjustService:{0}    SDK:{1}    deferred_report_ad_revenue:{2}", WrapperVersion,
         SdkVersion(), delayStrategyEnabled);

    // IsReady turns true when the id request made after this delay is answered, not when Start
    // returns. An empty id also counts as an answer and is passed to onInitComplete.
    AnalyticsEnvironment::StartDelayed(ReadyReportDelaySeconds, false,
                                       [this, attribution, onInitComplete]
                                       {
                                           attribution->GetAdid(
                                               [this, onInitComplete](const std::string& adid)
                                               {
                                                   {
                                                       std::lock_guard lock(_mutex);
                                                       _isReady = true;
                                                   }
                                                   if (onInitComplete)
                                                       onInitComplete(adid);
                                               });
                                       });
}

bool AdjustService::InsideWindowLocked(int64_t nowMs, bool log) const
{
    const double ageMinutes = static_cast<double>(AppAgeMs(nowMs)) / 60000.0;
    const bool inside = _deferredReportEnabled && ageMinutes <= _delayMinutes;
    if (log)
        Info("{0} --- AppAge:{1}  delayMins:{2}  ::  firstOpenTime:{3}    now:{4}    dataSource:{5}", Tag,
             ageMinutes, _delayMinutes, AdjustAdRevenueModel::FormatDate(_firstOpenTimeMs),
             AdjustAdRevenueModel::FormatDate(nowMs), ToString(_delaySource));
    return inside;
}

// Time left until first open plus delay, never negative. With a 30 minute delay and an age of 10
// minutes it is (1800000 - 600000) / 1000 = 1200 seconds.
double AdjustService::RemainingSecondsLocked(int64_t nowMs) const
{
    const double dueMs = static_cast<double>(_firstOpenTimeMs) + static_cast<double>(_delayMinutes) * 60000.0;
    return std::max(0.0, (dueMs - static_cast<double>(nowMs)) / 1000.0);
}

// The window is measured from the first open, not from this call: changing 30 to 45 at an age of
// 20 minutes leaves 25 minutes to wait. A delay that has already passed leads straight to the
// report.
void AdjustService::SetAdRevDelayMinutes(float minutes, DelayMinutesSource source)
{
    std::unique_lock lock(_mutex);
    _delayMinutes = minutes;
    _delaySource = source;
    Info("{0} --- Set delayMinutes:{1}, source:{2}", Tag, minutes, ToString(source));
    if (_pendingReport != 0)
    {
        Info("{0} --- Set new delayMinutes:{1}. Stop old Coroutine.", Tag, minutes);
        // The old timer is disowned under the lock and stopped outside it. If its callback has
        // already started, the changed generation turns it into a no-op.
        const uint64_t pending = _pendingReport;
        _pendingReport = 0;
        ++_reportGeneration;
        lock.unlock();
        AnalyticsEnvironment::StopDelayed(pending);
        lock.lock();
    }
    ScheduleOrReportLocked(lock);
}

// Called with the lock held and returns with it held, but releases it while arming a timer, so
// fields may have changed by then. The timer callback comes back through here and checks the
// window again; if it fires early, it waits for the remainder instead of reporting too soon.
void AdjustService::ScheduleOrReportLocked(std::unique_lock<std::mutex>& lock)
{
    const int64_t now = WallClock::NowMilliseconds();
    if (InsideWindowLocked(now, true))
    {
        const double seconds = RemainingSecondsLocked(now);
        Info("{0} <color=cyan>--- Will report <AccumulatedAdRevenue> in [{1}] sec </color>", Tag, seconds);
        // The callback keeps this number and acts if it is still the current one, so of several
        // overlapping schedules the newest wins.
        const uint64_t generation = ++_reportGeneration;
        lock.unlock();
        const uint64_t id = AnalyticsEnvironment::StartDelayed(seconds, true,
                                                               [this, generation]
                                                               {
                                                                   std::unique_lock callbackLock(_mutex);
                                                                   if (generation != _reportGeneration)
                                                                       return;
                                                                   _pendingReport = 0;
                                                                   ScheduleOrReportLocked(callbackLock);
                                                               });
        lock.lock();
        // Another thread may have scheduled or cancelled while the lock was released. Storing this
        // id then would overwrite the newer one.
        if (generation == _reportGeneration)
            _pendingReport = id;
        return;
    }
    if (!_started)
    {
        // Reporting now would reach a service that has not started; the start reports it.
        _reportAfterStart = true;
        return;
    }
    ReportAccumulated(lock);
}

// The unnamed lock parameter shows that the caller holds the mutex, which keeps an impression from
// being added between sending the sum and clearing it. With no data nothing is sent and the report
// date stays unchanged.
void AdjustService::ReportAccumulated(std::unique_lock<std::mutex>&)
{
    if (!_model.HasData())
    {
        Warn("--- Report Accumulated AdRevenue but no data exists, Failed!");
        return;
    }
    Platform::AttributionAdRevenue revenue;
    revenue.source = _adSourceName;
    revenue.revenue = _model.revenue;
    revenue.currency = Currency;
    revenue.impressionCount = _model.impressionCount;
    AnalyticsPlatform::Attribution()->TrackAdRevenue(revenue);
    Info("<color=yellow>--- Report Accumulated AdRevenue -> {0}</color>", _model.ToString());
    // Cleared after the hand-over, and saved at once, so a restart does not report the same sum
    // again. If the process ends before this line, the sum is still stored.
    _model.SetReportDateAndClear(AdjustAdRevenueModel::FormatDate(WallClock::NowMilliseconds()));
}

void AdjustService::TrackAdEvent(const AdjustAdImpressionEvent& record)
{
    TrackAdEvent(record.value, record.adSource, record.adUnitId, record.adPlacement, record.adFormat,
                 record.adPlatform);
}

void AdjustService::TrackAdEvent(double value, const std::string& adSource, const std::string& adUnitId,
                                 const std::string& adPlacement, const std::string& adFormat,
                                 const std::string& adPlatform)
{
    std::lock_guard lock(_mutex);
    // Any platform other than "MAX", an empty one included, counts as the second source. The name
    // is kept because the accumulated report has no impression of its own to take it from; the
    // latest one labels the whole sum.
    _adSourceName = adPlatform == MaxPlatformName ? "applovin_max_sdk" : "ironsource_sdk";
    const int64_t now = WallClock::NowMilliseconds();
    if (InsideWindowLocked(now, true))
    {
        // No timer is armed here. The one set by Start or SetAdRevDelayMinutes reports the sum
        // when the window ends.
        _model.Add(value);
        Info("<color=orange>--- Save AdRevenue to model: {0}, skip report!</color>", value);
        return;
    }
    Platform::AttributionAdRevenue revenue;
    revenue.source = _adSourceName;
    revenue.revenue = value;
    revenue.currency = Currency;
    revenue.network = adSource;
    revenue.unit = adUnitId;
    revenue.placement = adPlacement;
    const std::string delay = SafeFormat("{0}", _delayMinutes);
    const std::string age = std::to_string(AppAgeMs(now));
    revenue.callbackParameters = Pairs({{"delay_minutes", delay},
                                        {"delay_minutes_source", ToString(_delaySource)},
                                        {"app_age_millis", age}});
    revenue.partnerParameters = Pairs({{"ad_unit_id", adUnitId}, {"ad_format", adFormat}});
    Info("<color=#88ff00>--- Report AdRevenue event -> value:{0}\n adSource:{1}\n adUnitId:{2}\n "
         "adPlacement:{3}\n "
         "delay_minutes:{4}\n delay_minutes_source:{5}\n app_age_millis:{6}\n</color>",
         value, adSource, adUnitId, adPlacement, delay, ToString(_delaySource), age);
    AnalyticsPlatform::Attribution()->TrackAdRevenue(revenue);
}

// The order id serves as the transaction id, and callback and partner parameters are the same
// list. The receipt is not sent, and the purchase token travels in its own field, set when there
// is one, rather than among the parameters.
void AdjustService::TrackIapEvent(const std::string& eventToken, const AdjustIapEvent& record)
{
    Platform::AttributionEvent event;
    event.eventToken = eventToken;
    event.revenue = record.value;
    event.currency = record.currency;
    event.productId = record.productId;
    event.transactionId = record.orderId;
    if (!record.purchaseToken.empty())
        event.purchaseToken = record.purchaseToken;
    const Platform::AttributionParameters parameters = Pairs({{"platform", record.platform},
                                                              {"value", SafeFormat("{0}", record.value)},
                                                              {"currency", record.currency},
                                                              {"product_id", record.productId},
                                                              {"order_id", record.orderId},
                                                              {"order_type", record.orderType},
                                                              {"trans_ts", record.transTs}});
    event.callbackParameters = parameters;
    event.partnerParameters = parameters;
    AnalyticsPlatform::Attribution()->TrackEvent(event);
    // The event token is a client setting: the line says only that one was used.
    Info("<color=#88ff00>--- Report IAP event -> token:{0}  value:{1}  productId:{2}  orderId:{3}</color>",
         Engine::SecretText::Mask(eventToken), record.value, record.productId, record.orderId);
}

// Null data, or data that is not an object, sends the token without parameters. Otherwise each
// top-level entry becomes a text pair, and both parameter lists get the same pairs.
void AdjustService::TrackEvent(const std::string& eventToken, const EventData* data)
{
    Platform::AttributionEvent event;
    event.eventToken = eventToken;
    if (data && data->is_object())
    {
        event.callbackParameters.reserve(data->size());
        for (const auto& [key, value] : data->items())
            event.callbackParameters.emplace_back(key, EventDataUtil::ValueText(value));
        event.partnerParameters = event.callbackParameters;
    }
    Info("<color=#88ff00>--- Report Normal Event -> token:{0}</color>", Engine::SecretText::Mask(eventToken));
    AnalyticsPlatform::Attribution()->TrackEvent(event);
}

// Returns the known id, or asks for it and returns whatever has arrived by then, so the result may
// be empty and a later call may succeed. The lock is released before asking because the answer may
// come during the call and needs the same mutex.
std::string AdjustService::GoogleAdId()
{
    {
        std::lock_guard lock(_mutex);
        if (!_googleAdId.empty())
            return _googleAdId;
    }
    AnalyticsPlatform::Attribution()->GetGoogleAdId(
        [this](const std::string& id)
        {
            if (id.empty())
                return;
            std::lock_guard lock(_mutex);
            _googleAdId = id;
        });
    std::lock_guard lock(_mutex);
    return _googleAdId;
}

std::string AdjustService::SdkVersion() const
{
    std::lock_guard lock(_mutex);
    return _sdkVersion;
}

bool AdjustService::IsReady() const
{
    std::lock_guard lock(_mutex);
    return _isReady;
}

// Returns a copy, so changing it, or calling its saving methods, leaves the service's own model as
// it was.
AdjustAdRevenueModel AdjustService::Model() const
{
    std::lock_guard lock(_mutex);
    return _model;
}

bool AdjustService::IsInsideDelayWindow() const
{
    std::lock_guard lock(_mutex);
    return InsideWindowLocked(WallClock::NowMilliseconds(), false);
}

float AdjustService::DelayMinutes() const
{
    std::lock_guard lock(_mutex);
    return _delayMinutes;
}

DelayMinutesSource AdjustService::DelaySource() const
{
    std::lock_guard lock(_mutex);
    return _delaySource;
}
} // namespace Vorn

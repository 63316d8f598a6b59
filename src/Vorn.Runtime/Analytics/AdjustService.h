#pragma once

#include "Vorn.Runtime/Analytics/AdjustAdImpressionEvent.h"
#include "Vorn.Runtime/Analytics/AdjustAdRevenueModel.h"
#include "Vorn.Runtime/Analytics/AdjustIapEvent.h"
#include "Vorn.Runtime/Analytics/DelayMinutesSource.h"
#include "Vorn.Runtime/Analytics/EventData.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace Vorn
{
// Starts the install-attribution service and reports events, purchases and ad revenue to it.
// While the app is younger than the delay (30 minutes unless the remote configuration says
// otherwise) ad revenue is only summed in a persisted model; once the delay has passed the sum is
// reported as one record, and never before the service has started.
class AdjustService
{
public:
    using TextCallback = std::function<void(const std::string&)>;

    static constexpr const char* WrapperVersion = "2.0.0";
    static constexpr const char* Tag = "[Adjust]";
    static constexpr const char* RemoteKey = "adjust_adrev_delay_minutes";
    static constexpr float DefaultDelayMinutes = 30.0f;
    static constexpr double ReadyReportDelaySeconds = 5.1;
    static constexpr const char* Currency = "USD";
    static constexpr const char* MaxPlatformName = "MAX";

    static AdjustService& Instance();

    void Start(const std::string& appToken, const std::string& fbAppId, const std::string& firebaseId,
               const std::string& deviceId, bool delayStrategyEnabled, int iOSAttWaitingTime,
               TextCallback onInitComplete, TextCallback onDeeplinkCallback,
               TextCallback onGetGoogleAdIdCallback, bool showLogs);
    void SetAdRevDelayMinutes(float minutes, DelayMinutesSource source);

    void TrackAdEvent(const AdjustAdImpressionEvent& record);
    void TrackAdEvent(double value, const std::string& adSource, const std::string& adUnitId,
                      const std::string& adPlacement, const std::string& adFormat,
                      const std::string& adPlatform);
    void TrackIapEvent(const std::string& eventToken, const AdjustIapEvent& record);
    void TrackEvent(const std::string& eventToken, const EventData* data);

    std::string GoogleAdId();
    std::string SdkVersion() const;
    bool IsReady() const;
    void CheckNewAttStatus() {}

    AdjustAdRevenueModel Model() const;
    bool IsInsideDelayWindow() const;
    float DelayMinutes() const;
    DelayMinutesSource DelaySource() const;

    // Back to a fresh instance: model reloaded, nothing started or pending (tests, a new session).
    void Reset();

private:
    AdjustService();
    bool InsideWindowLocked(int64_t nowMs, bool log) const;
    double RemainingSecondsLocked(int64_t nowMs) const;
    void ScheduleOrReportLocked(std::unique_lock<std::mutex>& lock);
    void ReportAccumulated(std::unique_lock<std::mutex>& lock);
    int64_t AppAgeMs(int64_t nowMs) const { return nowMs - _firstOpenTimeMs; }

    mutable std::mutex _mutex;
    std::string _googleAdId;
    std::string _sdkVersion = "5.0.5";
    bool _isReady = false;
    bool _started = false;
    // An accumulated report that came due before the service had started.
    bool _reportAfterStart = false;
    std::string _adSourceName;
    int64_t _firstOpenTimeMs = 0;
    AdjustAdRevenueModel _model;
    bool _deferredReportEnabled = false;
    float _delayMinutes = DefaultDelayMinutes;
    DelayMinutesSource _delaySource = DelayMinutesSource::Default;
    uint64_t _pendingReport = 0;
    // Bumped whenever a pending report is cancelled, so that a late callback does nothing.
    uint64_t _reportGeneration = 0;
};
} // namespace Vorn

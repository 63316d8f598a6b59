/*
 * Routes tracked events to as many as four service drivers, chosen by the setting each event
 * carries, and passes user properties to the Vorn and Firebase drivers. A single process-wide
 * state holds the drivers, the flags and the Adjust token table. Init has to build the drivers
 * first; until then events are logged and dropped. Drivers are told to flush when their service
 * becomes ready, and the Vorn driver also waits for a user id. Exceptions on the tracking path are
 * caught here instead of reaching game code, and Reset takes the state back to where it was before
 * Init.
 */
#include "Vorn.Runtime/Analytics/Analytics.h"

#include "Engine/Debug.h"
#include "Engine/SecretText.h"
#include "Vorn.Runtime/Analytics/AdjustEventDriver.h"
#include "Vorn.Runtime/Analytics/AnalyticsEnvironment.h"
#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"
#include "Vorn.Runtime/Analytics/CloudPlatformState.h"
#include "Vorn.Runtime/Analytics/CrashlyticsAgent.h"
#include "Vorn.Runtime/Analytics/FBEventDriver.h"
#include "Vorn.Runtime/Analytics/FirebaseEventDriver.h"
#include "Vorn.Runtime/Analytics/MidWarePropertiesManager.h"
#include "Vorn.Runtime/Analytics/ScreenViewEvent.h"
#include "Vorn.Runtime/Analytics/VornAnalytics.h"
#include "Vorn.Runtime/Analytics/VornEventDriver.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/PlatformUtil.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace Vorn
{
namespace
{
// Owns everything the hub shares between threads. The flags are atomic so they can be read without
// a lock, while initMutex serializes Init and Reset, and tokenMutex guards only the token table.
struct HubState
{
    std::mutex initMutex;
    std::atomic<bool> isInitOnce = false;
    std::atomic<bool> enableDebugAnalytics = false;
    std::unique_ptr<Vorn::AdjustEventDriver> adjustEventDriver;
    std::unique_ptr<Vorn::FBEventDriver> fbEventDriver;
    std::unique_ptr<Vorn::FirebaseEventDriver> firebaseEventDriver;
    std::unique_ptr<Vorn::VornEventDriver> vornEventDriver;
    // Built from references to the Vorn and Firebase drivers. Members are destroyed in reverse
    // order, so declaring it after them makes it go first.
    std::unique_ptr<MidWarePropertiesManager> propertiesManager;
    std::atomic<int64_t> lastReportRateMs = 0;
    std::atomic<bool> isVornAnalyticInitOnce = false;
    // Held as an int so that SetTchFbMode can store its checked argument directly; TchFbMode casts
    // it back to the enum.
    std::atomic<int> tchFbMode = static_cast<int>(TchFbModeEnum::Mode001);
    std::mutex tokenMutex;
    // An empty optional means the table has not been built yet, which differs from a table that
    // was built from an empty event list.
    std::optional<std::map<std::string, std::string>> adjustEventTokenDict;
};

// The function-local static is created on first use and its construction is thread-safe, so calls
// from other static initializers find a valid state.
HubState& State()
{
    static HubState state;
    return state;
}

// Returns null before Init and after Reset. The property setters below test for this, so a value
// set too early is dropped and has to be set again after Init.
MidWarePropertiesManager* Properties()
{
    HubState& state = State();
    return state.isInitOnce ? state.propertiesManager.get() : nullptr;
}

// Failures while routing never reach the caller: crash reporting when the cloud platform is
// ready, the log otherwise.
void ReportCaught(const std::exception& e, bool toErrorLog)
{
    // Without the cloud platform, the flag picks the log: TrackEvent passes true for an error
    // line, SetUserProperty passes false for a plain debug line.
    if (CloudPlatformState::IsReady())
        CrashlyticsAgent::LogException(e);
    else if (toErrorLog)
        Log::E("", "Catch Error: {0}", e.what());
    else
        Engine::Debug::Log(std::string("Catch Error: ") + e.what());
}
} // namespace

const std::set<std::string>& Analytics::PredefinedMidWareProperties()
{
    using P = UserProperty;
    // Built once on the first call, so the returned reference stays valid for the rest of the run.
    static const std::set<std::string> names{
        P::UserId, P::DeviceId, P::FirstOpenTime, P::IsIapUser, P::Network,    P::AdjustId, P::AndroidId,
        P::Idfv,   P::Idfa,     P::AttStatus,     P::NotiPerm,  P::FirebaseId, P::AdId};
    return names;
}

// Creates the drivers and the property manager exactly once; concurrent or repeated calls wait for
// the lock, see the flag and return without replacing anything.
void Analytics::Init()
{
    HubState& state = State();
    std::lock_guard lock(state.initMutex);
    if (state.isInitOnce)
        return;
    const std::size_t capacity = AnalyticsEnvironment::AnalyticsBufferCapacity();
    // The qualified names are needed because Analytics has member functions called
    // AdjustEventDriver, FBEventDriver and so on, which hide the classes here.
    state.adjustEventDriver = std::make_unique<Vorn::AdjustEventDriver>(capacity);
    state.fbEventDriver = std::make_unique<Vorn::FBEventDriver>(capacity);
    state.firebaseEventDriver = std::make_unique<Vorn::FirebaseEventDriver>(capacity);
    state.vornEventDriver = std::make_unique<Vorn::VornEventDriver>(capacity);
    // Has to follow both drivers it refers to, since their pointers are dereferenced for the
    // constructor.
    state.propertiesManager =
        std::make_unique<MidWarePropertiesManager>(*state.vornEventDriver, *state.firebaseEventDriver);
    // Set last on purpose. Other threads test this flag without taking the lock, so once they read
    // true all the pointers above must already be in place.
    state.isInitOnce = true;
}

bool Analytics::IsInitialized()
{
    return State().isInitOnce;
}

bool Analytics::IsFirebaseReady()
{
    return CloudPlatformState::IsFirebaseInitialized();
}

bool Analytics::IsVornAnalyticsReady()
{
    return VornAnalytics::IsReady();
}

bool Analytics::IsDebug()
{
    return PlatformUtil::IsDebug();
}

bool Analytics::EnableDebugAnalytics()
{
    return State().enableDebugAnalytics;
}

void Analytics::SetEnableDebugAnalytics(bool enable)
{
    State().enableDebugAnalytics = enable;
}

// Returns a non-owning pointer, null until Init has run. Reset destroys the driver, so callers
// should fetch it again instead of keeping it.
AbstractEventDriver* Analytics::VornEventDriver()
{
    return IsInitialized() ? State().vornEventDriver.get() : nullptr;
}

AbstractEventDriver* Analytics::FirebaseEventDriver()
{
    return IsInitialized() ? State().firebaseEventDriver.get() : nullptr;
}

AbstractEventDriver* Analytics::AdjustEventDriver()
{
    return IsInitialized() ? State().adjustEventDriver.get() : nullptr;
}

AbstractEventDriver* Analytics::FBEventDriver()
{
    return IsInitialized() ? State().fbEventDriver.get() : nullptr;
}

// Call when Firebase has finished starting. Crash reporting and analytics collection are set up
// before the driver is told to flush, so its events meet a configured service.
void Analytics::OnFirebaseInitCompleted()
{
    Log::I("", "{0} --- Analytics Init After FirebaseReady:{1}", TAG, IsFirebaseReady());
    CrashlyticsAgent::Init();
    auto cloud = AnalyticsPlatform::CloudAnalytics();
    cloud->SetAnalyticsCollectionEnabled(true);
    cloud->SetSessionTimeoutDuration(30 * 60);
    // The driver is null if Firebase finishes before Init; the cloud settings above are still
    // applied in that case, but no flush is triggered.
    if (auto* driver = FirebaseEventDriver())
        driver->TriggerFlush();
}

void Analytics::OnAdjustInitComplete()
{
    Log::I("", "[YOT][VA] --- AdjustEvent is Ready -> _adjustEventDriver.TriggerFlush");
    if (auto* driver = AdjustEventDriver())
        driver->TriggerFlush();
}

void Analytics::OnFBInitComplete()
{
    Log::I("", "[YOT][VA] --- FBEvent is Ready -> _fbEventDriver.TriggerFlush");
    if (auto* driver = FBEventDriver())
        driver->TriggerFlush();
}

// May be called repeatedly, as it does nothing until the conditions hold and nothing again once
// the driver is ready.
void Analytics::ShouldFlushVornEvents()
{
    auto* driver = VornEventDriver();
    // Needs a created driver that is not yet ready, a ready Vorn service and a known user id. A
    // call that comes too early schedules no retry, so it has to be made again once the missing
    // part arrives.
    if (!driver || driver->IsReady() || !IsVornAnalyticsReady() || AnalyticsEnvironment::Uid().empty())
        return;
    Log::I("", "[YOT][VA] --- VornEvents is Ready -> _vornEventDriver.TriggerFlush");
    driver->TriggerFlush();
}

void Analytics::InitVornAnalyticService(const std::string& firebaseId, const std::string& vornSDKVersion)
{
    HubState& state = State();
    // The exchange reads and sets the flag in one step, so of several simultaneous callers only
    // one starts the service. Later calls return here until Reset clears the flag.
    if (state.isVornAnalyticInitOnce.exchange(true))
        return;
    try
    {
        const std::string appId = AnalyticsEnvironment::AppId();
        const std::string deviceInfo = AnalyticsEnvironment::DeviceInfoHeader();
        // Starts the clock for ReportEventSuccessRate, so the first report waits a full interval
        // instead of being due at once.
        state.lastReportRateMs = WallClock::NowMilliseconds();
        Log::I("", "{0} --- InitVornAnalyticService: IsDebug:{1}  firebaseId:{2}", TAG, IsDebug(),
               Engine::SecretText::Mask(firebaseId));
        VornAnalytics::Instance().Init(
            appId, deviceInfo, firebaseId, vornSDKVersion,
            []
            {
                // The flush check is delayed instead of run inside the callback, and it still
                // tests for itself whether the service and user id are there.
                AnalyticsEnvironment::StartDelayed(0.1, false, [] { ShouldFlushVornEvents(); });
                const std::string group = VornAnalytics::Instance().ExperimentGroupId();
                Log::I("", "[YOT][VA] --- Vorn EXP: GroupId: {0}", group);
                // Goes through the property manager, so the group is recorded only if Init has
                // already run.
                SetAnalyticsExperimentGroup(group);
            },
            IsDebug());
    }
    catch (const std::exception& e)
    {
        LogCrashlytics(e);
    }
}

// Checks the event, the initialization and the debug switch in that order, then offers the same
// shared event to each enabled driver. Rejected events are not kept for later.
void Analytics::TrackEvent(TrackingEventPtr trackingEvent)
{
    if (!trackingEvent)
        return;
    HubState& state = State();
    if (!state.isInitOnce)
    {
        Log::E("", "Analytics not initialized");
        return;
    }
    // Debug mode sends nothing unless SetEnableDebugAnalytics(true) was called, which keeps
    // development traffic out of the reports by default.
    if (IsDebug() && !EnableDebugAnalytics())
    {
        Log::E("",
               "[[YOT][VA]][SDK] --- LogEvent [{0}] can not send int Debug mode. Set "
               "<InitConfig.EnableDebugAnalytics> with `true`",
               trackingEvent->EventName());
        return;
    }
    try
    {
        // An event without its own setting gets the full one, so leaving it unset means the widest
        // delivery, not none.
        const EventSetting setting =
            trackingEvent->Setting() ? *trackingEvent->Setting() : EventSetting::GetFullSetting();
        // The data text is built only for a line that will be written.
        if (Log::IsOn(LogLevel::Info))
        {
            const EventData* data = trackingEvent->Data();
            Log::I("", "{0} --- Analytics::TrackEvent: {1} | priority: {2} | data:{3} | eventSetting: {4}",
                   TAG, trackingEvent->EventName(), ToString(trackingEvent->Priority()),
                   data ? EventDataUtil::ToJson(*data) : std::string(), setting.ToString());
        }
        // Drivers are served in this fixed order within one try block, so an exception from one of
        // them ends the routing of this event.
        if (setting.EnableVornAnalytics)
            state.vornEventDriver->AddEvent(trackingEvent);
        if (setting.EnableFirebaseAnalytics)
            state.firebaseEventDriver->AddEvent(trackingEvent);
        if (setting.EnableAdjustAnalytics)
            state.adjustEventDriver->AddEvent(trackingEvent);
        if (setting.EnableFacebookAnalytics)
            state.fbEventDriver->AddEvent(trackingEvent);
    }
    catch (const std::exception& e)
    {
        ReportCaught(e, true);
    }
}

// Hands one property to the Vorn and Firebase drivers; Adjust and Facebook receive none. Failed
// preconditions are thrown inside the try, so they take the same reporting path as real driver
// errors and the caller never sees them.
void Analytics::SetUserProperty(const std::string& key, const std::string& value)
{
    HubState& state = State();
    try
    {
        if (!state.isInitOnce)
            throw std::runtime_error(
                "[[YOT][VA]][SDK] Analytics did not initialized, Call <Analytics.Init()> first!");
        // Same debug gate as in TrackEvent. The value passes through SecretText before it enters
        // the message, because that text may end up in crash reports.
        if (IsDebug() && !EnableDebugAnalytics())
            throw std::runtime_error(
                "[[YOT][VA]][SDK] --- SetProperty " + key + ":" + Engine::SecretText::Value(key, value) +
                " can not send int Debug mode. Set <InitConfig.EnableDebugAnalytics> with `true`");
        state.vornEventDriver->AddProperty(key, value);
        state.firebaseEventDriver->AddProperty(key, value);
        // Setting a property doubles as the trigger for the periodic success report; there is no
        // timer here, so the report depends on properties being set.
        ReportEventSuccessRate();
        Log::I("", "[YOT][VA] --- SetUserProperty -> propertyName:{0}, propertyValue:{1}", key,
               Engine::SecretText::Value(key, value));
    }
    catch (const std::exception& e)
    {
        ReportCaught(e, false);
    }
}

void Analytics::SetCurrentScreen(const std::string& screenName, const std::string& className)
{
    if (!IsInitialized())
        return;
    Log::I(TAG, "SetCurrentScreen -> screenName:" + screenName + ", className:" + className);
    // The service's current screen is updated only when it is ready, and before the event is
    // tracked. The screen event itself is tracked in either case.
    if (IsVornAnalyticsReady())
        VornAnalytics::Instance().SetScreen(screenName);
    TrackEvent(std::make_shared<ScreenViewEvent>(screenName, className));
}

void Analytics::SetFirebaseUserId(const std::string& uid)
{
    // A user id given before Firebase is ready is not remembered, so the caller has to pass it
    // again afterwards.
    if (!IsFirebaseReady())
        return;
    Log::I(TAG, "SetUserIDProperty -> userID:" + Engine::SecretText::Mask(uid));
    AnalyticsPlatform::CloudAnalytics()->SetUserId(uid);
    CrashlyticsAgent::SetUserId(uid);
}

void Analytics::ReportEventSuccessRate()
{
    HubState& state = State();
    const int64_t now = WallClock::NowMilliseconds();
    // The interval is in seconds and the clock in milliseconds. With an interval of 60, a gap of
    // 60000 ms still returns and 60001 ms reports.
    if (static_cast<double>(now - state.lastReportRateMs) <= _reportSuccessInterval * 1000.0)
        return;
    VornAnalytics::Instance().ReportEventSuccessRate();
    state.lastReportRateMs = now;
}

TchFbModeEnum Analytics::TchFbMode()
{
    return static_cast<TchFbModeEnum>(State().tchFbMode.load());
}

void Analytics::SetTchFbMode(int mode)
{
    // Any other number leaves the current mode as it is, so the cast in TchFbMode sees only the
    // initial mode or one of the two accepted values.
    if (mode == TCH_FB_MODE_001 || mode == TCH_FB_MODE_02)
        State().tchFbMode = mode;
}

void Analytics::SetUid(const std::string& uid)
{
    if (auto* properties = Properties())
        properties->ReportUid(uid);
}

// Properties are carried as text, so numbers are converted here; level 12 is reported as "12".
void Analytics::SetBLevel(int level)
{
    if (auto* properties = Properties())
        properties->ReportBLevel(std::to_string(level));
}

void Analytics::SetBPlay(int play)
{
    if (auto* properties = Properties())
        properties->ReportBPlay(std::to_string(play));
}

void Analytics::SetAnalyticsExperimentGroup(const std::string& group)
{
    if (auto* properties = Properties())
        properties->ReportAnalyticsExperimentGroup(group);
}

void Analytics::SetSignUpMethod(const std::string& method)
{
    if (auto* properties = Properties())
        properties->ReportSignUpMethod(method);
}

void Analytics::SetDeviceId(const std::string& id)
{
    if (auto* properties = Properties())
        properties->ReportDeviceId(id);
}

void Analytics::SetFirstOpenTime(const std::string& time)
{
    if (auto* properties = Properties())
        properties->ReportFirstOpenTime(time);
}

void Analytics::SetIsIapUser(bool isIapUser)
{
    if (auto* properties = Properties())
        properties->ReportIsIapUser(isIapUser ? "true" : "false");
}

void Analytics::SetNetworkStatus(const std::string& status)
{
    if (auto* properties = Properties())
        properties->ReportNetworkStatus(status);
}

void Analytics::SetAdjustDeviceId(const std::string& id)
{
    if (auto* properties = Properties())
        properties->ReportAdjustId(id);
}

void Analytics::SetAndroidId(const std::string& id)
{
    if (auto* properties = Properties())
        properties->ReportAndroidId(id);
}

void Analytics::SetAttStatus(const std::string& status)
{
    if (auto* properties = Properties())
        properties->ReportAttStatus(status);
}

void Analytics::SetNotiPerm(const std::string& status)
{
    if (auto* properties = Properties())
        properties->ReportNotiPerm(status);
}

void Analytics::SetGoogleAdId(const std::string& id)
{
    // An empty advertising id is reported as "not_set", so the property shows that the id was
    // looked up but unavailable. SetIDFV and SetIDFA follow the same rule.
    if (auto* properties = Properties())
        properties->ReportGoogleAdId(id.empty() ? "not_set" : id);
}

void Analytics::SetIDFV(const std::string& id)
{
    if (auto* properties = Properties())
        properties->ReportIDFV(id.empty() ? "not_set" : id);
}

void Analytics::SetIDFA(const std::string& id)
{
    if (auto* properties = Properties())
        properties->ReportIDFA(id.empty() ? "not_set" : id);
}

void Analytics::SetUserCreatedTime(const std::string& timestamp)
{
    if (auto* properties = Properties())
        properties->ReportUserCreatedTimestamp(timestamp);
}

// Sends the text as an exception or as a plain log entry depending on the flag. Before Init both
// are dropped, and this overload gives no sign of it.
void Analytics::LogCrashlytics(const std::string& msg, bool isException)
{
    if (!IsInitialized())
        return;
    if (isException)
        CrashlyticsAgent::LogException(msg);
    else
        CrashlyticsAgent::Log(msg);
}

void Analytics::LogCrashlytics(const std::exception& ex)
{
    if (IsInitialized())
        CrashlyticsAgent::LogException(ex);
}

// Looks up the Adjust token for an event name, building the table on the first call. An unknown
// name gives nullopt and a warning.
std::optional<std::string> Analytics::GetAdjustEventToken(const std::string& eventName)
{
    HubState& state = State();
    std::optional<std::string> token;
    {
        std::lock_guard lock(state.tokenMutex);
        // Built only once, so later changes to the configured list are not picked up until Reset
        // clears the table.
        if (!state.adjustEventTokenDict)
        {
            state.adjustEventTokenDict.emplace();
            for (const auto& entry : AnalyticsEnvironment::AdjustEventList())
                (*state.adjustEventTokenDict)[entry.eventName] = entry.androidToken;
        }
        auto found = state.adjustEventTokenDict->find(eventName);
        if (found != state.adjustEventTokenDict->end())
            token = found->second;
    }
    if (!token)
        Log::W("", "[YOT][VA] --- AdjustEventTokenDict token not found for:{0}", eventName);
    return token;
}

std::optional<Platform::AttributionEvent> Analytics::CreateAdjustEvent(const std::string& eventName)
{
    const auto token = GetAdjustEventToken(eventName);
    // A name listed with an empty token counts as not configured: the lookup succeeds without a
    // warning, but no event is created.
    if (!token || token->empty())
        return std::nullopt;
    Log::I("", "[YOT][VA] --- Send Adjust Event: {0}({1})", eventName, Engine::SecretText::Mask(*token));
    Platform::AttributionEvent event;
    event.eventToken = *token;
    return event;
}

// Returns the hub to its state before Init, after which Init may run again. Driver pointers handed
// out earlier are invalid from then on, so tracking has to have stopped on other threads.
void Analytics::Reset()
{
    HubState& state = State();
    std::lock_guard lock(state.initMutex);
    // Cleared before anything is destroyed, so calls that start later see the hub as
    // uninitialized.
    state.isInitOnce = false;
    state.enableDebugAnalytics = false;
    // Goes before the drivers because it was constructed with references to two of them.
    state.propertiesManager.reset();
    state.adjustEventDriver.reset();
    state.fbEventDriver.reset();
    state.firebaseEventDriver.reset();
    state.vornEventDriver.reset();
    state.lastReportRateMs = 0;
    state.isVornAnalyticInitOnce = false;
    state.tchFbMode = static_cast<int>(TchFbModeEnum::Mode001);
    // Taken while initMutex is still held. The other functions here take only one of the two
    // locks, so this order cannot deadlock with them; keep it if another function ever needs both.
    std::lock_guard tokenLock(state.tokenMutex);
    state.adjustEventTokenDict.reset();
}
} // namespace Vorn

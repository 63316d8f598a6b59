#include "Vorn.Runtime/Network/NetworkStatusMonitor.h"

#include "Engine/Core/MainThreadQueue.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Network/ConnectivityWatcherAndroid.h"
#include "Vorn.Runtime/Utils/CoroutineHelper.h"
#include "Vorn.Runtime/Utils/GuardedCall.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <algorithm>
#include <exception>

namespace Vorn::Network
{
namespace
{
bool Contains(const std::vector<std::string>& list, const char* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool SameUtcDay(const DateTime& a, const DateTime& b)
{
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}
} // namespace

NetworkStatusMonitor::NetworkStatusMonitor(StatusCallback onNetworkStatusChanged,
                                           StatusCallback onFirstOfflineToday)
    : _onNetworkStatusChanged(std::move(onNetworkStatusChanged)),
      _onFirstOfflineToday(std::move(onFirstOfflineToday)), _data(NetworkMonitorData::Load())
{
    std::weak_ptr<int> alive = _alive;
    _watcher = std::make_unique<ConnectivityWatcherAndroid>(
        [this, alive](bool success)
        {
            // The watcher reports while it is being built: its answer is taken up a little later.
            _watcherDelay = CoroutineHelper::Instance()->StartDelayed(0.1f,
                                                                      [this, alive, success]
                                                                      {
                                                                          if (alive.lock())
                                                                              OnWatcherReady(success);
                                                                      });
        });
}

NetworkStatusMonitor::~NetworkStatusMonitor()
{
    StopRoutine(_offlineTimer);
    StopRoutine(_midnight);
    StopRoutine(_watcherDelay);
    if (_watcher)
        _watcher->SetNetworkStatusListener({});
}

std::string NetworkStatusMonitor::StatusFromList(const std::vector<std::string>& list)
{
    const bool vpn = Contains(list, "vpn");
    if (Contains(list, "wifi"))
        return vpn ? "wifi-vpn" : "wifi";
    if (Contains(list, "mobile"))
        return vpn ? "mobile-vpn" : "mobile";
    return "none";
}

std::string NetworkStatusMonitor::GetNetworkStatus()
{
    return StatusFromList(_watcher->GetNetConnectivity());
}

void NetworkStatusMonitor::RequestNetworkStatus()
{
    SetCurrentStatus(StatusFromList(_watcher->GetNetConnectivity()));
}

void NetworkStatusMonitor::SetTriggerAt(DateTime time)
{
    _data.triggerAt = time;
    _data.Save();
}

void NetworkStatusMonitor::SetOffLineFromNetworkStatus(std::string status)
{
    _data.offlineFrom = std::move(status);
    _data.Save();
}

void NetworkStatusMonitor::OnWatcherReady(bool success)
{
    if (!success)
    {
        Log::E(std::string(TAG) + " --- init watcher failed");
        return;
    }
    std::weak_ptr<int> alive = _alive;
    _watcher->SetNetworkStatusListener(
        [this, alive](const std::vector<std::string>& list)
        {
            // The plugin's thread: the record and the callbacks belong to the main thread.
            Engine::MainThreadQueue::Post(
                [this, alive, list]
                {
                    if (alive.lock())
                        OnStateList(list);
                });
        });
    RequestNetworkStatus();
    ScheduleMidnight();
}

void NetworkStatusMonitor::OnStateList(const std::vector<std::string>& list)
{
    std::string status = StatusFromList(list);
    SetCurrentStatus(status);
    GuardedCall(_onNetworkStatusChanged, status);
}

void NetworkStatusMonitor::SetCurrentStatus(const std::string& status)
{
    Log::I(std::string(TAG) + " --- Network status changed:" + status);
    if (status == "none")
    {
        Log::I(std::string(TAG) + " --- Check if user offline");
        if (!_offlineTimer.IsRunning())
        {
            std::weak_ptr<int> alive = _alive;
            _offlineTimer = CoroutineHelper::Instance()->StartDelayed(
                Engine::WaitForSecondsRealtime{OfflineCheckIntervalMs / 1000.0f},
                [this, alive]
                {
                    if (alive.lock())
                        OnOfflineConfirmed();
                });
        }
    }
    else
    {
        SetOffLineFromNetworkStatus(status);
        StopRoutine(_offlineTimer);
    }
    _currentStatus = status;
    Log::I(std::string(TAG) + " --- Network status updated :" + status);
}

void NetworkStatusMonitor::OnOfflineConfirmed()
{
    std::string from = _data.offlineFrom;
    Log::I(std::string(TAG) + " --- Try set user offline from network status:" + from);
    DateTime now = DateTime::UtcNow();
    if (!SameUtcDay(_data.triggerAt, now))
    {
        Log::I(std::string(TAG) + " --- Report Offline:" + from);
        Log::I("[Firebase] --- driver logEvent: vorn_offline  from :" + from);
        GuardedCall(_onFirstOfflineToday, from);
        SetTriggerAt(now);
    }
    SetOffLineFromNetworkStatus("none");
}

void NetworkStatusMonitor::ScheduleMidnight()
{
    int64_t now = WallClock::NowSeconds();
    int64_t tomorrow = (now / 86400 + 1) * 86400;
    std::weak_ptr<int> alive = _alive;
    _midnight = CoroutineHelper::Instance()->StartDelayed(
        Engine::WaitForSecondsRealtime{static_cast<float>(tomorrow - now)},
        [this, alive]
        {
            if (alive.lock())
                OnMidnight();
        });
}

void NetworkStatusMonitor::OnMidnight()
{
    Log::I("", "{0} --- Reset offline trigger data at {1}", TAG, DateTime::UtcNow().ToStampText());
    _data.triggerAt = NetworkMonitorData::NotSetTime();
    // An outage that runs past midnight is still one from the status before it, not from "none".
    if (_currentStatus != "none")
        _data.offlineFrom = _currentStatus;
    _data.Save();
    RequestNetworkStatus();
    ScheduleMidnight();
}

void NetworkStatusMonitor::StopRoutine(Engine::RoutineHandle& handle)
{
    if (handle.IsRunning() && CoroutineHelper::InstanceExists())
        CoroutineHelper::Instance()->Stop(handle);
    handle = {};
}
} // namespace Vorn::Network

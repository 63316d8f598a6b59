#pragma once

#include "Engine/Core/Routine.h"
#include "Vorn.Runtime/Network/IConnectivityWatcher.h"
#include "Vorn.Runtime/Network/NetworkMonitorData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Network
{
// Keeps the current network status ("wifi", "mobile", "wifi-vpn", "mobile-vpn", "none") from the
// connectivity plugin, and reports the first time each UTC day that the user stays offline for
// 4 s, with the status the user was on before. Main thread; the plugin's lists are brought here.
class NetworkStatusMonitor
{
public:
    using StatusCallback = std::function<void(const std::string&)>;

    static constexpr const char* TAG = "[NET]";
    static constexpr int OfflineCheckIntervalMs = 4000;

    NetworkStatusMonitor(StatusCallback onNetworkStatusChanged, StatusCallback onFirstOfflineToday);
    ~NetworkStatusMonitor();
    NetworkStatusMonitor(const NetworkStatusMonitor&) = delete;
    NetworkStatusMonitor& operator=(const NetworkStatusMonitor&) = delete;

    // "wifi" (with "vpn": "wifi-vpn"), else "mobile" likewise, else "none" ("vpn" alone too).
    static std::string StatusFromList(const std::vector<std::string>& list);

    // Empty until the watcher has answered.
    const std::string& CurrentNetworkStatus() const { return _currentStatus; }
    // Asks the watcher now; changes nothing.
    std::string GetNetworkStatus();
    bool IsUserOffline() const { return _currentStatus == "none"; }
    void RequestNetworkStatus();

    DateTime TriggerAt() const { return _data.triggerAt; }
    void SetTriggerAt(DateTime time);
    std::string OffLineFromNetworkStatus() const { return _data.offlineFrom; }
    void SetOffLineFromNetworkStatus(std::string status);

private:
    void OnWatcherReady(bool success);
    void OnStateList(const std::vector<std::string>& list);
    void SetCurrentStatus(const std::string& status);
    void OnOfflineConfirmed();
    void ScheduleMidnight();
    void OnMidnight();
    void StopRoutine(Engine::RoutineHandle& handle);

    StatusCallback _onNetworkStatusChanged;
    StatusCallback _onFirstOfflineToday;
    std::string _currentStatus;
    NetworkMonitorData _data;
    std::unique_ptr<IConnectivityWatcher> _watcher;
    Engine::RoutineHandle _offlineTimer;
    Engine::RoutineHandle _midnight;
    Engine::RoutineHandle _watcherDelay;
    // Work posted from the plugin thread or delayed runs only while this lives.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
} // namespace Vorn::Network

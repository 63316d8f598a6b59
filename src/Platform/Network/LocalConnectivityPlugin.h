#pragma once

#include "Platform/Analytics/CallbackWorker.h"
#include "Platform/Network/IConnectivityPlugin.h"

#include <mutex>

namespace Platform
{
// Desktop connectivity: "wifi", or nothing while offline (the "offline" platform setting, or
// SetOffline). Changes reach the listener from the plugin's own thread once monitoring runs.
class LocalConnectivityPlugin : public IConnectivityPlugin
{
public:
    LocalConnectivityPlugin();

    bool Initialize() override;
    void RegisterListener(Listener listener) override;
    void StartupMonitor() override;
    std::vector<std::string> CheckNetConnectivity() override;

    void SetOffline(bool offline);

protected:
    // Replaces the list and tells the listener (when monitoring) from the plugin thread.
    void Publish(std::vector<std::string> state);
    bool _initializeResult = true;

private:
    std::mutex _mutex;
    std::vector<std::string> _state;
    Listener _listener;
    bool _monitoring = false;
    // Last: its thread ends, running what is queued, before the state above goes.
    CallbackWorker _worker;
};

// Test double: any list, and an initialisation that fails.
class ScriptedConnectivityPlugin : public LocalConnectivityPlugin
{
public:
    void SetState(std::vector<std::string> state) { Publish(std::move(state)); }
    void SetInitializeResult(bool ready) { _initializeResult = ready; }
};
} // namespace Platform

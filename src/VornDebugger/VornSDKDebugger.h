#pragma once

#include "Vorn.Runtime/RemoteConfig/VornConfigValue.h"
#include "VornDebugger/VornDebugConsole.h"
#include "VornDebugger/VornDebugger.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Vorn
{
// The facade's debugger family: the one panel of the app with its five standard tabs (Info,
// Ads, Console, Remote, Vibration), the log console's operations and the developer switches.
// It sits above the facade in the layer order, so Install hands the facade the hooks through
// which VornSDK::ShowDebugger, ShowAdStatus and the start's developer-switch step reach it.
// Main thread only.
class VornSDKDebugger
{
public:
    static constexpr const char* TAB_NAME_REMOTE = "Remote";

    // Fills the facade's debugger hooks (App, at start-up).
    static void Install();

    // The panel; its first use declares the standard tabs and raises OnDebuggerDisplayed(true).
    static VornDebugger& Debugger();
    // The panel without the standard tabs.
    static VornDebugger& GetVornDebugger();
    // False while the services are not ready.
    static bool ShowDebugger();
    static bool ShowAdStatus();
    static std::shared_ptr<OptionLayout> AddOption(const std::string& uri, GetOptionContentDelegate content,
                                                   std::function<void()> clickHandler = nullptr);
    static void DebugSendTch02Event();

    static void ShowDebugConsole();
    static void PrintSystemInfoOnConsole();
    static void ClearLogs();
    template <class... Args>
    static void AddDebugConsoleCommand(const std::string& command, const std::string& description,
                                       std::function<void(Args...)> action)
    {
        Debug::VornDebugConsole::Instance().AddCommand(command, description, std::move(action));
    }
    static void AddVornCommand();

    // The developer switches, read once during the services start.
    static void AndroidApplySystemProps();

    // The Remote tab's values: every default key in order, then the updated values (replacing
    // or added after them).
    static std::vector<std::pair<std::string, VornConfigValue>> GetAllConfigValues();
    static void
    DebuggerSetRemoteConfigValues(const std::vector<std::pair<std::string, VornConfigValue>>& values);
    static const char* SourceColor(ValueSource source);

    // Tests: a process that never opened the panel.
    static void Reset();

private:
    static void InitBaseOptionLayout(VornDebugger& debugger);
    static void DebugInfoSection(VornDebugger& debugger);
    static void DebugAdsSection(VornDebugger& debugger);
    static void DebugConsoleSection(VornDebugger& debugger);
    static void DebugVibrationSection(VornDebugger& debugger);
    static void OnBeforeTabPageRender(const std::string& tabName);
    static void OnDebuggerClosed();
};
} // namespace Vorn

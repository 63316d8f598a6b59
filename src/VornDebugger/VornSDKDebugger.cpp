#include "VornDebugger/VornSDKDebugger.h"

#include "Engine/Core/Application.h"
#include "Engine/Debug.h"
#include "Engine/SecretText.h"
#include "Engine/Version.h"
#include "Vorn.Ads/AdService.h"
#include "Vorn.Runtime/Settings/VornSettings.h"
#include "VornDebugger/AndroidSystemPropHelper.h"
#include "VornDebugger/DeveloperBuild.h"
#include "VornSDK/AdUnitIds.h"
#include "VornSDK/VornSDK.h"
#include "VornSDK/VornSDKCallbacks.h"

#include <fmt/format.h>
#include <map>

namespace Vorn
{
namespace
{
bool gDeclared = false;
bool gCommandsAdded = false;
int gBeforeRenderId = 0;
int gClosedId = 0;

std::string OrNull(const std::string& value)
{
    return value.empty() ? "NULL" : value;
}

// An id or token the row shows masked; its copy gives the whole value only in a developer build.
void AddSecretRow(VornDebugger& debugger, const std::string& uri, std::function<std::string()> read)
{
    auto row = debugger.AddOption(uri, [read] { return OrNull(Engine::SecretText::Mask(read())); });
    row->AddButton("Copy",
                   [read]
                   {
                       const std::string value = read();
                       VornDebugger::SetSystemCopyBuffer(
                           OrNull(DeveloperBuild::Enabled() ? value : Engine::SecretText::Mask(value)));
                   });
}

void AddIdRow(VornDebugger& debugger, const std::string& uri, std::function<std::string()> read)
{
    auto row = debugger.AddOption(uri, [read] { return OrNull(read()); });
    OptionLayoutExtension::AddCopyButton(*row);
}

std::string Mark(bool yes)
{
    return yes ? "<color=#88FF00>是</color>" : "<color=red>否</color>";
}
} // namespace

void VornSDKDebugger::Install()
{
    VornSDK::SetDebuggerHooks({&VornSDKDebugger::ShowDebugger, &VornSDKDebugger::ShowAdStatus,
                               &VornSDKDebugger::AndroidApplySystemProps});
}

VornDebugger& VornSDKDebugger::Debugger()
{
    VornDebugger& debugger = VornDebugger::Instance();
    if (!gDeclared)
    {
        gDeclared = true;
        InitBaseOptionLayout(debugger);
    }
    return debugger;
}

VornDebugger& VornSDKDebugger::GetVornDebugger()
{
    return VornDebugger::Instance();
}

bool VornSDKDebugger::ShowDebugger()
{
    if (!VornSDK::IsServiceReady())
        return false;
    Debugger().ShowPage({});
    return true;
}

bool VornSDKDebugger::ShowAdStatus()
{
    if (!VornSDK::IsServiceReady())
        return false;
    Debugger().ShowAdStatus();
    return true;
}

std::shared_ptr<OptionLayout> VornSDKDebugger::AddOption(const std::string& uri,
                                                         GetOptionContentDelegate content,
                                                         std::function<void()> clickHandler)
{
    return Debugger().AddOption(uri, std::move(content), std::move(clickHandler));
}

void VornSDKDebugger::DebugSendTch02Event()
{
    Ads::AdService::Instance().SetTch02Revenue(0.2);
}

void VornSDKDebugger::InitBaseOptionLayout(VornDebugger& debugger)
{
    DebugInfoSection(debugger);
    DebugAdsSection(debugger);
    DebugConsoleSection(debugger);
    AddVornCommand();
    DebuggerSetRemoteConfigValues(GetAllConfigValues());
    DebugVibrationSection(debugger);
    VornDebugger::BeforeTabPageRender().Remove(gBeforeRenderId);
    gBeforeRenderId = VornDebugger::BeforeTabPageRender().Add(&VornSDKDebugger::OnBeforeTabPageRender);
    VornDebugger::OnClosed().Remove(gClosedId);
    gClosedId = VornDebugger::OnClosed().Add(&VornSDKDebugger::OnDebuggerClosed);
    VornSDK::Callbacks::SDK::OnDebuggerDisplayed.Raise(true);
}

void VornSDKDebugger::DebugInfoSection(VornDebugger& debugger)
{
    debugger.AddOption("Info/Vorn SDK", VornSDK::kVersion);
    debugger.AddOption("Info/Engine Version", Engine::kEngineVersion);
    debugger.AddOption("Info/Name", [] { return VornSettings::Instance().ProductName; });
    debugger.AddOption("Info/Bundle Id", [] { return VornSettings::Instance().GameIdentifier; });
    debugger.AddOption("Info/Version",
                       []
                       {
                           // Without the packaged build record the code is not known.
                           const ::Vorn::VornAppVersion& version = VornSDK::VornAppVersion();
                           if (version.raw.empty())
                               return version.version + " (unknown)";
                           return version.version + " (" + version.code + ")";
                       });
    AddIdRow(debugger, "Info/Uid", &VornSDK::UID);
    AddSecretRow(debugger, "Info/Device ID", &VornSDK::DeviceId);
    AddSecretRow(debugger, "Info/Push Token", &VornSDK::PushToken);
    AddSecretRow(debugger, "Info/Auth Token", &VornSDK::AuthToken);
    AddIdRow(debugger, "Info/Firebase Id", &VornSDK::FirebaseId);
    AddIdRow(debugger, "Info/Adjust Id", &VornSDK::AdjustId);
    AddIdRow(debugger, "Info/IDFA", &VornSDK::IDFA);
    AddIdRow(debugger, "Info/GSADID", &VornSDK::GSADID);
    debugger.AddOption("Info/Debug Mode",
                       [] { return std::string(VornSDK::DebugModeEnabled() ? "true" : "false"); });
    debugger.AddOption("Info/Screen size",
                       []
                       {
                           const Engine::Vector2 size = Engine::Application::ScreenSize();
                           return fmt::format("{0} x {1}", static_cast<int>(size.x),
                                              static_cast<int>(size.y));
                       });
    debugger.AddOption("Info/Boost Duration",
                       [] { return fmt::format("{0:.2f}(s)", VornSDK::BoostDuration()); });
}

void VornSDKDebugger::DebugAdsSection(VornDebugger& debugger)
{
    debugger.AddOption("Ads/Show Ads Mediation Debugger", GetOptionContentDelegate(),
                       [] { Ads::AdService::Instance().ShowMaxMediationDebugger(); });
    debugger.AddOption("Ads/Show Ads Creative Debugger", GetOptionContentDelegate(),
                       [] { Ads::AdService::Instance().ShowMaxCreativeDebugger(); });
    debugger.AddOption("Ads/Banner Id", [] { return AdUnitIdsInUse().banner; });
    debugger.AddOption("Ads/Interstitial Id", [] { return AdUnitIdsInUse().interstitial; });
    debugger.AddOption("Ads/Rewarded Id", [] { return AdUnitIdsInUse().rewarded; });
}

void VornSDKDebugger::DebugConsoleSection(VornDebugger& debugger)
{
    auto filter = [](const char* text)
    { return [text] { Debug::VornDebugConsole::Instance().SetSearchKeyword(text); }; };
    if (!Engine::Debug::IsEnabled())
        debugger.AddOption("Console/Log", GetOptionContentDelegate())
            ->AddButton("显示日志", [] { Engine::Debug::SetEnabled(true); });
    debugger.AddOption("Console/Console", GetOptionContentDelegate())
        ->AddButton("显示控制台",
                    []
                    {
                        ShowDebugConsole();
                        VornDebugger::Instance().Close();
                    });
    debugger.AddOption("Console/Show System Info", GetOptionContentDelegate())
        ->AddButton("打印系统信息", &VornSDKDebugger::PrintSystemInfoOnConsole);
    debugger.AddOption("Console/Clear Logs", GetOptionContentDelegate())
        ->AddButton("清除所有", &VornSDKDebugger::ClearLogs);
    debugger.AddOption("Console/Event: Adjust", GetOptionContentDelegate())
        ->AddButton("只显示 [Adjust] 事件", filter("[Adjust]"));
    debugger.AddOption("Console/Event: Firebase", GetOptionContentDelegate())
        ->AddButton("只显示 [Firebase] 事件", filter("[Firebase]"));
    debugger.AddOption("Console/Event: Facebook", GetOptionContentDelegate())
        ->AddButton("只显示 [Facebook] 事件", filter("[FB]"));
    debugger.AddOption("Console/Event: Vorn", GetOptionContentDelegate())
        ->AddButton("只显示 [自打点] 事件", filter("[Vorn]"));
    debugger.AddOption("Console/Event: Test Tch02", GetOptionContentDelegate())
        ->AddButton("测试 [Tch02] 打点", &VornSDKDebugger::DebugSendTch02Event);
}

std::vector<std::pair<std::string, VornConfigValue>> VornSDKDebugger::GetAllConfigValues()
{
    std::vector<std::pair<std::string, VornConfigValue>> values;
    for (const auto& [key, value] : VornSDK::InitConfig().DefaultRemoteData)
        values.emplace_back(key, VornSDK::GetConfigValue(key));
    for (auto& [key, value] : VornSDK::GetUpdatedConfigValues())
    {
        auto found =
            std::find_if(values.begin(), values.end(), [&](const auto& entry) { return entry.first == key; });
        if (found != values.end())
            found->second = value;
        else
            values.emplace_back(key, value);
    }
    return values;
}

const char* VornSDKDebugger::SourceColor(ValueSource source)
{
    switch (source)
    {
    case ValueSource::Default:
        return "#666666";
    case ValueSource::Local:
        return "yellow";
    case ValueSource::Remote:
        return "#88FF00";
    default:
        return "white";
    }
}

void VornSDKDebugger::DebuggerSetRemoteConfigValues(
    const std::vector<std::pair<std::string, VornConfigValue>>& values)
{
    VornDebugger& debugger = VornDebugger::Instance();
    debugger.DeleteTable(TAB_NAME_REMOTE);
    debugger.AddOption("Remote/Fetch", GetOptionContentDelegate())
        ->AddButton("Fetch All", [] { VornSDK::FetchAllRemote(true); });
    for (const auto& [key, value] : values)
    {
        const std::string uri = fmt::format("Remote/{}\n<size=10><color={}>{}</color></size>", key,
                                            SourceColor(value.Source), ToString(value.Source));
        // The services config carries client keys and tokens: shown masked.
        std::string text =
            key == VornSDK::kServicesConfigKey ? Engine::SecretText::Redact(value.Value) : value.Value;
        debugger.AddOption(uri, text);
    }
}

void VornSDKDebugger::DebugVibrationSection(VornDebugger& debugger)
{
    const bool vibrator = VornSDK::HasVibrationCapability();
    const bool custom = VornSDK::SupportsCustomVibration();
    debugger.AddOption("Vibration/支持 [震动]", [] { return Mark(VornSDK::HasVibrationCapability()); });
    debugger.AddOption("Vibration/支持 [振幅调整]", [] { return Mark(VornSDK::SupportsAmplitudeControl()); });
    debugger.AddOption("Vibration/支持 [震动特效]", [] { return Mark(VornSDK::SupportsVibrationEffect()); });
    debugger.AddOption("Vibration/支持 [自定义震动]", Mark(custom));
    if (vibrator)
    {
        const std::pair<const char*, VibrateType> types[] = {{"Light", VibrateType::Light},
                                                             {"Medium", VibrateType::Medium},
                                                             {"Heavy", VibrateType::Heavy},
                                                             {"Double", VibrateType::Double},
                                                             {"Selection", VibrateType::Selection}};
        for (const auto& [name, type] : types)
            debugger.AddOption(std::string("Vibration/") + name, GetOptionContentDelegate())
                ->AddButton(name, [type] { VornSDK::Vibrate(type); });
    }
    else
    {
        debugger.AddOption("Vibration/测试 [震动能力]", "<color=yellow>设备不支持震动，无测试项目</color>");
    }
    if (!custom)
        debugger.AddOption("Vibration/测试 [自定义参数]",
                           "<color=yellow>设备不支持自定义参数，无测试项目</color>");
}

void VornSDKDebugger::OnBeforeTabPageRender(const std::string& tabName)
{
    if (tabName == TAB_NAME_REMOTE)
        DebuggerSetRemoteConfigValues(GetAllConfigValues());
}

void VornSDKDebugger::OnDebuggerClosed()
{
    VornDebugger::OnClosed().Remove(gClosedId);
    gClosedId = 0;
    VornSDK::Callbacks::SDK::OnDebuggerDisplayed.Raise(false);
}

void VornSDKDebugger::ShowDebugConsole()
{
    // Opened by its switch alone, the console still knows the SDK's commands.
    AddVornCommand();
    if (!Engine::Debug::IsEnabled())
        Engine::Debug::SetEnabled(true);
    Debug::VornDebugConsole::Instance().ShowConsole();
}

void VornSDKDebugger::PrintSystemInfoOnConsole()
{
    Debug::VornDebugConsole::Instance().SetSearchKeyword("");
    Debug::VornDebugConsole::Instance().PrintSystemInfo();
}

void VornSDKDebugger::ClearLogs()
{
    Debug::VornDebugConsole::Instance().ClearLogs();
}

void VornSDKDebugger::AddVornCommand()
{
    if (gCommandsAdded)
        return;
    gCommandsAdded = true;
    auto& console = Debug::VornDebugConsole::Instance();
    auto filter = [&console](const char* text)
    { return [&console, text] { console.SetSearchKeyword(text); }; };
    console.AddCommand("adjust", "Show Adjust Debug Info", filter("[Adjust]"));
    console.AddCommand("vorn", "Show SDK Debug Info", filter("[Vorn]"));
    console.AddCommand("ads", "Show Ads Debug Info", filter("[Ads]"));
    console.AddCommand("max", "Show MAX Debug Info",
                       [&console]
                       { console.SetSearchKeyword(Ads::AdService::Instance().GetMediationLogTag()); });
    console.AddCommand("fb", "Show Facebook Debug Info", filter("[FB]"));
    console.AddCommand("firebase", "Show Firebase Debug Info", filter("Firebase"));
    console.AddCommand("loadrv", "Force to load RV",
                       []
                       {
                           Engine::Debug::Log("[Vorn] --- Force call load RV");
                           Ads::AdService::Instance().LoadRewarded();
                       });
    console.AddCommand("loadiv", "Force to load IV",
                       []
                       {
                           Engine::Debug::Log("[Vorn] --- Force call load IV");
                           Ads::AdService::Instance().LoadInterstitial();
                       });
}

void VornSDKDebugger::AndroidApplySystemProps()
{
    const std::string& bundleId = VornSDK::AppBundleId();
    if (bundleId.empty())
    {
        Engine::Debug::Log(
            "[SDK][Debug]--- App Bundle Id is empty, please set it before call <ParseCommandLineArgs>. ---");
        return;
    }
    VornSDK::LogI("#5.1 --- Android StartAndroidDebug Cmd lines---");
    Utils::AndroidSystemPropHelper helper(bundleId);
    if (helper.IsDebuggerEnabled())
    {
        Engine::Debug::Log("[SDK][Debug]--- Show AdStatus");
        Debugger().ShowAdStatus();
    }
    if (helper.IsConsoleEnabled())
    {
        Engine::Debug::Log("[SDK][Debug]--- Show Console");
        ShowDebugConsole();
    }
}

void VornSDKDebugger::Reset()
{
    gDeclared = false;
    gCommandsAdded = false;
    gBeforeRenderId = 0;
    gClosedId = 0;
    VornDebugger::Reset();
    Debug::VornDebugConsole::Reset();
}
} // namespace Vorn

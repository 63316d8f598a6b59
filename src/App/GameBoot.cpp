#include "App/GameBoot.h"

#include "App/DesktopDeviceLanguageSource.h"
#include "App/GameLaunch.h"
#include "Cheat/CheatController.h"
#include "Cheat/Overlays/FPSShow.h"
#include "Cheat/Overlays/UIRaycastShow.h"
#include "Cheat/View/CheatViewComponents.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Debug.h"
#include "Engine/EngineBootstrap.h"
#include "Engine/Storage/PersistentData.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Features/Rate/RateMailUtil.h"
#include "Features/Rate/RateView.h"
#include "Features/Rate/RateViewComponents.h"
#include "GameData/Cloud/FirebaseUtil.h"
#include "GameData/Config/GameConfig.h"
#include "GameData/Config/GameConfiguration.h"
#include "GameData/Download/AssetDownloader.h"
#include "GameData/IAP/GamePurchases.h"
#include "GameData/ILUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerDataVersionHandler.h"
#include "GameData/Player/SettingData.h"
#include "GameData/StorageConfig/ContentStartup.h"
#include "GameServices/AppAnalytics.h"
#include "GameServices/GameServiceHooks.h"
#include "GameServices/VornSDKService.h"
#include "Platform/Ads/AdsPlatform.h"
#include "Platform/Billing/BillingPlatform.h"
#include "Platform/Billing/LocalTestStore.h"
#include "Platform/Cloud/CloudServices.h"
#include "Platform/CloudStore/CloudAuthSession.h"
#include "Platform/CloudStore/CloudPlatform.h"
#include "Platform/CloudStore/HttpCloudDocumentStore.h"
#include "Views/Common/CommonViewComponents.h"
#include "Views/Level/LevelComponents.h"
#include "Views/Level/LevelController.h"
#include "Views/Level/LevelDialogComponents.h"
#include "Views/LevelRush/EventViewComponents.h"
#include "Views/Main/HomeComponents.h"
#include "Views/Reward/RewardThemes.h"
#include "Views/Setting/SettingView.h"
#include "Views/Splash/SplashView.h"
#include "Views/Store/StoreComponents.h"
#include "Views/Theme/ThemeManager.h"
#include "Views/Theme/ThemeViewComponents.h"
#include "Vorn.Ads.Max/MaxAdManager.h"
#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"
#include "Vorn.Runtime/Backend/ServerConst.h"
#include "Vorn.Runtime/Identity/DevicePlatform.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigPlatform.h"
#include "VornDebugger/VornSDKDebugger.h"
#include "VornFramework/Components/DontDestroy.h"
#include "VornFramework/UI/ILText.h"
#include "VornFramework/UI/UIWidgetSources.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/UIModule/ViewComponents.h"
#include "VornSDK/VornSDK.h"

#include <functional>
#include <optional>
#include <utility>

namespace App
{
namespace
{
constexpr const char* kSplashScene = "Scenes/Splash.json";
constexpr const char* kGameScene = "Scenes/Game.json";

bool StartEngine(const Engine::LaunchOptions& options)
{
    if (!options.dataDir.empty())
        Engine::PersistentData::SetOverride(options.dataDir);
    Engine::EngineConfig config;
    config.headless = options.headless;
    config.offscreenPictures = !options.screenshot.empty();
    // The splash's icons.
    config.prefetchAtlases = {"ui_icons"};
    if (!Engine::EngineBootstrap::Start(config))
        return false;
    Engine::Application::SetTargetFrameRate(GameBoot::kFrameRate);
    return true;
}

// The engine's own types (core, UI, widgets, and the tween and layout passes) come with its
// start; these are the game's, each layer's once.
void RegisterComponents()
{
    VornFramework::RegisterFoundationComponents();
    VornFramework::RegisterViewComponents();
    VornFramework::RegisterILComponents();
    GameModules::RegisterGameConfigurationComponent();
    RegisterSplashComponents();
    RegisterLevelDialogComponents();
    RegisterCommonViewComponents();
    RegisterHomeComponents();
    RegisterThemeComponents();
    RegisterEventViewComponents();
    RegisterRateComponents();
    RegisterStoreComponents();
    TileGamePlay::RegisterLevelComponents();
    VornFramework::RegisterCheatComponents();
}

// A headless run never opens a sound device: the null backend keeps sources working silently.
void StartAudio(bool headless)
{
    bool mixer = !headless && Engine::EngineBootstrap::AudioAvailable();
    Engine::AudioSystem::Instance().Initialise(mixer ? Engine::EAudioBackend::Mixer
                                                     : Engine::EAudioBackend::Null);
}

// Content downloads and cloud documents go to the content host when one is given; set before
// anything downloads or the config registry builds its CDN rules.
void UseContentHost(const Engine::LaunchOptions& options)
{
    if (options.contentHost.empty())
        return;
    auto root = VornFramework::ContentStartup::UseContentHost(options.contentHost);
    if (!root)
        return;
    // The server lets each player reach only their own document, by the token of their sign-in.
    auto store = std::make_shared<Platform::HttpCloudDocumentStore>(*root);
    store->SetTokenReader(&Platform::CloudAuthSession::IdToken);
    Platform::CloudPlatform::SetDocumentStore(std::move(store));
}

// The local test store keeps its purchases where the command line says.
void UseStoreFile(const Engine::LaunchOptions& options)
{
    if (!options.storeFile.empty())
        Platform::BillingPlatform::SetStore(std::make_shared<Platform::LocalTestStore>(
            Platform::LocalTestStore::DefaultOptions(options.storeFile)));
}

// What the lower layers read of the game above them.
void InstallHooks()
{
    using VornFramework::GameGlobalData;
    VornFramework::GameServiceHooks::Install({
        [] { return VornFramework::FirebaseUtil::InitSetDefaultParams(); },
        [] { VornFramework::FirebaseUtil::InvokeFetchRemoteSuccess(); },
        [](const std::optional<Platform::CloudUser>& user)
        { GameGlobalData::Instance().CheckAndSyncAllPlayerData(user); },
        []
        {
            const VornFramework::PlayerData* player = GameGlobalData::PlayerData();
            return player ? player->BLevel() : 0;
        },
    });
    TileGamePlay::LevelController::InstallHooks();
    TileGamePlay::LevelController::SetLevelStartListener([]
                                                         { CheatController::Instance().ShowLevelWindow(); });
    VornFramework::GamePurchases::Install();
    InstallCommonViewHooks();
    RateView::InstallHooks();
    RewardThemes::InstallThemeManager();
    SettingView::SetDeveloperToolsStarter(
        []
        {
            CheatController::Instance().Initialize();
            CheatController::Instance().InitLogReporter();
            FPSShow::SetFPSShow(true);
            UIRaycastShow::SetUIRaycastShow(true);
        });
    SettingView::SetContactMailSender([] { RateMailUtil::SendContactMail(); });
    SplashView::SetThemeLoader(
        [](std::function<void()> loaded)
        {
            ThemeManager::Instance().AddThemeLoadComplete(std::move(loaded));
            ThemeManager::Instance().LoadCurrentThemeAsset();
        });
    // Ad audio follows the music switch; the banner panels keep the mediation's banner height free.
    VornFramework::SettingData::SetAdAudioMuter([](bool muted)
                                                { Platform::AdsPlatform::Mediation()->SetMuted(muted); });
    Vorn::Ads::Max::MaxAdManager::SetMusicOnReader([]
                                                   { return GameGlobalData::SettingData().EnableMusic(); });
    VornFramework::UIWidgetSources::BannerHeightPixels = []
    { return Platform::AdsPlatform::AdaptiveBannerHeightPixels(); };
    VornFramework::ILUtil::SetDeviceLanguageSource(std::make_shared<DesktopDeviceLanguageSource>());
    // The facade opens its developer panel and applies the developer switches through these.
    Vorn::VornSDKDebugger::Install();
    // Every screen shown is the analytics' current screen.
    VornFramework::UIModule::GameViewMgr::SetScreenShownListener(
        &VornFramework::AppAnalytics::SetCurrentScreen);
}

void LoadFirstScene()
{
    Engine::SceneManager::SetBuildScenes({kSplashScene, kGameScene});
    Engine::SceneManager::LoadScene(0);
}
} // namespace

bool GameBoot::Start(const Engine::LaunchOptions& options)
{
    if (!StartEngine(options))
        return false;
    RegisterComponents();
    StartAudio(options.headless);
    UseContentHost(options);
    UseStoreFile(options);
    InstallHooks();
    LoadFirstScene();
    return VornFramework::GameLaunch::StartUp();
}

void GameBoot::Shutdown()
{
    // Objects release their clips and voices while the audio backend still stands, and the
    // backend closes before the engine shuts SDL down. The last change of the player record is
    // on disk before anything goes.
    VornFramework::PlayerDataVersionHandler::WaitForSaves();
    // A later run opens the store of its own data folder, not this one's.
    Engine::PreferenceStore::CloseDefault();
    // The document store's threads hand answers to the main-thread queue: they end while it stands.
    Platform::CloudPlatform::Reset();
    // The simulated ad network's worker and its objects belong to this run.
    Platform::AdsPlatform::Reset();
    // A later run writes its reports into its own data folder, and reads its device identity,
    // remote values and cloud sign-in from its own folder and content host.
    Vorn::AnalyticsPlatform::Reset();
    Vorn::DevicePlatform::Reset();
    Vorn::RemoteConfigPlatform::Reset();
    Platform::CloudServices::Reset();
    // A new run in the same process (the tests) starts the SDK and the launch afresh.
    VornFramework::VornSDKService::Instance().Reset();
    Vorn::VornSDK::Reset();
    Platform::BillingPlatform::Reset();
    Vorn::ServerConst::Reset();
    Vorn::ZEBConfig::ClearMemory();
    VornFramework::GameLaunchProgress::Reset();
    ThemeManager::Instance().Reset();
    // Config stores and queued downloads are bound to this run's data folder and content host.
    VornFramework::GameConfig::Instance().Clear();
    VornFramework::AssetDownloader::Reset();
    CheatController::Instance().Reset();
    Engine::Debug::SetEnabled(true);
    Engine::Application::Reset();
    Engine::AudioSystem::Instance().Shutdown();
    Engine::EngineBootstrap::Shutdown();
}
} // namespace App

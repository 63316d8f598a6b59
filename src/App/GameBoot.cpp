#include "App/GameBoot.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Debug.h"
#include "Engine/EngineBootstrap.h"
#include "Engine/Storage/PersistentData.h"
#include "GameData/Config/GameConfig.h"
#include "GameData/Config/GameConfiguration.h"
#include "GameData/ILUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerDataVersionHandler.h"
#include "GameData/StorageConfig/ContentStartup.h"
#include "Platform/CloudStore/CloudPlatform.h"
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Analytics/CrashlyticsAgent.h"
#include "Vorn.Runtime/Analytics/FBService.h"
#include "Vorn.Runtime/Identity/DeviceUtil.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "VornFramework/Components/DontDestroy.h"
#include "VornFramework/UI/ILText.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/UIModule/ViewComponents.h"
#include "VornSDK/VornSDK.h"

namespace App
{
namespace
{
constexpr const char* kFirstScene = "Scenes/Splash.json";
constexpr const char* kViewRootKey = "ViewRoot.prefab";

bool StartEngine(const Engine::LaunchOptions& options)
{
    if (!options.dataDir.empty())
        Engine::PersistentData::SetOverride(options.dataDir);
    Engine::EngineConfig config;
    config.headless = options.headless;
    config.offscreenPictures = !options.screenshot.empty();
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
}

// A headless run never opens a sound device: the null backend keeps sources working silently.
void StartAudio(bool headless)
{
    bool mixer = !headless && Engine::EngineBootstrap::AudioAvailable();
    Engine::AudioSystem::Instance().Initialise(mixer ? Engine::EAudioBackend::Mixer
                                                     : Engine::EAudioBackend::Null);
}

// The analytics hub starts before anything else of the game reports. Until the SDK's start-up
// chain exists, the desktop services stand in for the cloud platform, the social-network kit and
// the own agent, all of which answer at once; attribution starts with that chain.
void StartServices()
{
    Vorn::CrashlyticsAgent::Init();
    Vorn::Analytics::Init();
    Vorn::Analytics::OnFirebaseInitCompleted();
    Vorn::FBService::Instance().StartService(&Vorn::Analytics::OnFBInitComplete);
    Vorn::Analytics::InitVornAnalyticService(Vorn::ZEBConfig::FIREBASE_ID(), Vorn::VornSDK::AppVersion());
}

// The device facts come first: an unknown system language falls back to the device's code.
void InitGameSetting()
{
    Vorn::DeviceUtil::GetDeviceInfo();
    VornFramework::ILUtil::InitGameLanguage();
}

void LoadFirstScene()
{
    Engine::SceneManager::SetBuildScenes({kFirstScene});
    Engine::SceneManager::LoadScene(0);
}

// The view root holds the view manager and one root per view layer.
void InitGameView()
{
    auto viewRoot = Engine::ObjectTemplate::Load(kViewRootKey);
    if (!viewRoot || !viewRoot->IsValid())
    {
        Engine::Debug::LogError(std::string("[Game] --- Load ViewRoot Failed: ") + kViewRootKey);
        return;
    }
    Engine::Instantiate(*viewRoot);
    // The view manager is the singleton found on the root from now on.
    if (VornFramework::UIModule::GameViewMgr::Instance() == nullptr)
    {
        Engine::Debug::LogError(std::string("[Game] --- Load ViewRoot Failed: no view manager on ") +
                                kViewRootKey);
        return;
    }
    Engine::Debug::Log("[Game] --- Load ViewRoot Success");
}

// The player record, login day and settings, then the config registry (which the launch runs
// once the cloud platform is ready; the desktop's is at once).
void InitGameData()
{
    VornFramework::GameGlobalData::Instance().InitGameData([] {});
    VornFramework::GameConfig::Instance().InitGameConfig([] {});
}

// Content downloads and cloud documents go to the content host when one is given; set before
// anything downloads or the config registry builds its CDN rules.
void UseContentHost(const Engine::LaunchOptions& options)
{
    if (!options.contentHost.empty())
        VornFramework::ContentStartup::UseContentHost(options.contentHost);
}

// The remote configuration starts with the game's default values alone, before the configs exist;
// its first fetch completes on a later frame.
void StartRemoteConfiguration()
{
    VornFramework::ContentStartup::StartRemoteConfiguration();
}

// The level file is refreshed when the remote configuration's fetch succeeds.
void StartDownloads()
{
    VornFramework::ContentStartup::StartLevelRefresh();
}
} // namespace

bool GameBoot::Start(const Engine::LaunchOptions& options)
{
    if (!StartEngine(options))
        return false;
    RegisterComponents();
    StartAudio(options.headless);
    StartServices();
    UseContentHost(options);
    StartRemoteConfiguration();
    InitGameSetting();
    LoadFirstScene();
    InitGameView();
    InitGameData();
    StartDownloads();
    return true;
}

void GameBoot::Shutdown()
{
    // Objects release their clips and voices while the audio backend still stands, and the
    // backend closes before the engine shuts SDL down. The last change of the player record is
    // on disk before anything goes.
    VornFramework::PlayerDataVersionHandler::WaitForSaves();
    // The document store's threads hand answers to the main-thread queue: they end while it stands.
    Platform::CloudPlatform::Reset();
    Engine::Application::Reset();
    Engine::AudioSystem::Instance().Shutdown();
    Engine::EngineBootstrap::Shutdown();
}
} // namespace App

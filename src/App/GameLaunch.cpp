/*
 * Takes the game from the loaded splash scene to a running state by starting a set of steps and
 * reporting each finished one to GameLaunchProgress. StartUp calls Launch, which begins the SDK
 * service and then goes straight on to the settings, the game scene, the view root and the player
 * record. LaunchAfterFirebase is the service's callback and starts the remaining steps. Work that
 * ends inside its own call reports directly; work that may end later goes through InitAsyncTask
 * and a done callback. The launch object has no fields of its own and lives through the shared
 * pointers its callbacks capture.
 */
#include "App/GameLaunch.h"

#include "Cheat/CheatController.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Features/DiaHunt/DiaHuntModule.h"
#include "Features/LevelRush/LevelRushModule.h"
#include "GameData/Config/GameConfig.h"
#include "GameData/ILUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameServices/AppAnalytics.h"
#include "GameServices/VornSDKService.h"
#include "Views/Splash/SplashView.h"
#include "Views/Theme/ThemeManager.h"
#include "Vorn.Runtime/Identity/DeviceUtil.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "Vorn.Runtime/Utils/MainThreadDispatcher.h"
#include "VornFramework/Launch/GameQuality.h"
#include "VornFramework/Sound/SoundManager.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <exception>
#include <locale>
#include <utility>

namespace VornFramework
{
namespace
{
void Log(const std::string& text)
{
    Engine::Debug::Log("[Game] --- " + text);
}
} // namespace

bool GameLaunch::StartUp()
{
    SplashView* splash = Engine::FindObjectOfType<SplashView>();
    if (splash == nullptr)
    {
        Engine::Debug::LogException("Object.FindObjectOfType<SplashView> is null");
        return false;
    }
    // The splash has to be counting before Launch, because GameSetting and GameData are already
    // reported during that call.
    splash->InitSplashView();
    // No variable keeps the launch: the callbacks made in Launch hold it through shared_from_this.
    // That needs an object already owned by a shared_ptr; on a plain local object it would throw
    // std::bad_weak_ptr.
    std::make_shared<GameLaunch>()->Launch();
    return true;
}

void GameLaunch::Launch()
{
    Log("Launch :: InitService");
    VornSDKService::Instance().InitService([self = shared_from_this()] { self->LaunchAfterFirebase(); });
    InitGameSetting();
    auto self = shared_from_this();
    InitAsyncTask([self](std::function<void()> done) { self->InitGameScene(std::move(done)); },
                  EGameLaunchProgress::GameScene);
    InitAsyncTask([self](std::function<void()> done) { self->InitGameView(std::move(done)); },
                  EGameLaunchProgress::GameView);
    Log("Launch :: InitGameData");
    bool reported = false;
    // The flag is a local captured by reference, so InitGameData has to make its callback before
    // it returns. The check after the call then sees whether the step was reported, and GameData
    // is reported here only if the callback did not do it.
    GameGlobalData::Instance().InitGameData(
        [&reported]
        {
            reported = true;
            GameLaunchProgress::Report(EGameLaunchProgress::GameData);
            AppAnalytics::ReportAllUserPropertiesWhenGameLaunch();
        });
    // The record has logged its own failure; the player goes on with what it holds, so the
    // step still counts and the splash does not stop short.
    if (!reported)
    {
        Engine::Debug::LogError("[Game] --- Launch :: InitGameData did not finish, the launch goes on");
        GameLaunchProgress::Report(EGameLaunchProgress::GameData);
    }
}

void GameLaunch::InitGameSetting()
{
    // Numbers and dates are written and read the same way whatever the device's language.
    std::locale::global(std::locale::classic());
    CheatController::Instance().InitLogReporter();
    Engine::Application::SetTargetFrameRate(kTargetFrameRate);
    Vorn::MainThreadDispatcher::Instance();
    // The device facts come before the language: an unknown system language falls back to the
    // device's language code.
    InitZEBInfo();
    ILUtil::InitGameLanguage();
    GameQuality::Init();
    GameLaunchProgress::Report(EGameLaunchProgress::GameSetting);
}

void GameLaunch::InitZEBInfo()
{
    Log("InitZEBInfo");
    Vorn::DeviceUtil::GetDeviceInfo();
}

void GameLaunch::InitGameScene(std::function<void()> callBack)
{
    Log("InitGameScene");
    // kGameScene is 1, the second entry of the list GameBoot gives to SetBuildScenes, where 0 is
    // the splash; reordering that list would load the wrong scene. Additive mode leaves the splash
    // scene in place while the launch is still going on.
    Engine::SceneManager::LoadSceneAsync(kGameScene, Engine::ELoadSceneMode::Additive,
                                         [callBack = std::move(callBack)](Engine::Scene*) { callBack(); });
}

void GameLaunch::InitGameView(std::function<void()> callBack)
{
    Log(Vorn::SafeFormat("InitGameView :: TimeScale: {0}", Engine::Time::TimeScale()));
    // The view root is built on a later frame, as an asynchronous instantiation completes.
    Engine::MainThreadQueue::Post(
        [callBack = std::move(callBack)]
        {
            auto viewRoot = Engine::ObjectTemplate::Load(kViewRootKey);
            if (viewRoot && viewRoot->IsValid())
            {
                viewRoot->Instantiate();
                Log("Load ViewRoot Success");
            }
            else
            {
                Engine::Debug::LogError("[Game] --- Load ViewRoot Failed: " +
                                        std::string(viewRoot ? "Invalid" : "Missing"));
            }
            // A failed template load does not end the step by itself. What decides is whether a
            // view manager exists, so a missing prefab logs its own error first and then normally
            // the one below as well.
            UIModule::GameViewMgr* mgr = UIModule::GameViewMgr::Instance();
            if (mgr == nullptr)
            {
                // Without a view manager no view can be shown; the step still counts so the
                // launch reaches its end and its logs say why nothing appears.
                Engine::Debug::LogError("[Game] --- InitGameView: no view manager on " +
                                        std::string(kViewRootKey));
                callBack();
                return;
            }
            // From here the manager ends the step: GameView counts when Initialize calls back, not
            // when the prefab has been built.
            mgr->Initialize(callBack);
        });
}

// Of the ten reports of a normal start, Launch brings four (GameSetting, GameScene, GameView,
// GameData) and this method six: SDK, Firebase, GameConfig, GameSound, GameTheme and GameModule.
void GameLaunch::LaunchAfterFirebase()
{
    InitThirdPartSDK();
    GameLaunchProgress::Report(EGameLaunchProgress::Firebase);
    InitAsyncTask([](std::function<void()> done) { GameConfig::Instance().InitGameConfig(std::move(done)); },
                  EGameLaunchProgress::GameConfig);
    InitAsyncTask([](std::function<void()> done)
                  { SoundManager::Instance()->InitSoundManager(std::move(done)); },
                  EGameLaunchProgress::GameSound);
    InitAsyncTask([](std::function<void()> done)
                  { ThemeManager::Instance().InitGameThmeme(std::move(done)); },
                  EGameLaunchProgress::GameTheme);
    // The three tasks above are only started, not awaited, so a module's start must not count on
    // the configs, the sound or the theme being ready.
    InitGameModule();
}

// The action receives a done callback and its step counts once that is called. An action must
// therefore call it on its failure paths too, as InitGameView does without a manager, or the step
// stays open.
void GameLaunch::InitAsyncTask(const GameLaunchProgress::AsyncAction& asyncAction,
                               EGameLaunchProgress progress, std::function<void()> asyncFinishCallback)
{
    GameLaunchProgress::InitAsyncTask(asyncAction, progress, std::move(asyncFinishCallback));
}

void GameLaunch::InitThirdPartSDK()
{
    Log("InitGameSDK");
    GameLaunchProgress::Report(EGameLaunchProgress::SDK);
}

void GameLaunch::InitGameModule()
{
    Log("InitGameModule");
    // The order matters when one fails: if LevelRushModule throws, neither DiaHuntModule nor the
    // cheat menu is started.
    StartModules({[] { LevelRushModule::Start(); }, [] { DiaHuntModule::Start(); },
                  [] { CheatController::Instance().Initialize(); }});
}

void GameLaunch::StartModules(const std::vector<std::function<void()>>& starts)
{
    try
    {
        for (const auto& start : starts)
            start();
    }
    catch (const std::exception& e)
    {
        Engine::Debug::LogException(std::string("[Game] --- InitGameModule: ") + e.what());
    }
    catch (...)
    {
        Engine::Debug::LogException("[Game] --- InitGameModule: unknown exception");
    }
    GameLaunchProgress::Report(EGameLaunchProgress::GameModule);
}
} // namespace VornFramework

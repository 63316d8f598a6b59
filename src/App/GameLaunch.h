#pragma once

#include "VornFramework/Launch/EGameLaunchProgress.h"
#include "VornFramework/Launch/GameLaunchProgress.h"

#include <functional>
#include <memory>
#include <vector>

namespace VornFramework
{
// The game's start-up driver, run once after the splash scene has loaded. The first half (the
// SDK's start, the settings, the game scene, the view root and the player record) starts at
// once; the second half (configs, sound, themes, feature modules) once the SDK reports the cloud
// platform ready, or once the game service stops waiting for it. Each finished step is reported
// on GameLaunchProgress; a normal start reports ten. Main thread only.
class GameLaunch : public std::enable_shared_from_this<GameLaunch>
{
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr int kGameScene = 1;
    static constexpr const char* kViewRootKey = "ViewRoot.prefab";

    // The start-up entry: finds the splash view, starts its counting, then Launch. Without a
    // splash view nothing starts and the error "Object.FindObjectOfType<SplashView> is null" is
    // logged; false then.
    static bool StartUp();

    void Launch();
    void InitGameSetting();
    void InitGameScene(std::function<void()> callBack);
    void InitGameView(std::function<void()> callBack);
    void LaunchAfterFirebase();

    static void InitAsyncTask(const GameLaunchProgress::AsyncAction& asyncAction,
                              EGameLaunchProgress progress,
                              std::function<void()> asyncFinishCallback = nullptr);
    static void InitThirdPartSDK();
    static void InitGameModule();
    static void InitZEBInfo();
    // The feature modules' starts in order: the first that throws is logged and the rest are
    // skipped; GameModule is reported in every case.
    static void StartModules(const std::vector<std::function<void()>>& starts);
};
} // namespace VornFramework

#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Routine.h"
#include "VornFramework/Launch/EGameLaunchProgress.h"

#include <array>
#include <functional>
#include <memory>

namespace Engine
{
class Image;
}

// The splash scene's screen: a bar that counts the start-up steps and, once full, routes the
// player: a player still on level 1 goes straight into level 1, everyone else sees the home
// screen. Then the splash scene is unloaded. Placed in the splash scene (not a managed view);
// the launch finds it there.
class SplashView : public Engine::Behaviour
{
public:
    static constexpr int kLaunchInitModules = 10;
    static constexpr float kAddSliderValue = 0.01f;

    // Loads the applied board theme and calls loaded once it is in place. Installed by App
    // (the theme manager lives above the screens); without one the theme counts as loaded.
    using ThemeLoader = std::function<void(std::function<void()> loaded)>;
    static void SetThemeLoader(ThemeLoader loader);

    // Called once by the launch, before anything starts: counting begins.
    void InitSplashView();
    void OnLaunchProgressChange(VornFramework::EGameLaunchProgress progress);
    // Unloads the splash scene, this view with it.
    void DestroyView();

    float ShownFill() const;
    float TargetValue() const { return _targetValue; }
    int FinishedModules() const { return _finishInitModules; }
    bool HasRouted() const { return _routed; }
    // The bar; without one the fill is kept here alone.
    void SetProgressFill(Engine::Image* image);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine WaitGameInit();
    void Route();
    void LogMissingSteps() const;
    Engine::Routine ThemeWaitLimit(std::shared_ptr<const bool> started, std::function<void()> goOn);
    void SetShownFill(float fill);

    Engine::Handle<Engine::Image> _imgProgressFill;
    float _targetValue = 0.0f;
    float _addSliderValue = kAddSliderValue;
    int _launchInitModules = kLaunchInitModules;
    int _finishInitModules = 0;
    // Which steps reported, for the log when some never do.
    std::array<bool, kLaunchInitModules> _reported{};
    // The fill when the scene gives no bar image.
    float _shownFill = 0.0f;
    int _progressListener = 0;
    bool _routed = false;
};

// Registers "SplashView" (field "imgProgressFill": the path of the bar's image below the root).
void RegisterSplashComponents();

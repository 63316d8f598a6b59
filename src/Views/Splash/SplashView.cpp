/*
 * Counts launch steps into a progress bar and then sends the player to level 1 or the home screen.
 * InitSplashView empties the bar, subscribes to launch progress and starts WaitGameInit; each
 * report raises the target, and Update moves the bar towards it frame by frame. WaitGameInit
 * watches the bar, not the reports, and calls Route when it is full or the wait runs out. On the
 * level 1 path the theme callback and a timer share one flag, so that the first of them starts the
 * level.
 */
#include "Views/Splash/SplashView.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/TemplateContext.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/UI/Image.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/StorageConfig/MainLevelConfig.h"
#include "GameData/StorageConfig/MainLevelHooks.h"
#include "Views/Main/MainView.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornFramework/Launch/GameLaunchProgress.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace
{
using VornFramework::EGameLaunchProgress;

constexpr int kSplashScene = 0;
// Serves both as the level that skips the home screen and as the level assumed when there is no
// player data.
constexpr int kFirstLevel = 1;
// A level-1 start waits this long for the applied theme before it goes on with the default one.
constexpr float kThemeWaitLimit = 5.0f;
// Start-up steps still missing after this long are logged and the player is routed anyway.
constexpr float kLaunchWaitLimit = 20.0f;

// One loader for the whole program, built on first use, so SetThemeLoader works before any
// SplashView exists.
SplashView::ThemeLoader& Loader()
{
    static SplashView::ThemeLoader loader;
    return loader;
}

// Without a loader the callback runs at once, inside this call. With one, the callback is handed
// over as it is, and Route passes an empty one on the home path, so an installed loader has to
// accept that.
void LoadCurrentTheme(std::function<void()> loaded)
{
    if (Loader())
        Loader()(std::move(loaded));
    else if (loaded)
        loaded();
}
} // namespace

void SplashView::SetThemeLoader(ThemeLoader loader)
{
    Loader() = std::move(loader);
}

void SplashView::InitSplashView()
{
    _launchInitModules = kLaunchInitModules;
    _finishInitModules = 0;
    _targetValue = 0.0f;
    // Counting starts from an empty bar whatever the scene drew, or a full one would end the
    // start-up before it began.
    SetShownFill(0.0f);
    // The listener holds a handle instead of a raw pointer: a report that comes after the view is
    // gone finds nothing and is dropped. The returned id is kept for OnDestroy.
    _progressListener = VornFramework::GameLaunchProgress::AddLaunchProgressListener(
        [self = GetHandle<SplashView>()](EGameLaunchProgress progress)
        {
            if (SplashView* view = self.Get())
                view->OnLaunchProgressChange(progress);
        });
    StartRoutine(WaitGameInit());
}

void SplashView::OnLaunchProgressChange(EGameLaunchProgress progress)
{
    ++_finishInitModules;
    const int step = static_cast<int>(progress);
    // The range check guards the fixed-size array. A step outside it is still counted above but
    // can't be named in the log.
    if (step >= 0 && step < kLaunchInitModules)
        _reported[static_cast<size_t>(step)] = true;
    Engine::Debug::Log(Vorn::SafeFormat("[Game] --- loading progress:{0},  _finished: {1} / {2}",
                                        VornFramework::ToString(progress), _finishInitModules,
                                        _launchInitModules));
    // Both counts are cast before dividing, since integer division would stay at 0 until the last
    // step. Three reports of ten give a target of 0.3.
    _targetValue = static_cast<float>(_finishInitModules) / static_cast<float>(_launchInitModules);
}

void SplashView::SetProgressFill(Engine::Image* image)
{
    _imgProgressFill = Engine::Handle<Engine::Image>(image);
}

// The image is the source of truth when there is one; the private copy answers only when the
// handle is empty.
float SplashView::ShownFill() const
{
    const Engine::Image* bar = _imgProgressFill.Get();
    return bar ? bar->FillAmount() : _shownFill;
}

void SplashView::SetShownFill(float fill)
{
    _shownFill = std::clamp(fill, 0.0f, 1.0f);
    if (Engine::Image* bar = _imgProgressFill.Get())
        bar->SetFillAmount(_shownFill);
}

// The bar follows the target at a fixed step per frame, so it never jumps.
void SplashView::Update()
{
    // With the default step of 0.01, one report of ten (0.1) takes about ten frames to show, and a
    // full bar takes about a hundred. The min stops the last step from passing the target.
    SetShownFill(std::min(ShownFill() + _addSliderValue, _targetValue));
}

// Waits for the drawn bar, so the player sees it fill before the screen changes. The time limit
// covers the animation as well as the launch steps.
Engine::Routine SplashView::WaitGameInit()
{
    float waited = 0.0f;
    while (ShownFill() < 1.0f || ShownFill() < _targetValue)
    {
        if (waited > kLaunchWaitLimit)
        {
            LogMissingSteps();
            break;
        }
        co_await Engine::WaitFrames{1};
        // Unscaled time, so a changed time scale neither stretches nor stops the limit.
        waited += Engine::Time::UnscaledDeltaTime();
    }
    Route();
}

// Joins the names of the steps that never reported with commas. The list is empty if each step did
// report and only the bar was still on its way.
void SplashView::LogMissingSteps() const
{
    std::string missing;
    for (int step = 0; step < kLaunchInitModules; ++step)
        if (!_reported[static_cast<size_t>(step)])
            missing += std::string(missing.empty() ? "" : ", ") +
                       VornFramework::ToString(static_cast<EGameLaunchProgress>(step));
    Engine::Debug::LogError(Vorn::SafeFormat(
        "[Game] [SplashView] --- start-up not complete after {0} s, missing: {1}; routing anyway",
        kLaunchWaitLimit, missing));
}

// The parameters are taken by value because the coroutine goes on after Route has returned;
// references to Route's locals would dangle. The shared flag lets it see a start that happened
// during the wait.
Engine::Routine SplashView::ThemeWaitLimit(std::shared_ptr<const bool> started, std::function<void()> goOn)
{
    co_await Engine::WaitForSeconds{kThemeWaitLimit};
    if (*started)
        co_return;
    Engine::Debug::LogWarning(Vorn::SafeFormat(
        "[Game] [SplashView] --- the theme did not load in {0} s, level 1 starts on the default theme",
        kThemeWaitLimit));
    goOn();
}

void SplashView::Route()
{
    // Routing happens once per view; a second call would start the level or show the home screen
    // again.
    if (_routed)
        return;
    _routed = true;
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    const int level = player ? player->Level() : kFirstLevel;
    Engine::Debug::Log("[Game] [SplashView] --- GameLaunch Complete");
    Engine::Debug::Log(Vorn::SafeFormat("PlayerLevel:{0}", level));
    if (level == kFirstLevel)
    {
        // The level screen comes in once its background theme is in place, or after the limit;
        // whichever comes first starts the level, once.
        auto started = std::make_shared<bool>(false);
        // Runs from the theme callback or from the timer. The flag is set before the level is
        // asked for, so the later caller returns at once. The view is held by handle because it
        // may be unloaded by then.
        auto startLevel = [self = GetHandle<SplashView>(), started]
        {
            if (*started)
                return;
            *started = true;
            {
                auto config = VornFramework::MainLevelConfig::Instance();
                if (!config)
                {
                    Engine::Debug::LogError(
                        "[Game] [SplashView] --- no level file registry, level 1 cannot start");
                    return;
                }
                // The splash scene stays up until this callback, so it covers the screen while the
                // level is being prepared.
                config->PlayLevelNoTransition(kFirstLevel,
                                              [self]
                                              {
                                                  if (SplashView* view = self.Get())
                                                      view->DestroyView();
                                                  VornFramework::MainLevelHooks::LevelAnimShow(false);
                                              });
            }
        };
        // The timer starts first because LoadCurrentTheme may call startLevel before it returns.
        // In that case the timer wakes later, finds the flag set and ends.
        StartRoutine(ThemeWaitLimit(started, startLevel));
        LoadCurrentTheme(startLevel);
        return;
    }
    // The home screen doesn't wait for the theme: the load is started with no callback and
    // MainView is shown right away.
    LoadCurrentTheme(nullptr);
    if (auto* mgr = VornFramework::UIModule::GameViewMgr::Instance())
        mgr->ShowView<MainView>();
    else
        Engine::Debug::LogError("[Game] [SplashView] --- no view manager to show MainView");
    DestroyView();
}

void SplashView::DestroyView()
{
    Engine::SceneManager::UnloadScene(kSplashScene);
}

void SplashView::OnDestroy()
{
    // The listener goes with the view and its scene.
    VornFramework::GameLaunchProgress::RemoveLaunchProgressListener(_progressListener);
}

void RegisterSplashComponents()
{
    Engine::ComponentRegistry::Register<SplashView>(
        "SplashView",
        [](SplashView& view, const nlohmann::json& j, const Engine::TemplateContext& context)
        {
            // The field is optional. Without it the handle stays empty and the fill is tracked in
            // the view alone.
            if (auto path = j.find("imgProgressFill"); path != j.end())
                view.SetProgressFill(context.ResolveComponent<Engine::Image>(path->get<std::string>()));
        });
}

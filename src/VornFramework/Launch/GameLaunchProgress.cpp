/*
 * Passes start-up progress to listeners and counts the asynchronous tasks still open, with both
 * events and the count held in one shared state. A task enters through InitAsyncTask, which raises
 * the count, runs the action and hands it a done closure. That closure lowers the count, may raise
 * the completion event, reports the step and runs the caller's callback, in that order.
 */
#include "VornFramework/Launch/GameLaunchProgress.h"

#include "Engine/Debug.h"
#include "Vorn.Runtime/Utils/HubEvent.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace VornFramework
{
namespace
{
// A start-up step must not stop because one listener failed: the events log and go on.
struct State
{
    Vorn::HubEvent<EGameLaunchProgress> progress{"launchProgressCallback", "Game"};
    Vorn::HubEvent<> complete{"launchAsyncTaskCompleteCallback", "Game"};
    int asyncLaunchInitTask = 0;
};

State& Current()
{
    // Built on the first call, so code that runs before main can use it whatever the order in
    // which globals are constructed.
    static State state;
    return state;
}
} // namespace

const char* ToString(EGameLaunchProgress progress)
{
    switch (progress)
    {
    case EGameLaunchProgress::Start:
        return "Start";
    case EGameLaunchProgress::GameSetting:
        return "GameSetting";
    case EGameLaunchProgress::GameScene:
        return "GameScene";
    case EGameLaunchProgress::GameView:
        return "GameView";
    case EGameLaunchProgress::GameConfig:
        return "GameConfig";
    case EGameLaunchProgress::GameSound:
        return "GameSound";
    case EGameLaunchProgress::GameData:
        return "GameData";
    case EGameLaunchProgress::SDK:
        return "SDK";
    case EGameLaunchProgress::GameTheme:
        return "GameTheme";
    case EGameLaunchProgress::Firebase:
        return "Firebase";
    case EGameLaunchProgress::GameModule:
        return "GameModule";
    case EGameLaunchProgress::End:
        return "End";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "Unknown";
}

int GameLaunchProgress::AddLaunchProgressListener(ProgressListener listener)
{
    return Current().progress.Add(std::move(listener));
}

void GameLaunchProgress::RemoveLaunchProgressListener(int id)
{
    Current().progress.Remove(id);
}

int GameLaunchProgress::AddAsyncTaskCompleteListener(std::function<void()> listener)
{
    return Current().complete.Add(std::move(listener));
}

void GameLaunchProgress::RemoveAsyncTaskCompleteListener(int id)
{
    Current().complete.Remove(id);
}

void GameLaunchProgress::Report(EGameLaunchProgress progress)
{
    Current().progress.Raise(progress);
}

void GameLaunchProgress::InitAsyncTask(const AsyncAction& asyncAction, EGameLaunchProgress progress,
                                       std::function<void()> asyncFinishCallback)
{
    // Counted before the action runs, because the action may call done before it returns; done
    // would otherwise take the count from 0 to -1 and miss the completion event.
    ++Current().asyncLaunchInitTask;
    // Shared by all copies of done. A plain captured flag would be separate in each copy, and a
    // repeated call through another copy would count again.
    auto finished = std::make_shared<bool>(false);
    auto done = [finished, progress, asyncFinishCallback = std::move(asyncFinishCallback)]
    {
        // A task that reports twice would count a step twice and fill the splash early.
        if (*finished)
            return;
        *finished = true;
        State& state = Current();
        // The old value is compared: with two tasks open, the first done sees 2 and leaves 1, the
        // second sees 1, leaves 0 and raises the event. Tasks that run one after another without
        // overlapping raise it each time.
        if (state.asyncLaunchInitTask-- == 1)
            state.complete.Raise();
        Report(progress);
        if (asyncFinishCallback)
            asyncFinishCallback();
    };
    if (!asyncAction)
        return done();
    try
    {
        asyncAction(done);
    }
    catch (const std::exception& e)
    {
        // The failure is logged and the step still counts: the splash must not wait for it.
        Engine::Debug::LogException(std::string("[Game] --- launch task ") + ToString(progress) +
                                    " threw: " + e.what());
        // Has no effect when the action already called done before it threw.
        done();
    }
}

int GameLaunchProgress::AsyncLaunchInitTask()
{
    return Current().asyncLaunchInitTask;
}

void GameLaunchProgress::Reset()
{
    State& state = Current();
    state.progress.Clear();
    state.complete.Clear();
    state.asyncLaunchInitTask = 0;
}
} // namespace VornFramework

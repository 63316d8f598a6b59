/*
 * Drives the SDK from the engine's frame, pause, focus and quit calls, and carries work from other
 * threads to the main one. Updaters are registered as raw pointers and called from Update; the
 * ThreadHandler is one of them and receives the posted actions. Other threads use RunOnMainThread,
 * which touches only the locked queue pointer and never the component.
 */
#include "VornSDK/VornSDK.h"

#include "Vorn.Runtime/Utils/EngineExtensions.h"
#include "VornSDK/ThreadHandler.h"
#include "VornSDK/VornSDKModel.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace Vorn
{
namespace
{
// Workers post without touching engine objects: they reach the queue through this pointer alone.
std::mutex g_queueMutex;
std::shared_ptr<ThreadHandler> g_queue;
} // namespace

void VornSDK::PublishQueue(std::shared_ptr<ThreadHandler> queue)
{
    std::lock_guard lock(g_queueMutex);
    g_queue = std::move(queue);
}

// The list does not own its updaters, so each must stay alive until it is removed.
void VornSDK::RegisterUpdater(IUpdater* updater)
{
    Instance()->AddUpdater(updater);
    if (updater)
        updater->Start();
}

void VornSDK::AddUpdater(IUpdater* updater)
{
    _updaters.push_back(updater);
}

void VornSDK::RemoveUpdater(IUpdater* updater)
{
    if (updater == nullptr)
        return;
    auto it = std::find(_updaters.begin(), _updaters.end(), updater);
    if (it != _updaters.end())
        _updaters.erase(it);
}

void VornSDK::RunOnMainThread(std::function<void()> action)
{
    // The pointer is copied under the lock and used outside it: the copy keeps the handler alive
    // if the queue is replaced meanwhile, and the lock is not held during AddAction. With no queue
    // published the action is dropped.
    std::shared_ptr<ThreadHandler> queue;
    {
        std::lock_guard lock(g_queueMutex);
        queue = g_queue;
    }
    if (queue)
        queue->AddAction(std::move(action));
}

void VornSDK::AddActionToMainThread(std::function<void()> action)
{
    if (_threadHandler)
        _threadHandler->AddAction(std::move(action));
}

Engine::RoutineHandle VornSDK::Delay(float seconds, std::function<void()> action)
{
    if (seconds > 0.0f)
        return EngineExtensions::StartDelayed(Instance(), seconds, std::move(action));
    return EngineExtensions::StartDelayed(Instance(), 1, std::move(action));
}

Engine::RoutineHandle VornSDK::DoCoroutine(Engine::Routine routine)
{
    return Instance()->StartRoutine(std::move(routine));
}

void VornSDK::KillCoroutine(const Engine::RoutineHandle& handle)
{
    // Avoids creating a component just to stop a routine.
    if (InstanceExists())
        Instance()->StopRoutine(handle);
}

// The list's length is read anew at each step: an updater registered during the walk runs in
// this frame, a null entry is dropped without skipping the next one.
void VornSDK::Update()
{
    for (size_t i = 0; i < _updaters.size();)
    {
        IUpdater* updater = _updaters[i];
        if (updater == nullptr)
        {
            _updaters.erase(_updaters.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (updater->State() == UpdaterState::Running)
            updater->OnUpdate();
        else if (updater->State() == UpdaterState::Kill)
            _removeList.push_back(updater);
        ++i;
    }
    for (IUpdater* updater : _removeList)
        RemoveUpdater(updater);
    _removeList.clear();
}

void VornSDK::OnApplicationPause(bool paused)
{
    HandlePause(paused);
}

// Losing focus counts as a pause.
void VornSDK::OnApplicationFocus(bool hasFocus)
{
    HandlePause(!hasFocus);
}

void VornSDK::HandlePause(bool paused)
{
    // Saved before the event, as the system may end a paused app without further notice. Losing
    // focus and pausing together run this twice.
    if (paused)
        Model().Save(true);
    Callbacks::App::OnAppPaused.Raise(paused);
}

void VornSDK::OnApplicationQuit()
{
    Model().Save(true);
    Callbacks::App::OnAppQuit.Raise();
}
} // namespace Vorn

#pragma once

#include "Vorn.Runtime/Utils/MonoSingleton.h"

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Vorn
{
// Brings work back to the main thread: queued actions run on the next frame, delayed ones once
// their real-time delay has passed; RunAsync runs an action on a background worker (at most
// eight at a time, the rest wait in a queue, so the caller never waits). The queues are safe
// from any thread; the component that drains the delayed ones lives on its own kept object.
class MainThreadDispatcher : public MonoSingleton<MainThreadDispatcher>
{
public:
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::CreateOnNewGameObject}; }

    static MainThreadDispatcher* Current() { return Instance(); }

    static void QueueOnMainThread(std::function<void()> action);
    static void QueueOnMainThread(std::function<void()> action, float seconds);
    static void RunAsync(std::function<void()> action);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Delayed
    {
        double due = -1.0; // -1: posted from another thread, timed from the next frame
        float seconds = 0.0f;
        std::function<void()> action;
    };

    static inline std::mutex _mutex;
    static inline std::vector<Delayed> _delayed;
    static inline std::thread::id _mainThread;
    static inline bool _hosted = false;
};
} // namespace Vorn

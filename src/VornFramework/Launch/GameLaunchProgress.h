#pragma once

#include "VornFramework/Launch/EGameLaunchProgress.h"

#include <functional>

namespace VornFramework
{
// The start-up's progress channel: every finished step is reported here, and the count of
// asynchronous start-up tasks still open is kept here. The launch driver reports; the splash
// screen and tests listen. Main thread only.
class GameLaunchProgress
{
public:
    using ProgressListener = std::function<void(EGameLaunchProgress)>;
    // The task calls done once when its work is finished.
    using AsyncAction = std::function<void(std::function<void()> done)>;

    // Each add returns an id for its remove.
    static int AddLaunchProgressListener(ProgressListener listener);
    static void RemoveLaunchProgressListener(int id);
    static int AddAsyncTaskCompleteListener(std::function<void()> listener);
    static void RemoveAsyncTaskCompleteListener(int id);

    // Tells every progress listener; one that throws is logged and the others still hear it.
    static void Report(EGameLaunchProgress progress);

    // Runs asyncAction at once; when it calls done: one task fewer (the complete listeners hear
    // when none is left open), progress is reported, then asyncFinishCallback runs when given.
    // A second call of done is ignored; an action that throws is logged and counts as done.
    static void InitAsyncTask(const AsyncAction& asyncAction, EGameLaunchProgress progress,
                              std::function<void()> asyncFinishCallback);
    static int AsyncLaunchInitTask();

    // Drops the listeners and the count (tests).
    static void Reset();
};
} // namespace VornFramework

/*
 * Joins several downloads into one result by hanging a success and a failure handler on each task.
 * The handlers share one counted state, which turns single completions into group progress and a
 * single final success or failure.
 */
#include "GameData/Download/DownloadTaskGroup.h"

#include "GameData/Download/AssetDownloader.h"
#include "Vorn.Runtime/Log/Log.h"

#include <exception>

namespace VornFramework
{
namespace
{
// A throwing listener is logged here, so a throw from the progress event does not keep the success
// event below from being raised.
template <class F> void RaiseGuarded(F&& raise)
{
    try
    {
        raise();
    }
    catch (...)
    {
        Vorn::Log::Exception(std::current_exception());
    }
}
} // namespace

DownloadTaskGroup::DownloadTaskGroup(std::vector<std::shared_ptr<DownloadTask>> tasks)
    : _tasks(std::move(tasks))
{
    // Null entries go before the count is taken, since they could never succeed: four entries with
    // one null give progress 1/3, 2/3 and 1.
    std::erase(_tasks, nullptr);
    _state->taskCount = static_cast<int32_t>(_tasks.size());
    // The members keep the state alive: a caller may let the group object go once it has listened.
    for (const auto& task : _tasks)
    {
        task->AddSuccessHandler(
            [state = _state](DownloadTask&, const Engine::HttpResponse&)
            {
                if (state->failed)
                    return;
                ++state->successTaskCount;
                float progress =
                    static_cast<float>(state->successTaskCount) / static_cast<float>(state->taskCount);
                RaiseGuarded([&] { state->onProgress.Raise(progress); });
                if (state->successTaskCount == state->taskCount)
                    RaiseGuarded([&] { state->onSuccess.Raise(); });
            });
        task->AddFailHandler(
            [state = _state](DownloadTask& failed)
            {
                if (state->failed)
                    return;
                state->failed = true;
                Vorn::Log::E(AssetDownloader::TAG, "download group failed: task " + failed.Id() + " gave up");
                RaiseGuarded([&] { state->onFail.Raise(); });
            });
    }
}
} // namespace VornFramework

/*
 * Runs downloads one at a time from queues sorted by priority. Adding a task to an idle queue
 * starts it at once; its success or failure handler then picks and starts the next, until the
 * lists are empty. While offline, the picked task stays current and its start is tried again after
 * a delay. The state is one static object without a lock, and a generation number cuts off
 * callbacks that belong to a time before a reset.
 */
#include "GameData/Download/AssetDownloader.h"

#include "Engine/Net/HttpClient.h"
#include "GameData/Download/DownloadTaskGroup.h"
#include "Vorn.Runtime/Log/LogExtension.h"
#include "VornFramework/Coroutine/CoroutineUtil.h"
#include "VornFramework/Platform/NetworkUtil.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <set>

namespace VornFramework
{
namespace
{
struct QueueState
{
    // Ids of the waiting tasks and of the running one, which is how a duplicate of either is
    // noticed.
    std::set<std::string> downloadIDSet;
    // The map is sorted by key, so the lowest priority number is served first.
    std::map<int32_t, std::deque<std::shared_ptr<DownloadTask>>> downloadTaskQueue;
    // Already taken out of its list; null means the queue is idle.
    std::shared_ptr<DownloadTask> currentDownloadTask;
    // Bumped by Reset: handlers and delayed starts of an earlier generation do nothing.
    uint64_t generation = 1;
    Engine::HttpClient* http = nullptr;
};

QueueState& State()
{
    static QueueState state;
    return state;
}

// Tasks a, b and c give "a-b-c"; an empty list gives an empty string.
std::string Join(const std::deque<std::shared_ptr<DownloadTask>>& tasks)
{
    std::string ids;
    for (const auto& task : tasks)
    {
        if (!ids.empty())
            ids += "-";
        ids += task->Id();
    }
    return ids;
}
} // namespace

Engine::HttpClient& AssetDownloader::Http()
{
    // Looked up on each call, so a changed client takes effect from the next call.
    Engine::HttpClient* client = State().http;
    return client ? *client : Engine::HttpClient::Default();
}

void AssetDownloader::SetHttpClient(Engine::HttpClient* client)
{
    // The pointer is stored without ownership, so the client must outlive its use here; null goes
    // back to the default client.
    State().http = client;
}

void AssetDownloader::AddTask(std::shared_ptr<DownloadTask> task, bool addFirst)
{
    if (!task || ContainTask(task->Id()))
        return;
    Enqueue(std::move(task), addFirst);
}

void AssetDownloader::Enqueue(std::shared_ptr<DownloadTask> task, bool addFirst)
{
    QueueState& state = State();
    // ChangeTaskPriority sends the same task through here again. Without the flag it would get a
    // second pair of handlers, and one finish would advance the queue twice.
    if (!task->_queueHandlersAttached)
    {
        task->_queueHandlersAttached = true;
        // Behind the caller's handlers, so theirs run first.
        const uint64_t generation = state.generation;
        task->AddSuccessHandler(
            [generation](DownloadTask& done, const Engine::HttpResponse&)
            {
                if (generation == State().generation)
                    OnTaskSuccess(done);
            });
        task->AddFailHandler(
            [generation](DownloadTask& failed)
            {
                if (generation == State().generation)
                    OnTaskFail(failed);
            });
    }
    auto& list = state.downloadTaskQueue[static_cast<int32_t>(task->Priority())];
    // addFirst moves a task ahead within its own priority level; it neither passes a
    // lower-numbered level nor interrupts the running download.
    if (addFirst)
        list.push_front(task);
    else
        list.push_back(task);
    state.downloadIDSet.insert(task->Id());
    task->LogInfo("添加到等级" + std::to_string(static_cast<int32_t>(task->Priority())) + "下载队列");
    LogQueue();
    // While a task is current, its finish handler starts the next one, so a new task is started
    // here when the queue is idle.
    if (!state.currentDownloadTask)
    {
        PickNextTask();
        StartCurrentTask();
    }
}

bool AssetDownloader::ContainTask(const std::string& id)
{
    return State().downloadIDSet.contains(id);
}

void AssetDownloader::RemoveTask(const std::shared_ptr<DownloadTask>& task)
{
    QueueState& state = State();
    if (!task || !state.downloadIDSet.contains(task->Id()))
        return;
    auto found = state.downloadTaskQueue.find(static_cast<int32_t>(task->Priority()));
    if (found != state.downloadTaskQueue.end())
        std::erase(found->second, task);
    state.downloadIDSet.erase(task->Id());
}

void AssetDownloader::ChangeTaskPriority(const std::shared_ptr<DownloadTask>& task, TaskPriority priority)
{
    QueueState& state = State();
    if (!task || !state.downloadIDSet.contains(task->Id()))
        return;
    // The list is found under the old priority, so this must come before ChangePriority.
    auto found = state.downloadTaskQueue.find(static_cast<int32_t>(task->Priority()));
    if (found == state.downloadTaskQueue.end())
        return;
    auto& list = found->second;
    auto at = std::find(list.begin(), list.end(), task);
    // The running task is in no list any more, so its priority stays as it is.
    if (at == list.end())
        return;
    list.erase(at);
    task->ChangePriority(priority);
    // Goes to Enqueue directly, because the id is still in the set and AddTask would drop the task
    // as a duplicate. It joins the end of its new level.
    Enqueue(task, false);
}

void AssetDownloader::AddTaskGroup(const DownloadTaskGroup& group)
{
    // Tasks keep the group's order within a priority, and known ids are skipped. On an idle queue
    // the first one starts before the others are added.
    for (const auto& task : group.Tasks())
        AddTask(task, false);
}

std::shared_ptr<DownloadTask> AssetDownloader::CurrentDownloadTask()
{
    return State().currentDownloadTask;
}

void AssetDownloader::PickNextTask()
{
    QueueState& state = State();
    // With level 0 empty, level 1 holding a and b, and level 2 holding c, this takes a; c waits
    // until level 1 is empty. Emptied lists stay in the map.
    for (auto& [priority, list] : state.downloadTaskQueue)
    {
        if (list.empty())
            continue;
        state.currentDownloadTask = list.front();
        list.pop_front();
        Vorn::Log::I(TAG, "从等级{0}队列里取出下载任务ID:{1}", priority, state.currentDownloadTask->Id());
        LogQueue();
        return;
    }
    state.currentDownloadTask = nullptr;
}

void AssetDownloader::StartCurrentTask()
{
    QueueState& state = State();
    if (!state.currentDownloadTask)
    {
        Vorn::Log::I(TAG, "所有下载任务完成，没有待下载任务");
        return;
    }
    if (NetworkUtil::IsNetAvaliable())
    {
        state.currentDownloadTask->Download();
        return;
    }
    // Nothing is tried and nothing counted while offline.
    const uint64_t generation = state.generation;
    // The task remains current during the wait, so tasks added meanwhile queue up behind it and
    // the retry starts this same task, even if a more urgent one has arrived.
    if (CoroutineUtil* host = CoroutineUtil::Instance())
        host->StartDelayed(OfflineRetrySeconds,
                           [generation]
                           {
                               if (generation == State().generation)
                                   StartCurrentTask();
                           });
}

void AssetDownloader::OnTaskSuccess(const DownloadTask& task)
{
    task.LogWarning("下载完成");
    // The id is released first, so the same id can be added again later, and it is read before
    // PickNextTask drops the queue's hold on the task.
    State().downloadIDSet.erase(task.Id());
    PickNextTask();
    StartCurrentTask();
}

// A failed task is not put back: its id is released and the queue moves on as after a success.
void AssetDownloader::OnTaskFail(const DownloadTask& task)
{
    Vorn::LogExtension::LogError(task, "下载失败");
    State().downloadIDSet.erase(task.Id());
    PickNextTask();
    StartCurrentTask();
}

void AssetDownloader::LogQueue()
{
    std::string dump = "下载队列详细信息==>";
    for (const auto& [priority, list] : State().downloadTaskQueue)
    {
        if (list.empty())
            dump += "key:" + std::to_string(priority) + ",没有待下载任务";
        else
            dump += "key:" + std::to_string(priority) + ",value:" + Join(list);
        dump += "<=====>";
    }
    Vorn::Log::I(TAG, dump);
}

void AssetDownloader::Reset()
{
    QueueState& state = State();
    state.downloadIDSet.clear();
    state.downloadTaskQueue.clear();
    state.currentDownloadTask = nullptr;
    // With the number going from 1 to 2, a handler or delayed start that captured 1 returns
    // without touching the new queue. The chosen HTTP client is kept.
    ++state.generation;
}
} // namespace VornFramework

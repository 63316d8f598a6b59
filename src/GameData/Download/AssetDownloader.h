#pragma once

#include "GameData/Download/DownloadTask.h"
#include "GameData/Download/TaskPriority.h"

#include <memory>
#include <string>

namespace Engine
{
class HttpClient;
}

namespace VornFramework
{
class DownloadTaskGroup;

// The game's one download lane: tasks wait in lists by priority (lower value first) and one
// downloads at a time; the next starts when the current one has finished or given up. A task
// whose id is already queued or downloading is dropped. With no internet the start is tried again
// every 60 seconds. Main thread only.
class AssetDownloader
{
public:
    static constexpr const char* TAG = "AssetDownloader";
    static constexpr int OfflineRetrySeconds = 60;

    // addFirst puts the task at the front of its priority's list.
    static void AddTask(std::shared_ptr<DownloadTask> task, bool addFirst = false);
    static bool ContainTask(const std::string& id);
    // Takes a waiting task out and forgets its id; a task already downloading goes on.
    static void RemoveTask(const std::shared_ptr<DownloadTask>& task);
    // Moves a waiting task to the back of another priority's list.
    static void ChangeTaskPriority(const std::shared_ptr<DownloadTask>& task, TaskPriority priority);
    static void AddTaskGroup(const DownloadTaskGroup& group);

    // The task downloading now (or waiting for the internet), or null.
    static std::shared_ptr<DownloadTask> CurrentDownloadTask();
    // The client the tasks send their requests through (the game's by default).
    static Engine::HttpClient& Http();
    static void SetHttpClient(Engine::HttpClient* client);

    // Forgets every task; completions of tasks started before are ignored (tests).
    static void Reset();

private:
    static void Enqueue(std::shared_ptr<DownloadTask> task, bool addFirst);
    static void PickNextTask();
    static void StartCurrentTask();
    static void OnTaskSuccess(const DownloadTask& task);
    static void OnTaskFail(const DownloadTask& task);
    static void LogQueue();
};
} // namespace VornFramework

#pragma once

#include "GameData/Download/DownloadTask.h"
#include "GameData/Internal/Multicast.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace VornFramework
{
// Tasks that belong together: each success moves the group's progress (successes / tasks) and
// the last one raises OnSuccess. The first failure of a member raises OnFail once and ends the
// group: it then never reports success, so a caller waiting for it is not left waiting for ever.
class DownloadTaskGroup
{
public:
    explicit DownloadTaskGroup(std::vector<std::shared_ptr<DownloadTask>> tasks);

    const std::vector<std::shared_ptr<DownloadTask>>& Tasks() const { return _tasks; }
    int32_t SuccessTaskCount() const { return _state->successTaskCount; }

    int AddOnSuccess(std::function<void()> handler) { return _state->onSuccess.Add(std::move(handler)); }
    void RemoveOnSuccess(int id) { _state->onSuccess.Remove(id); }
    int AddOnProgress(std::function<void(float)> handler)
    {
        return _state->onProgress.Add(std::move(handler));
    }
    void RemoveOnProgress(int id) { _state->onProgress.Remove(id); }
    int AddOnFail(std::function<void()> handler) { return _state->onFail.Add(std::move(handler)); }
    void RemoveOnFail(int id) { _state->onFail.Remove(id); }

private:
    // Shared with the members' handlers, which may outlive the group object.
    struct State
    {
        int32_t taskCount = 0;
        int32_t successTaskCount = 0;
        bool failed = false;
        Internal::Multicast<> onSuccess;
        Internal::Multicast<float> onProgress;
        Internal::Multicast<> onFail;
    };

    std::vector<std::shared_ptr<DownloadTask>> _tasks;
    std::shared_ptr<State> _state = std::make_shared<State>();
};
} // namespace VornFramework

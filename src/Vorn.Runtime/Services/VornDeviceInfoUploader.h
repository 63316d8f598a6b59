#pragma once

#include "Engine/Core/Routine.h"

#include <functional>
#include <mutex>
#include <vector>

namespace Vorn
{
// Sends the device record to the backend when the push token arrives and when push
// notifications are switched, retrying after failures 1, 2, 4, 8 and 16 s later (five retries
// for the whole run). While the device is not ready (no network, user id or push token) it waits,
// with the same growing pauses, instead of sending; an upload asked once it is ready sends at
// once. Main thread.
class VornDeviceInfoUploader
{
public:
    using Callback = std::function<void()>;

    static constexpr const char* TAG = "[SDK][DEVICE_INFO]";
    static constexpr int MaxRetryTimes = 5;
    static constexpr float BaseDelaySeconds = 2.0f;

    // Created once, also when first asked from two threads.
    static VornDeviceInfoUploader& Instance();

    void SetPushNotificationEnabled(bool enabled, Callback onUploadSuccess = {});
    void Upload(Callback onUploadSuccess = {});
    bool IsOnRequesting() const { return _requesting; }
    // Returns an id for RemoveOnUploadSuccess.
    int AddOnUploadSuccess(Callback callback);
    void RemoveOnUploadSuccess(int id);

    int RetryCount() const { return _retryCount; }
    // Tests: a fresh run's state; a pending retry is dropped.
    void Reset();

private:
    VornDeviceInfoUploader() = default;

    static bool IsReady();
    void Send();
    void OnSuccess();
    void OnFailure();
    void RetryLater();
    void WaitUntilReady();
    static void Stop(Engine::RoutineHandle& handle);

    int _retryCount = 0;
    int _waitCount = 0;
    bool _pushEnabled = true;
    bool _requesting = false;
    std::vector<std::pair<int, Callback>> _onSuccess;
    int _nextId = 1;
    // The pause after a failed send, and the wait of a device not ready yet.
    Engine::RoutineHandle _retry;
    Engine::RoutineHandle _wait;
    // Requests in flight answer only the run they were sent in.
    int _generation = 0;
};
} // namespace Vorn

/*
 * Sends the device record with at most one request in flight and spreads new attempts over timers.
 * An upload request is sent at once, left to a running request or retry pause, or turned into a
 * wait that checks readiness again. A request's answer leads to the waiting callbacks or to a
 * longer pause, until the retry budget is spent. The flags, counters and timer handles are shared
 * by these paths without a lock, so calls belong on one thread.
 */
#include "Vorn.Runtime/Services/VornDeviceInfoUploader.h"

#include "Vorn.Runtime/Backend/DeviceInfoUploadRequest.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/CoroutineHelper.h"
#include "Vorn.Runtime/Utils/GuardedCall.h"
#include "Vorn.Runtime/Utils/NetworkUtil.h"

#include <cmath>
#include <exception>

namespace Vorn
{
VornDeviceInfoUploader& VornDeviceInfoUploader::Instance()
{
    // Never deleted, so the "this" held by timers and request callbacks stays valid.
    static VornDeviceInfoUploader* instance = new VornDeviceInfoUploader();
    return *instance;
}

void VornDeviceInfoUploader::SetPushNotificationEnabled(bool enabled, Callback onUploadSuccess)
{
    // Stored before the upload, because Send reads the flag when it builds the request: a switch
    // made during a pause goes out with the send that ends it.
    _pushEnabled = enabled;
    Upload(std::move(onUploadSuccess));
}

void VornDeviceInfoUploader::Upload(Callback onUploadSuccess)
{
    // Registered before the early return below, so a caller that comes during a request or retry
    // pause is still told of its success.
    if (onUploadSuccess)
        AddOnUploadSuccess(std::move(onUploadSuccess));
    if (_requesting || _retry.IsRunning())
        return;
    if (IsReady())
    {
        // What the device waited for has come: no need to sit out the rest of the wait.
        Stop(_wait);
        Send();
    }
    else if (!_wait.IsRunning())
    {
        WaitUntilReady();
    }
}

int VornDeviceInfoUploader::AddOnUploadSuccess(Callback callback)
{
    int id = _nextId++;
    _onSuccess.emplace_back(id, std::move(callback));
    return id;
}

void VornDeviceInfoUploader::RemoveOnUploadSuccess(int id)
{
    // An id that is unknown or already served removes nothing.
    std::erase_if(_onSuccess, [id](const auto& entry) { return entry.first == id; });
}

bool VornDeviceInfoUploader::IsReady()
{
    return NetworkUtil::IsNetAvailable() && !ZEBConfig::ZEB_UID().empty() &&
           !ZEBConfig::FIREBASE_PUSH_TOKEN().empty();
}

void VornDeviceInfoUploader::Send()
{
    // Timers also lead here, past the check in Upload.
    if (_requesting)
        return;
    _requesting = true;
    Log::I(TAG, "On sending device info...");
    auto request = std::make_shared<DeviceInfoUploadRequest>(_pushEnabled);
    // Copied into both callbacks: after a request sent in generation 0, Reset makes it 1 and the
    // late answer is dropped instead of clearing the flag of a newer request.
    int generation = _generation;
    // One try per send: the retries here make the schedule.
    request->SetRetryTimes(1)
        .SetSuccessCallBack(
            [this, generation]
            {
                if (generation == _generation)
                    OnSuccess();
            })
        .SetFailCallBack(
            [this, generation]
            {
                if (generation == _generation)
                    OnFailure();
            });
    request->Send();
}

void VornDeviceInfoUploader::OnSuccess()
{
    _requesting = false;
    Log::I(TAG, "Upload success!");
    // The list is taken out first, so a callback may add another or call Upload without changing
    // the vector being walked; what it adds waits for the next success.
    auto callbacks = std::move(_onSuccess);
    _onSuccess.clear();
    for (const auto& [id, callback] : callbacks)
        GuardedCall(callback);
}

void VornDeviceInfoUploader::OnFailure()
{
    _requesting = false;
    // Success does not restore the budget; once it is spent, a later upload gets one try and no
    // retry.
    if (_retryCount >= MaxRetryTimes)
    {
        Log::E(TAG, "Upload failed,reach max failed times: {0}", MaxRetryTimes);
        _onSuccess.clear();
        return;
    }
    RetryLater();
}

void VornDeviceInfoUploader::RetryLater()
{
    // Counts 0 to 4 give 1, 2, 4, 8 and 16 seconds; the power is taken before the count goes up.
    auto delay = static_cast<int>(std::pow(BaseDelaySeconds, _retryCount));
    ++_retryCount;
    Log::I(TAG, "Upload device ino will retry after {0} seconds, retry: {1}", delay, _retryCount);
    _retry = CoroutineHelper::Instance()->StartDelayed(static_cast<float>(delay), [this] { Send(); });
}

void VornDeviceInfoUploader::WaitUntilReady()
{
    // The failure budget is for sends; a device that is not ready yet only waits.
    auto delay = static_cast<int>(std::pow(BaseDelaySeconds, std::min(_waitCount, MaxRetryTimes - 1)));
    ++_waitCount;
    Log::I(TAG, "Device info is not ready, will check again after {0} seconds", delay);
    _wait = CoroutineHelper::Instance()->StartDelayed(static_cast<float>(delay),
                                                      [this]
                                                      {
                                                          // Emptied before the next step, since WaitUntilReady
                                                          // stores a new handle here that must be kept.
                                                          _wait = {};
                                                          if (IsReady())
                                                              Send();
                                                          else
                                                              WaitUntilReady();
                                                      });
}

void VornDeviceInfoUploader::Stop(Engine::RoutineHandle& handle)
{
    if (handle.IsRunning() && CoroutineHelper::InstanceExists())
        CoroutineHelper::Instance()->Stop(handle);
    handle = {};
}

// Timers stop first, then the new generation cuts off a request still in flight. _nextId runs on,
// so an old id cannot remove a new callback.
void VornDeviceInfoUploader::Reset()
{
    Stop(_wait);
    Stop(_retry);
    ++_generation;
    _retryCount = 0;
    _waitCount = 0;
    _pushEnabled = true;
    _requesting = false;
    _onSuccess.clear();
}
} // namespace Vorn

/*
 * Answers both steps of the review flow by posting to the main thread queue, so a callback does
 * not run inside the call that asked. The outcome is copied under the mutex at call time, and the
 * scripted subclass steers it by changing those same fields.
 */
#include "Platform/Review/LocalInAppReview.h"

#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Debug.h"

namespace Platform
{
void LocalInAppReview::RequestReviewFlow(RequestCallback callback)
{
    std::string error;
    {
        std::lock_guard lock(_mutex);
        ++_requests;
        error = _requestError;
    }
    // Captures the error by value and not the object, so the answer does not depend on this
    // service still existing, and a later SetRequestError does not alter it.
    Engine::MainThreadQueue::Post(
        [callback = std::move(callback), error]
        {
            if (!callback)
                return;
            if (error.empty())
                callback(ReviewInfo{"desktop-review"}, {});
            else
                callback(std::nullopt, error);
        });
}

void LocalInAppReview::LaunchReviewFlow(const ReviewInfo&, LaunchCallback callback)
{
    bool result;
    {
        std::lock_guard lock(_mutex);
        ++_launches;
        result = _launchResult;
    }
    Engine::Debug::Log("[Platform] in-app review shown");
    Engine::MainThreadQueue::Post(
        [callback = std::move(callback), result]
        {
            if (callback)
                callback(result);
        });
}

// An empty text makes later requests succeed again.
void ScriptedInAppReview::SetRequestError(std::string error)
{
    std::lock_guard lock(_mutex);
    _requestError = std::move(error);
}

void ScriptedInAppReview::SetLaunchResult(bool result)
{
    std::lock_guard lock(_mutex);
    _launchResult = result;
}

int ScriptedInAppReview::Requests()
{
    std::lock_guard lock(_mutex);
    return _requests;
}

int ScriptedInAppReview::Launches()
{
    std::lock_guard lock(_mutex);
    return _launches;
}
} // namespace Platform

#pragma once

#include "Platform/Review/IInAppReview.h"

#include <mutex>

namespace Platform
{
// Desktop review: there is no store, so the flow is granted and "shown" as a log line.
class LocalInAppReview : public IInAppReview
{
public:
    void RequestReviewFlow(RequestCallback callback) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback callback) override;

protected:
    std::mutex _mutex;
    // Empty: the request succeeds.
    std::string _requestError;
    bool _launchResult = true;
    int _requests = 0;
    int _launches = 0;
};

// Test double: a failing request (by error name), the launch's result, and counts.
class ScriptedInAppReview : public LocalInAppReview
{
public:
    void SetRequestError(std::string error);
    void SetLaunchResult(bool result);
    int Requests();
    int Launches();
};
} // namespace Platform

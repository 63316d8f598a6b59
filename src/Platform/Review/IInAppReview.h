#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Platform
{
// What the store hands out for one review flow.
struct ReviewInfo
{
    std::string id;
};

// The store's in-app review service. Answers arrive on the main thread, on a later frame.
class IInAppReview
{
public:
    // The info, or nothing with the error's name.
    using RequestCallback = std::function<void(std::optional<ReviewInfo> info, const std::string& error)>;
    using LaunchCallback = std::function<void(bool completed)>;

    virtual ~IInAppReview() = default;

    virtual void RequestReviewFlow(RequestCallback callback) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback callback) = 0;
};
} // namespace Platform

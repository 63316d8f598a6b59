#pragma once

#include <functional>
#include <string>

namespace Platform
{
enum class EDependencyStatus
{
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

const char* ToString(EDependencyStatus status);

// The cloud platform's app: the check (and repair) of what its services need.
class ICloudApp
{
public:
    using DependencyCallback = std::function<void(EDependencyStatus status)>;

    virtual ~ICloudApp() = default;

    // The answer may arrive on any thread, or (a broken device) never.
    virtual void CheckAndFixDependencies(DependencyCallback callback) = 0;
};
} // namespace Platform

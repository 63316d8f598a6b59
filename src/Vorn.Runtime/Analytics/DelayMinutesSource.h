/*
 * Tells where a delay value came from and turns that into text.
 */
#pragma once

#include <cstdint>

namespace Vorn
{
enum class DelayMinutesSource : int32_t
{
    Default = 0,
    Local = 1,
    RemoteConfig = 2,
};

inline const char* ToString(DelayMinutesSource source)
{
    switch (source)
    {
    case DelayMinutesSource::Local:
        return "local";
    case DelayMinutesSource::RemoteConfig:
        return "remote_config";
    case DelayMinutesSource::Default:
        break;
    }
    // Default and any number outside the enum both end here.
    return "default";
}
} // namespace Vorn

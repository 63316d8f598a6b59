/*
 * Swaps the value stored under "device_id" for a placeholder before logging and returns other
 * values unchanged.
 */
#include "Vorn.Runtime/Analytics/AnalyticsLogMask.h"

namespace Vorn
{
bool AnalyticsLogMask::IsSecretKey(std::string_view key)
{
    return key == "device_id";
}

std::string AnalyticsLogMask::Value(std::string_view key, std::string_view value)
{
    return IsSecretKey(key) ? Hidden(value) : std::string(value);
}

std::string AnalyticsLogMask::Hidden(std::string_view secret)
{
    // Empty stays empty, so a log still shows that no value was set.
    return secret.empty() ? std::string() : std::string("<hidden>");
}
} // namespace Vorn

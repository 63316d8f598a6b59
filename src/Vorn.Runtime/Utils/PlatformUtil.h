#pragma once

#include <string>

namespace Vorn
{
// Build constants of the shipped app.
class PlatformUtil
{
public:
    static std::string GetPlatformName() { return "Android"; }
    static bool IsEnableLog() { return true; }
    // The shipped build is a release build; tools raise the log level when they need more.
    static bool IsDebug() { return false; }
};
} // namespace Vorn

#pragma once

#include <string>

namespace Vorn::Utils
{
// The developer switches read from the device's system properties: a switch is on when its
// property holds exactly the app's bundle id.
class AndroidSystemPropHelper
{
public:
    static constexpr const char* DebuggerProperty = "debug.com.vorn.debugger";
    static constexpr const char* ConsoleProperty = "debug.com.vorn.console";

    explicit AndroidSystemPropHelper(std::string appBundleId);

    bool IsDebuggerEnabled() const;
    bool IsConsoleEnabled() const;
    // "" when unset or unreadable.
    std::string GetPropValue(const std::string& key) const;

private:
    bool Matches(const std::string& key) const;

    std::string _appBundleId;
};
} // namespace Vorn::Utils

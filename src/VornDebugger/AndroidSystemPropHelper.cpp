/*
 * Tells whether the debugger or console switch is on for this app by comparing a device system
 * property with the app's bundle id. Both queries share Matches and differ only in the property
 * key.
 */
#include "VornDebugger/AndroidSystemPropHelper.h"

#include "Platform/SystemProperties/SystemProperties.h"
#include "VornDebugger/DeveloperBuild.h"

namespace Vorn::Utils
{
AndroidSystemPropHelper::AndroidSystemPropHelper(std::string appBundleId)
    : _appBundleId(std::move(appBundleId))
{
}

bool AndroidSystemPropHelper::IsDebuggerEnabled() const
{
    return Matches(DebuggerProperty);
}

bool AndroidSystemPropHelper::IsConsoleEnabled() const
{
    return Matches(ConsoleProperty);
}

std::string AndroidSystemPropHelper::GetPropValue(const std::string& key) const
{
    return Platform::SystemProperties::Get(key);
}

// An empty id is refused up front because it would equal an empty property value.
bool AndroidSystemPropHelper::Matches(const std::string& key) const
{
    // Outside a developer build the switches are off, whatever the device says.
    if (!DeveloperBuild::Enabled() || _appBundleId.empty())
        return false;
    return GetPropValue(key) == _appBundleId;
}
} // namespace Vorn::Utils

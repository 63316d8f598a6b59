#include "VornDebugger/DeveloperBuild.h"

#ifndef VORN_DEVELOPER_TOOLS
#define VORN_DEVELOPER_TOOLS 1
#endif

namespace Vorn
{
namespace
{
std::optional<bool> gOverride;
} // namespace

bool DeveloperBuild::Enabled()
{
    return gOverride.value_or(VORN_DEVELOPER_TOOLS != 0);
}

void DeveloperBuild::SetForTests(std::optional<bool> enabled)
{
    gOverride = enabled;
}
} // namespace Vorn

#pragma once

#include <optional>

namespace Vorn
{
// Whether this is a developer build (the CMake option VORN_DEVELOPER_TOOLS: on by default, off
// for a Release build). Outside one the developer switches read as off and the panel's copy of
// an id or token gives it masked only.
class DeveloperBuild
{
public:
    static bool Enabled();
    // Tests: as if built the other way; nullopt goes back to the build's own setting.
    static void SetForTests(std::optional<bool> enabled);
};
} // namespace Vorn

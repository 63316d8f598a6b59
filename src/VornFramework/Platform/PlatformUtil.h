#pragma once

#include "Engine/Core/Application.h"
#include "Vorn.Runtime/Utils/PlatformUtil.h"

#include <string>
#include <string_view>

namespace VornFramework
{
class PlatformUtil : public Vorn::PlatformUtil
{
public:
    // The path under the engine's read-only packaged-data folder.
    static std::string GetSteamingAssetsPath(std::string_view relativePath)
    {
        return Engine::Application::AssetsPath() + "/" + std::string(relativePath);
    }
};
} // namespace VornFramework

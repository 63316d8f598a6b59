#pragma once

#include <cstdint>
#include <string>

namespace GameModules
{
class AssetBundle;
}

// What a downloaded theme bundle must be before anything is built from it: a background
// template named by the theme id that uses only drawing components (images, texts, particles,
// rotation and the video player), whose clips are frames of the same bundle.
class ThemeBackgroundCheck
{
public:
    static bool IsShowable(const GameModules::AssetBundle& bundle, int32_t themeID, std::string& reason);
};

#pragma once

#include "GameData/StorageConfig/StorageConfig.h"
#include "GameData/Theme/ThemeConfig.h"

#include <memory>
#include <string>

namespace VornFramework
{
// The store of the theme catalogue: "config/theme_config.json" in the data folder when it reads
// as a catalogue, else the packaged "ThemeConfig". It has no remote address and no cloud stamp,
// so it is never refreshed.
class ThemeStorageConfig final : public StorageConfig<ThemeConfig>
{
public:
    ThemeStorageConfig() = default;

    std::string _name() const override { return "theme_config"; }
    std::string _path() const override { return "config/theme_config.json"; }
    std::string _resKey() const override { return "ThemeConfig"; }
    std::string _remoteUrlKey() const override { return {}; }
    std::string _defaultUrlValue() const override { return {}; }
    std::string _firstoreDocument() const override { return {}; }

    // The registered store; one is built and registered when there is none yet.
    static std::shared_ptr<ThemeStorageConfig> Instance();
};
} // namespace VornFramework

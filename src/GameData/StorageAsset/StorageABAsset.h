#pragma once

#include "GameData/StorageAsset/StorageAsset.h"

#include <memory>

namespace GameModules
{
class AssetBundle;

// A downloadable bundle (a theme's background), loaded through the asset manager.
class StorageABAsset : public StorageAsset
{
public:
    using StorageAsset::StorageAsset;

    // The loaded bundle, or null.
    std::shared_ptr<AssetBundle> Bundle() const;

    std::any OnLoad() override;
    // Unloads the bundle (objects already built from it stay) and forgets it.
    void OnUnLoad() override;
};
} // namespace GameModules

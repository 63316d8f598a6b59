#pragma once

#include "GameData/StorageAsset/StorageAsset.h"

#include <memory>

namespace Engine
{
class Sprite;
}

namespace GameModules
{
// A downloadable picture (a theme's thumbnail) shown as a sprite over the whole picture.
class StorageImageAsset : public StorageAsset
{
public:
    using StorageAsset::StorageAsset;

    // The loaded sprite, or null.
    std::shared_ptr<Engine::Sprite> Sprite() const;

    // A file that does not decode still loads, as a sprite that draws nothing (logged).
    std::any OnLoad() override;
    void OnUnLoad() override {}
};
} // namespace GameModules

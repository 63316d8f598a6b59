/*
 * Keeps an asset bundle in the base class's std::any slot, filled on load, read back by its exact
 * type and emptied on unload.
 */
#include "GameData/StorageAsset/StorageABAsset.h"

#include "GameData/StorageAsset/GameAssetManager.h"

namespace GameModules
{
std::shared_ptr<AssetBundle> StorageABAsset::Bundle() const
{
    const auto* bundle = std::any_cast<std::shared_ptr<AssetBundle>>(&asset);
    return bundle ? *bundle : nullptr;
}

std::any StorageABAsset::OnLoad()
{
    auto bundle = GameAssetManager::Instance().LoadAssetBundle(path);
    // A null pointer wrapped in std::any would still have a value and count as loaded, so a failed
    // load returns an empty any.
    return bundle ? std::any(bundle) : std::any();
}

void StorageABAsset::OnUnLoad()
{
    if (auto bundle = Bundle())
        bundle->Unload(false);
    asset.reset();
}
} // namespace GameModules

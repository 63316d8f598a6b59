#include "GameData/StorageAsset/StorageImageAsset.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Render/TextureCache.h"
#include "VornFramework/Extensions/EngineExtensions.h"

namespace GameModules
{
std::shared_ptr<Engine::Sprite> StorageImageAsset::Sprite() const
{
    const auto* sprite = std::any_cast<std::shared_ptr<Engine::Sprite>>(&asset);
    return sprite ? *sprite : nullptr;
}

std::any StorageImageAsset::OnLoad()
{
    // The texture cache logs a file that is not a picture.
    auto sprite = VornFramework::EngineExtensions::Convert2Sprite(Engine::TextureCache::Load(path.string()));
    if (!sprite)
        sprite = Engine::Sprite::Blank(id);
    return sprite;
}
} // namespace GameModules

#pragma once

#include "TileGamePlay/DiaHuntItemType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Engine
{
class Sprite;
}

namespace VornFramework
{
// The pictures of reward items: a packaged config (label "game_config") whose fields are sprite
// references ("<atlas>/<sprite>"); theme ids show the theme's thumbnail.
class ItemConfig
{
public:
    std::string ItemCoin;
    std::string ItemStar;
    std::string ItemShuffle;
    std::string ItemHint;
    std::string ItemRefill;
    std::string IconDiaHuntClover;
    std::string ItemDiaHuntClover;
    std::string IconDiaHuntFeather;
    std::string ItemDiaHuntFeather;

    // The registered config; null before the packaged configs have loaded.
    static std::shared_ptr<ItemConfig> Instance();

    // Coins, stars, the three boosters, clover and feather, and themes (70000 to 79999); null
    // for any other id. A reference that names no sprite gives a blank one (logged once).
    std::shared_ptr<Engine::Sprite> GetItem(int32_t itemID) const;
    // 90104 clover and 90106 feather, as icon or as item picture; null for other ids.
    std::shared_ptr<Engine::Sprite> GetDiamondHuntItem(int32_t tileID, bool icon) const;
    std::shared_ptr<Engine::Sprite> GetDiamondHuntByType(DiaHuntItemType type, bool icon) const;

    // The theme manager hands in how it finds a theme's thumbnail; until then themes have none.
    using ThemeThumbnailSource = std::function<std::shared_ptr<Engine::Sprite>(int32_t themeID)>;
    static void SetThemeThumbnailSource(ThemeThumbnailSource source);
};

void from_json(const nlohmann::ordered_json& json, ItemConfig& config);
} // namespace VornFramework

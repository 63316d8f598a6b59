/*
 * Turns item ids into sprites. Theme ids go to a thumbnail source handed in from outside; other
 * known ids select a field of the config, whose sprite reference is resolved through the atlas at
 * the time of the call. The diamond hunt lookups choose between an icon and an item picture for
 * the same id. The thumbnail source is shared by all config objects, so it survives a replaced
 * config.
 */
#include "GameData/Config/ItemConfig.h"

#include "Engine/Render/SpriteAtlas.h"
#include "GameData/Config/GameConfig.h"
#include "GameData/Internal/JsonFields.h"
#include "GameData/Reward/RewardUtil.h"
#include "VornFramework/Define/GameDefine.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace VornFramework
{
namespace
{
// A function-local static is built on first use, so the source can be set before any config exists
// and whatever the order of static initialisation.
ItemConfig::ThemeThumbnailSource& ThemeThumbnails()
{
    static ItemConfig::ThemeThumbnailSource source;
    return source;
}

// An empty reference, as in a field the JSON did not fill, gives null without asking the atlas.
std::shared_ptr<Engine::Sprite> Picture(const std::string& reference)
{
    return reference.empty() ? nullptr : Engine::SpriteAtlas::Resolve(reference);
}
} // namespace

std::shared_ptr<ItemConfig> ItemConfig::Instance()
{
    return GameConfig::Instance().GetConfig<ItemConfig>();
}

std::shared_ptr<Engine::Sprite> ItemConfig::GetItem(int32_t itemID) const
{
    // Themes are a range of ids, not single cases, so they are sorted out before the switch: 70001
    // goes to the thumbnail source, and gives null while none is set.
    if (RewardUtil::IsThemeItemID(itemID))
        return ThemeThumbnails() ? ThemeThumbnails()(itemID) : nullptr;
    switch (itemID)
    {
    case GameDefine::ItemCoin:
        return Picture(ItemCoin);
    case GameDefine::ItemStar:
        return Picture(ItemStar);
    case GameDefine::ItemRefill:
        return Picture(ItemRefill);
    case GameDefine::ItemShuffle:
        return Picture(ItemShuffle);
    case GameDefine::ItemHint:
        return Picture(ItemHint);
    // Clover and feather give their item pictures here; the icon variants are reached through
    // GetDiamondHuntItem.
    case GameDefine::ItemDiaHuntClover:
        return Picture(ItemDiaHuntClover);
    case GameDefine::ItemDiaHuntFeather:
        return Picture(ItemDiaHuntFeather);
    default:
        return nullptr;
    }
}

std::shared_ptr<Engine::Sprite> ItemConfig::GetDiamondHuntItem(int32_t tileID, bool icon) const
{
    // For example, 90106 with icon set resolves IconDiaHuntFeather, and without it
    // ItemDiaHuntFeather.
    if (tileID == GameDefine::ItemDiaHuntFeather)
        return Picture(icon ? IconDiaHuntFeather : ItemDiaHuntFeather);
    if (tileID == GameDefine::ItemDiaHuntClover)
        return Picture(icon ? IconDiaHuntClover : ItemDiaHuntClover);
    return nullptr;
}

std::shared_ptr<Engine::Sprite> ItemConfig::GetDiamondHuntByType(DiaHuntItemType type, bool icon) const
{
    // Translates the type to its item id and delegates, so the choice between icon and item
    // picture is made in one place.
    switch (type)
    {
    case DiaHuntItemType::feather:
        return GetDiamondHuntItem(GameDefine::ItemDiaHuntFeather, icon);
    case DiaHuntItemType::clover:
        return GetDiamondHuntItem(GameDefine::ItemDiaHuntClover, icon);
    default:
        return nullptr;
    }
}

void ItemConfig::SetThemeThumbnailSource(ThemeThumbnailSource source)
{
    // Replaces the earlier source; passing an empty function makes theme ids give null again.
    ThemeThumbnails() = std::move(source);
}

void from_json(const nlohmann::ordered_json& json, ItemConfig& config)
{
    // The keys equal the field names. A new picture needs a line here as well as a field, or its
    // reference stays empty and the lookup gives null.
    const auto& object = Internal::RequireObject(json);
    Internal::ReadField(object, "ItemCoin", config.ItemCoin);
    Internal::ReadField(object, "ItemStar", config.ItemStar);
    Internal::ReadField(object, "ItemShuffle", config.ItemShuffle);
    Internal::ReadField(object, "ItemHint", config.ItemHint);
    Internal::ReadField(object, "ItemRefill", config.ItemRefill);
    Internal::ReadField(object, "IconDiaHuntClover", config.IconDiaHuntClover);
    Internal::ReadField(object, "ItemDiaHuntClover", config.ItemDiaHuntClover);
    Internal::ReadField(object, "IconDiaHuntFeather", config.IconDiaHuntFeather);
    Internal::ReadField(object, "ItemDiaHuntFeather", config.ItemDiaHuntFeather);
}
} // namespace VornFramework

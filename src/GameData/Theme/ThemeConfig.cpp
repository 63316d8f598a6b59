/*
 * Converts the theme catalogue to and from JSON and builds a fixed sample catalogue. The
 * conversions nest: a catalogue converts its styles, and a style its title and its themes. They
 * stand in the global namespace beside their types, because nlohmann::json finds them by
 * argument-dependent lookup; moving only one of the two would break the nested conversions.
 */
#include "GameData/Theme/ThemeConfig.h"

#include "GameData/Internal/JsonFields.h"

#include <nlohmann/json.hpp>

namespace
{
ThemeConfigItem Item(int32_t id, ThemeLockType type, int32_t value)
{
    ThemeConfigItem item;
    item.id = id;
    item.lock_type = type;
    item.lock_value = value;
    return item;
}

// Fills only the English title; the other parts of title_il keep their defaults.
ThemeStyle Style(std::string id, std::string title, std::vector<ThemeConfigItem> items)
{
    ThemeStyle style;
    style.id = std::move(id);
    style.title_il.en = std::move(title);
    style.items = std::move(items);
    return style;
}
} // namespace

ThemeConfig ThemeConfig::CheatThemeConfig()
{
    using T = ThemeLockType;
    ThemeConfig config;
    // Ids are 70000 plus 100 for each style before this one plus the position from 1, so 70203 is
    // the third theme of the third style. The first three themes of a style unlock by level, with
    // thresholds rising from 1 to 210 across the catalogue; the fourth asks for an ad or coins.
    config.items = {
        Style("style_green", "Rainforset",
              {Item(70001, T::level, 1), Item(70002, T::level, 10), Item(70003, T::level, 30),
               Item(70004, T::ad, 1)}),
        Style("style_grey", "Beach",
              {Item(70101, T::level, 50), Item(70102, T::level, 70), Item(70103, T::level, 90),
               Item(70104, T::coin, 100)}),
        Style("style_blue", "Clean Lake",
              {Item(70201, T::level, 110), Item(70202, T::level, 130), Item(70203, T::level, 150),
               Item(70204, T::coin, 200)}),
        Style("style_green", "Maple Leaf",
              {Item(70301, T::level, 170), Item(70302, T::level, 190), Item(70303, T::level, 210),
               Item(70304, T::coin, 200)}),
    };
    return config;
}

void to_json(nlohmann::ordered_json& json, const ThemeConfigItem& item)
{
    json = nlohmann::ordered_json{{"id", item.id},
                                  {"lock_type", static_cast<int32_t>(item.lock_type)},
                                  {"lock_value", item.lock_value},
                                  {"banner_color", item.banner_color},
                                  {"music", item.music}};
    // An empty digest is left out rather than written as an empty string, so a theme without
    // digests has no such keys in the file.
    if (!item.asset_sha256.empty())
        json["asset_sha256"] = item.asset_sha256;
    if (!item.thumbnail_sha256.empty())
        json["thumbnail_sha256"] = item.thumbnail_sha256;
}

void from_json(const nlohmann::ordered_json& json, ThemeConfigItem& item)
{
    using namespace VornFramework::Internal;
    const auto& object = RequireObject(json);
    ReadField(object, "id", item.id);
    // The enum travels as its number. Starting from the item's present value keeps that value when
    // the read leaves lockType untouched. The enum has a fixed int32_t base, so the cast back is
    // defined for numbers other than 1 to 3 as well, and they are stored as they came.
    int32_t lockType = static_cast<int32_t>(item.lock_type);
    ReadField(object, "lock_type", lockType);
    item.lock_type = static_cast<ThemeLockType>(lockType);
    ReadField(object, "lock_value", item.lock_value);
    ReadField(object, "banner_color", item.banner_color);
    ReadField(object, "music", item.music);
    ReadField(object, "asset_sha256", item.asset_sha256);
    ReadField(object, "thumbnail_sha256", item.thumbnail_sha256);
}

void to_json(nlohmann::ordered_json& json, const ThemeStyle& style)
{
    nlohmann::ordered_json title;
    to_json(title, style.title_il);
    json = nlohmann::ordered_json{{"id", style.id}, {"title_il", title}, {"items", style.items}};
}

void from_json(const nlohmann::ordered_json& json, ThemeStyle& style)
{
    using namespace VornFramework::Internal;
    const auto& object = RequireObject(json);
    ReadField(object, "id", style.id);
    if (const auto* title = FindField(object, "title_il"))
        from_json(*title, style.title_il);
    ReadField(object, "items", style.items);
}

void to_json(nlohmann::ordered_json& json, const ThemeConfig& config)
{
    json = nlohmann::ordered_json{{"items", config.items}};
}

void from_json(const nlohmann::ordered_json& json, ThemeConfig& config)
{
    using namespace VornFramework::Internal;
    ReadField(RequireObject(json), "items", config.items);
    // The limit holds for the themes of all styles together, not for each style. With ids 70000 to
    // 79999 it is 10000: two styles of 5000 pass, and one theme more throws, which makes the whole
    // catalogue unusable to the caller.
    size_t themes = 0;
    for (const ThemeStyle& style : config.items)
        themes += style.items.size();
    if (themes > ThemeConfig::MaxThemes)
        throw JsonFieldError("the catalogue lists more themes than theme ids exist");
}

#pragma once

#include "GameData/IL.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

// How a theme unlocks.
enum class ThemeLockType : int32_t
{
    level = 1,
    coin = 2,
    ad = 3,
};

// One theme of the catalogue. The two digests are of the files the game downloads for it
// (lower-case hex SHA-256); a theme without them is never downloaded.
struct ThemeConfigItem
{
    int32_t id = 0;
    ThemeLockType lock_type = ThemeLockType::level;
    int32_t lock_value = 0;
    std::string banner_color;
    std::string music;
    std::string asset_sha256;
    std::string thumbnail_sha256;
};

// A style: a titled group of themes in display order.
struct ThemeStyle
{
    std::string id;
    VornFramework::IL title_il;
    std::vector<ThemeConfigItem> items;
};

// The theme catalogue: the styles in display order.
struct ThemeConfig
{
    static constexpr int32_t ThemeIdMin = 70000;
    static constexpr int32_t ThemeIdMax = 79999;
    // More themes than the id range holds is no catalogue.
    static constexpr size_t MaxThemes = ThemeIdMax - ThemeIdMin + 1;

    std::vector<ThemeStyle> items;

    static bool IsThemeID(int32_t id) { return id >= ThemeIdMin && id <= ThemeIdMax; }
    // A catalogue for developer use: four styles of four themes, English titles only.
    static ThemeConfig CheatThemeConfig();
};

void to_json(nlohmann::ordered_json& json, const ThemeConfigItem& item);
void from_json(const nlohmann::ordered_json& json, ThemeConfigItem& item);
void to_json(nlohmann::ordered_json& json, const ThemeStyle& style);
void from_json(const nlohmann::ordered_json& json, ThemeStyle& style);
void to_json(nlohmann::ordered_json& json, const ThemeConfig& config);
void from_json(const nlohmann::ordered_json& json, ThemeConfig& config);

#pragma once

#include "TileGamePlay/LevelEnums.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TileGamePlay
{
// One picture style: its category, how many pictures its atlas holds (sprites "0" .. Count - 1)
// and the catalogue key of that atlas.
struct TileStyleItem
{
    ETileCategory Category = ETileCategory::None;
    int32_t Count = 0;
    std::string AssetKey;
};

// The list of picture styles, the packaged asset "TileStylesConfig". Atlas keys come from this
// packaged file only: nothing downloaded names an atlas.
class TileStylesConfig
{
public:
    static constexpr const char* AssetPath = "TileStylesConfig";
    // Bounds on the packaged file: a style list is small.
    static constexpr size_t MaxStyles = 64;
    static constexpr int32_t MaxCount = 1024;

    std::vector<TileStyleItem> Datas;

    // The first style of that category, or null.
    const TileStyleItem* GetStyle(ETileCategory category) const;
    // Styles of another category with at least typeNum pictures and an atlas.
    std::vector<const TileStyleItem*> GetCanChangeStyles(int32_t typeNum, ETileCategory category) const;
    // The category of one of those, picked with a freshly seeded generator; none when none qualifies.
    std::optional<ETileCategory> GetCanChangeTileCategory(int32_t typeNum, ETileCategory category) const;

    // The packaged asset, read once; null (logged) when it is missing or broken.
    static std::shared_ptr<const TileStylesConfig> LoadConfig();
    // Reads the asset's text; a broken entry fails the whole list (reason set).
    static std::optional<TileStylesConfig> Parse(std::string_view text, std::string& reason);
};
} // namespace TileGamePlay

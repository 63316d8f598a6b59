/*
 * Reads the list of tile picture styles from a JSON asset and answers lookups on it. LoadConfig
 * fetches the asset, has Parse check it and keeps the result for later calls. Parse accepts the
 * whole list or nothing, so the lookups can rely on its bounds. The lookups return pointers into
 * Datas, which hold only while the config lives and its list is not changed.
 */
#include "Views/Level/TileStylesConfig.h"

#include "Engine/Assets/Asset.h"
#include "GameData/StorageAsset/GameAssetManager.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/Random.h"
#include "VornFramework/Utils/TimeUtil.h"

#include <nlohmann/json.hpp>

namespace TileGamePlay
{
namespace
{
constexpr const char* TAG = "Level";
// Compared at the very start of a key: "Atlases/Fruit" passes, "Old/Atlases/Fruit" does not.
constexpr std::string_view AtlasKeyPrefix = "Atlases/";
constexpr size_t MaxAssetKeyLength = 128;
} // namespace

const TileStyleItem* TileStylesConfig::GetStyle(ETileCategory category) const
{
    for (const TileStyleItem& item : Datas)
    {
        if (item.Category == category)
            return &item;
    }
    return nullptr;
}

std::vector<const TileStyleItem*> TileStylesConfig::GetCanChangeStyles(int32_t typeNum,
                                                                       ETileCategory category) const
{
    std::vector<const TileStyleItem*> styles;
    for (const TileStyleItem& item : Datas)
    {
        // A style must cover every type in use: for typeNum 12, a Count of 12 qualifies and 11
        // does not.
        if (item.Count >= typeNum && item.Category != category && !item.AssetKey.empty())
            styles.push_back(&item);
    }
    return styles;
}

std::optional<ETileCategory> TileStylesConfig::GetCanChangeTileCategory(int32_t typeNum,
                                                                        ETileCategory category) const
{
    const auto styles = GetCanChangeStyles(typeNum, category);
    // This check must come before the pick, since an empty list has no valid index.
    if (styles.empty())
        return std::nullopt;
    Vorn::Random random(static_cast<uint64_t>(VornFramework::TimeUtil::GetCurrentTimeStamp()));
    return styles[static_cast<size_t>(random.Next(0, static_cast<int32_t>(styles.size())))]->Category;
}

std::optional<TileStylesConfig> TileStylesConfig::Parse(std::string_view text, std::string& reason)
{
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the check below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const auto datas = json.is_object() ? json.find("Datas") : json.end();
    if (!json.is_object() || datas == json.end() || !datas->is_array())
    {
        reason = "no Datas list";
        return std::nullopt;
    }
    if (datas->size() > MaxStyles)
    {
        reason = "more than " + std::to_string(MaxStyles) + " styles";
        return std::nullopt;
    }
    TileStylesConfig config;
    for (const auto& entry : *datas)
    {
        // The object test comes first because value() throws on other types. A missing key yields
        // null, so it fails the same type test as a wrong value; a Count of 3.0 is refused as
        // well.
        if (!entry.is_object() || !entry.value("Category", nlohmann::json()).is_number_integer() ||
            !entry.value("Count", nlohmann::json()).is_number_integer() ||
            !entry.value("AssetKey", nlohmann::json()).is_string())
        {
            reason = "a style without Category, Count and AssetKey";
            return std::nullopt;
        }
        TileStyleItem item;
        // Both numbers are read as 64 bits and narrowed only after the range check. Read as 32
        // bits, a count of 4294967297 could turn into 1 and pass.
        const auto category = entry["Category"].get<int64_t>();
        const auto count = entry["Count"].get<int64_t>();
        item.AssetKey = entry["AssetKey"].get<std::string>();
        if (category < static_cast<int64_t>(ETileCategory::Butterfly) ||
            category > static_cast<int64_t>(ETileCategory::MarineOrganism) || count < 0 || count > MaxCount)
        {
            reason =
                "a style with category " + std::to_string(category) + " and count " + std::to_string(count);
            return std::nullopt;
        }
        // Only the baked atlases may be named; an empty key marks a style without pictures.
        if (!item.AssetKey.empty() &&
            (item.AssetKey.size() > MaxAssetKeyLength || item.AssetKey.rfind(AtlasKeyPrefix, 0) != 0))
        {
            reason = "an atlas key outside " + std::string(AtlasKeyPrefix);
            return std::nullopt;
        }
        item.Category = static_cast<ETileCategory>(category);
        item.Count = static_cast<int32_t>(count);
        config.Datas.push_back(std::move(item));
    }
    return config;
}

std::shared_ptr<const TileStylesConfig> TileStylesConfig::LoadConfig()
{
    // Only a success is kept here: after a missing or broken asset, the next call tries again.
    static std::shared_ptr<const TileStylesConfig> loaded;
    if (loaded)
        return loaded;
    auto asset = GameModules::GameAssetManager::Instance().LoadAsset<const Engine::Asset>(AssetPath);
    if (!asset || !asset->IsValid())
    {
        Vorn::Log::E(TAG, "TileStylesConfig is missing");
        return nullptr;
    }
    std::string reason;
    auto config = Parse(asset->Text(), reason);
    if (!config)
    {
        Vorn::Log::E(TAG, "TileStylesConfig is broken: " + reason);
        return nullptr;
    }
    loaded = std::make_shared<const TileStylesConfig>(std::move(*config));
    return loaded;
}
} // namespace TileGamePlay

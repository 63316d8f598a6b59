#pragma once

#include "TileGamePlay/LevelData.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TileGamePlay
{
// Root of the level arrangement file: level n is Datas[n - 1].
class LevelArrange
{
public:
    std::vector<LevelData> Datas;

    // The record of level n, or nullptr when the file has no such level.
    const LevelData* GetLevel(int32_t level) const;

    // Parses the file text; nullopt (with one logged line) when it is not a JSON object whose
    // "Datas" is a list.
    static std::optional<LevelArrange> FromJsonText(std::string_view text);
    std::string ToJsonText(int indent = -1) const;
};

void to_json(nlohmann::ordered_json& json, const LevelArrange& arrange);
void from_json(const nlohmann::ordered_json& json, LevelArrange& arrange);
void from_json(const nlohmann::json& json, LevelArrange& arrange);
} // namespace TileGamePlay

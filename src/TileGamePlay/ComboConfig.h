#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace TileGamePlay
{
// One combo step: the window after it and the star multiplier it gives.
struct ComboItem
{
    float duration = 0.0f;
    double mul = 0.0;
};

// Combo windows and multipliers, remotely configurable under "combo". Until the config registry
// feeds a fetched value, the built-in steps apply.
class ComboConfig
{
public:
    static constexpr std::string_view remoteKey = "combo";

    int32_t startDuration = 5;
    std::vector<ComboItem> datas;

    ComboConfig() { InitDefaultValue(); }
    void InitDefaultValue();

    // Step index, or the last step past the end; nullptr for an empty list.
    const ComboItem* GetCombo(int32_t index) const;
};

// Fields missing from a remote value keep their built-in values.
void to_json(nlohmann::json& json, const ComboConfig& config);
void from_json(const nlohmann::json& json, ComboConfig& config);
} // namespace TileGamePlay

#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

// One reward: an item id (GameDefine) and how many of it. The count may be 0 or negative; the
// side that grants it clamps the resulting stock.
class RewardItem
{
public:
    int32_t id = 0;
    int32_t num = 0;

    RewardItem() = default;
    RewardItem(int32_t id, int32_t num) : id(id), num(num) {}
    // One pair "id,count" ("90001,20"). A part that is no valid 32-bit integer (blanks around it
    // and a sign are fine) reads as 0; parts after the second are ignored; a text without a
    // comma has no count (0).
    explicit RewardItem(std::string_view rewardStr);

    bool operator==(const RewardItem&) const = default;

    // The lenient integer rule of reward texts: 0 for anything that is not one.
    static int32_t ParseInt(std::string_view text);
};

// {"id":90001,"num":20}; missing fields read as 0.
void to_json(nlohmann::json& json, const RewardItem& item);
void from_json(const nlohmann::json& json, RewardItem& item);
void to_json(nlohmann::ordered_json& json, const RewardItem& item);
void from_json(const nlohmann::ordered_json& json, RewardItem& item);

#pragma once

#include "GameData/Player/PlayerData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VornFramework
{
// The stored form of the player record: one compact JSON object under SAVE_KEY whose keys are
// these fields, in this order.
class PlayerDataV2
{
public:
    static constexpr const char* SAVE_KEY = "quorvelantix_player_data_v2";

    std::string uuid;
    int32_t coin = 0;
    int32_t freeCoin = 0;
    int32_t iapCoin = 0;
    int32_t level = 0;
    int32_t bLevel = 0;
    int32_t star = 0;
    int32_t propHint = 0;
    int32_t propShuffle = 0;
    int32_t propRefill = 0;
    bool noAD = false;
    bool isPayer = false;
    double payMoney = 0.0;
    int32_t starRewardTimes = 0;
    // Always written false; ignored on load.
    bool isCheat = false;
    int32_t curLevel = 0;
    int32_t curLevelPlayCount = 0;

    static PlayerDataV2 From(const PlayerData& record);
    std::string ToJsonText() const;
    // Keys the text leaves out stay 0, false or empty and unknown keys are ignored; a text that
    // is no JSON object, or a value of the wrong type, gives nullopt and the reason.
    static std::optional<PlayerDataV2> Parse(const std::string& text, std::string& error);
};
} // namespace VornFramework

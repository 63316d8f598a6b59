#pragma once

#include "GameData/Player/PlayerData.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace VornFramework
{
// The cloud copy of the player record: the document fields carry these names exactly.
class FireStore_PlayerData
{
public:
    std::string UUID;
    int32_t Coin = 0;
    int32_t FreeCoin = 0;
    int32_t IapCoin = 0;
    int32_t Level = 0;
    int32_t Star = 0;
    int32_t StarRewardTimes = 0;
    int32_t PropHint = 0;
    int32_t PropShuffle = 0;
    int32_t PropRefill = 0;
    bool NoAD = false;
    bool IsPayer = false;
    bool IsBuyBeginnerPack = false;
    double PayMoney = 0.0;

    static FireStore_PlayerData From(const PlayerData& record);
    // "UUID: u1, Coin: 115, Level: 1, ..." (without FreeCoin, IapCoin and IsBuyBeginnerPack).
    std::string ToString() const;
};

void to_json(nlohmann::json& json, const FireStore_PlayerData& record);
void from_json(const nlohmann::json& json, FireStore_PlayerData& record);
} // namespace VornFramework

/*
 * Turns the player record into a plain copy that can be logged and written as JSON, and reads such
 * JSON back. From fills the copy through the record's getters, ToString gives the line that the
 * upload logs, and to_json and from_json map the fields to keys of the same names. The two key
 * lists must stay alike, or a written value would be missed on reading.
 */
#include "GameData/Player/FireStore_PlayerData.h"

#include "GameData/Internal/JsonFields.h"
#include "Vorn.Runtime/Log/SafeFormat.h"

#include <nlohmann/json.hpp>

namespace VornFramework
{
FireStore_PlayerData FireStore_PlayerData::From(const PlayerData& record)
{
    FireStore_PlayerData copy;
    copy.UUID = record.UUID();
    copy.Coin = record.Coin();
    copy.FreeCoin = record.FreeCoin();
    copy.IapCoin = record.IapCoin();
    copy.Level = record.Level();
    copy.Star = record.Star();
    copy.StarRewardTimes = record.StarRewardTimes();
    copy.PropHint = record.PropHint();
    copy.PropShuffle = record.PropShuffle();
    copy.PropRefill = record.PropRefill();
    copy.NoAD = record.NoAD();
    copy.IsPayer = record.IsPayer();
    copy.IsBuyBeginnerPack = false;
    copy.PayMoney = record.PayMoney();
    return copy;
}

std::string FireStore_PlayerData::ToString() const
{
    // The arguments alternate name and value, so eleven pairs fill {0} to {21}. A further field
    // needs a new placeholder pair and a new argument pair at the same position.
    return Vorn::SafeFormat(
        "{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}, {10}: {11}, {12}: {13}, {14}: {15}, "
        "{16}: {17}, {18}: {19}, {20}: {21}",
        "UUID", UUID, "Coin", Coin, "Level", Level, "Star", Star, "StarRewardTimes", StarRewardTimes,
        "PropHint", PropHint, "PropShuffle", PropShuffle, "PropRefill", PropRefill, "NoAD", NoAD, "IsPayer",
        IsPayer, "PayMoney", PayMoney);
}

void to_json(nlohmann::json& json, const FireStore_PlayerData& record)
{
    // The braces make an object because every inner list is a pair that begins with a text; one
    // entry of another shape would turn the whole value into an array.
    json = nlohmann::json{{"UUID", record.UUID},
                          {"Coin", record.Coin},
                          {"FreeCoin", record.FreeCoin},
                          {"IapCoin", record.IapCoin},
                          {"Level", record.Level},
                          {"Star", record.Star},
                          {"StarRewardTimes", record.StarRewardTimes},
                          {"PropHint", record.PropHint},
                          {"PropShuffle", record.PropShuffle},
                          {"PropRefill", record.PropRefill},
                          {"NoAD", record.NoAD},
                          {"IsPayer", record.IsPayer},
                          {"IsBuyBeginnerPack", record.IsBuyBeginnerPack},
                          {"PayMoney", record.PayMoney}};
}

// Fields are assigned as they are read, so a failure leaves the record partly filled: with a text
// under "Level", the JsonFieldError comes after UUID and the three coin fields have been taken
// over. Read into a fresh record when the old values must survive a failure.
void from_json(const nlohmann::json& json, FireStore_PlayerData& record)
{
    const auto& object = Internal::RequireObject(json);
    Internal::ReadField(object, "UUID", record.UUID);
    Internal::ReadField(object, "Coin", record.Coin);
    Internal::ReadField(object, "FreeCoin", record.FreeCoin);
    Internal::ReadField(object, "IapCoin", record.IapCoin);
    Internal::ReadField(object, "Level", record.Level);
    Internal::ReadField(object, "Star", record.Star);
    Internal::ReadField(object, "StarRewardTimes", record.StarRewardTimes);
    Internal::ReadField(object, "PropHint", record.PropHint);
    Internal::ReadField(object, "PropShuffle", record.PropShuffle);
    Internal::ReadField(object, "PropRefill", record.PropRefill);
    Internal::ReadField(object, "NoAD", record.NoAD);
    Internal::ReadField(object, "IsPayer", record.IsPayer);
    Internal::ReadField(object, "IsBuyBeginnerPack", record.IsBuyBeginnerPack);
    Internal::ReadField(object, "PayMoney", record.PayMoney);
}
} // namespace VornFramework

/*
 * Converts the player record to and from its stored JSON text. On a save, From copies the live
 * record into this plain struct and ToJsonText serializes it; on a load, Parse rebuilds the
 * struct, from which PlayerDataVersionHandler builds a live record. The key names have to match in
 * ToJsonText and Parse, because a key that Parse does not find leaves its field at the default
 * without an error.
 */
#include "GameData/Player/PlayerDataV2.h"

#include "Engine/Core/JsonInput.h"
#include "GameData/Internal/JsonFields.h"

#include <exception>
#include <nlohmann/json.hpp>

namespace VornFramework
{
// Takes a full snapshot, so the text can be made without the live record. A new field has to be
// added here, in ToJsonText, in Parse and in the handler's Build, or it is lost between two
// launches.
PlayerDataV2 PlayerDataV2::From(const PlayerData& record)
{
    PlayerDataV2 stored;
    stored.uuid = record.UUID();
    stored.coin = record.Coin();
    stored.freeCoin = record.FreeCoin();
    stored.iapCoin = record.IapCoin();
    stored.level = record.Level();
    stored.bLevel = record.BLevel();
    stored.star = record.Star();
    stored.propHint = record.PropHint();
    stored.propShuffle = record.PropShuffle();
    stored.propRefill = record.PropRefill();
    stored.noAD = record.NoAD();
    stored.isPayer = record.IsPayer();
    stored.payMoney = record.PayMoney();
    stored.starRewardTimes = record.StarRewardTimes();
    stored.isCheat = false;
    stored.curLevel = record.CurrentLevel();
    stored.curLevelPlayCount = record.CurrentLevelPlayCount();
    return stored;
}

std::string PlayerDataV2::ToJsonText() const
{
    // The ordered variant keeps the keys in the order of insertion; the default json type would
    // sort them by name. The order of the assignments below is therefore the stored order.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["uuid"] = uuid;
    json["coin"] = coin;
    json["freeCoin"] = freeCoin;
    json["iapCoin"] = iapCoin;
    json["level"] = level;
    json["bLevel"] = bLevel;
    json["star"] = star;
    json["propHint"] = propHint;
    json["propShuffle"] = propShuffle;
    json["propRefill"] = propRefill;
    json["noAD"] = noAD;
    json["isPayer"] = isPayer;
    json["payMoney"] = payMoney;
    json["starRewardTimes"] = starRewardTimes;
    // A constant, not the member, so the text says false whatever the struct holds.
    json["isCheat"] = false;
    json["curLevel"] = curLevel;
    json["curLevelPlayCount"] = curLevelPlayCount;
    // Replaced rather than failing on a uuid that is not valid UTF-8.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Gives a complete struct or none: the fields are read into a local that is dropped when one of
// them fails. On success error is left as it was.
std::optional<PlayerDataV2> PlayerDataV2::Parse(const std::string& text, std::string& error)
{
    auto json = Engine::ParseOrderedJsonInput(text, "the player record");
    // A syntax error shows up as a discarded value and not as an exception, so it needs its own
    // check ahead of the try block.
    if (json.is_discarded())
    {
        error = "not JSON";
        return std::nullopt;
    }
    try
    {
        const auto& object = Internal::RequireObject(json);
        PlayerDataV2 stored;
        Internal::ReadField(object, "uuid", stored.uuid);
        Internal::ReadField(object, "coin", stored.coin);
        Internal::ReadField(object, "freeCoin", stored.freeCoin);
        Internal::ReadField(object, "iapCoin", stored.iapCoin);
        Internal::ReadField(object, "level", stored.level);
        Internal::ReadField(object, "bLevel", stored.bLevel);
        Internal::ReadField(object, "star", stored.star);
        Internal::ReadField(object, "propHint", stored.propHint);
        Internal::ReadField(object, "propShuffle", stored.propShuffle);
        Internal::ReadField(object, "propRefill", stored.propRefill);
        Internal::ReadField(object, "noAD", stored.noAD);
        Internal::ReadField(object, "isPayer", stored.isPayer);
        Internal::ReadField(object, "payMoney", stored.payMoney);
        Internal::ReadField(object, "starRewardTimes", stored.starRewardTimes);
        // isCheat is skipped on purpose between these reads; it keeps its default false even if
        // the text says true.
        Internal::ReadField(object, "curLevel", stored.curLevel);
        Internal::ReadField(object, "curLevelPlayCount", stored.curLevelPlayCount);
        return stored;
    }
    catch (const std::exception& e)
    {
        // This text becomes the reason that ReplaceUnreadable logs.
        error = e.what();
        return std::nullopt;
    }
}
} // namespace VornFramework

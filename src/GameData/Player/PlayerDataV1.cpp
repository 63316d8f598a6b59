/*
 * Reads the legacy preferences, one key per field, into a plain struct that
 * PlayerDataVersionHandler uses to migrate an old player. Read fills the struct, IsPresent then
 * decides between a migration and a new record, and ToString gives the text for the load log.
 * Nothing here writes to the store.
 */
#include "GameData/Player/PlayerDataV1.h"

#include "Engine/Storage/PreferenceStore.h"
#include "Vorn.Runtime/Log/SafeFormat.h"

#include <charconv>
#include <string_view>

namespace VornFramework
{
namespace
{
// Switches are kept as integers: 0 or a missing key is false, any other number is true.
bool ReadBool(const Engine::PreferenceStore& store, const char* key)
{
    return store.GetInt(key, 0) != 0;
}

// Doubles the preference store cannot hold as floats are kept as text.
double ReadDouble(const Engine::PreferenceStore& store, const char* key)
{
    // Text takes precedence; the float is read only when there is no text.
    if (std::string text = store.GetString(key); !text.empty())
    {
        double value = 0.0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text has to be a number: "12.5" gives 12.5, while "12.5x" or " 12.5" gives 0.0
        // and does not fall back to the float.
        return error == std::errc() && end == text.data() + text.size() ? value : 0.0;
    }
    return static_cast<double>(store.GetFloat(key, 0.0f));
}
} // namespace

PlayerDataV1 PlayerDataV1::Read(const Engine::PreferenceStore& store)
{
    PlayerDataV1 legacy;
    legacy.PlayerDataVersion = store.GetInt("PlayerDataVersion", 0);
    legacy.UUID = store.GetString("_uuid");
    legacy.Coin = store.GetInt("_coin", 0);
    legacy.FreeCoin = store.GetInt("_freeCoin", 0);
    legacy.IapCoin = store.GetInt("_iapCoin", 0);
    legacy.Level = store.GetInt("_level", 0);
    legacy.BLevel = store.GetInt("_bLevel", 0);
    legacy.Star = store.GetInt("_star", 0);
    legacy.StarRewardTimes = store.GetInt("_starRewardTimes", 0);
    legacy.PropHint = store.GetInt("_propHint", 0);
    legacy.PropShuffle = store.GetInt("_propShuffle", 0);
    legacy.PropRefill = store.GetInt("_propRefill", 0);
    legacy.NoAD = ReadBool(store, "_noAD");
    legacy.IsPayer = ReadBool(store, "_isPayer");
    legacy.PayMoney = ReadDouble(store, "_payMoney");
    legacy.IsCheat = ReadBool(store, "_isCheat");
    return legacy;
}

// PlayerDataVersion and IsCheat are left out, so a store holding only those counts as no record
// and the player starts new. Counts must be above 0 to be evidence, since 0 is also what a missing
// key reads as.
bool PlayerDataV1::IsPresent() const
{
    return !UUID.empty() || Coin > 0 || FreeCoin > 0 || IapCoin > 0 || Level > 0 || BLevel > 0 || Star > 0 ||
           StarRewardTimes > 0 || PropHint > 0 || PropShuffle > 0 || PropRefill > 0 || NoAD || IsPayer ||
           PayMoney > 0.0;
}

// The UUID is not among the lines, so the load log does not carry it.
std::string PlayerDataV1::ToString() const
{
    std::string text = Vorn::SafeFormat("[Game] --- PlayerData: V{0} ---\n", PlayerDataVersion);
    auto line = [&text](std::string_view name, const auto& value)
    { text += Vorn::SafeFormat("\t {0}:{1}\n", name, value); };
    line("Coin", Coin);
    line("FreeCoin", FreeCoin);
    line("IapCoin", IapCoin);
    line("Star", Star);
    line("Level", Level);
    line("BLevel", BLevel);
    line("Hint", PropHint);
    line("Refill", PropRefill);
    line("Shuffle", PropShuffle);
    line("NoAD", NoAD);
    line("IsPayer", IsPayer);
    line("PayMoney", PayMoney);
    line("StarRewardTimes", StarRewardTimes);
    line("IsCheat", IsCheat);
    return text;
}
} // namespace VornFramework

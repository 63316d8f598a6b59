/*
 * Picks the player record at launch and connects it to the background writer. Resolve prefers the
 * stored JSON, then the legacy keys, then a new record, and each of these paths builds a
 * PlayerData whose save handler is SaveData. From then on every setter call, including the
 * corrections made while loading, sends the whole record as JSON to PlayerRecordWriter. Stored
 * text that cannot be parsed is copied to a backup key before a new record takes its place.
 */
#include "GameData/Player/PlayerDataVersionHandler.h"

#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "GameData/Player/PlayerDataV1.h"
#include "GameData/Player/PlayerDataV2.h"
#include "GameData/Player/PlayerRecordWriter.h"
#include "GameServices/VornSDKService.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Utils/TimeUtil.h"

#include <limits>

namespace VornFramework
{
namespace
{
Engine::PreferenceStore& Store()
{
    return Engine::PreferenceStore::Default();
}

// The constructor does not save, so building a record from stored data writes nothing by itself.
// Its argument order differs from the field order of PlayerDataV2: starRewardTimes comes right
// after star. Neighbouring integers swapped here would still compile.
std::unique_ptr<PlayerData> Build(const PlayerDataV2& stored)
{
    return std::make_unique<PlayerData>(stored.uuid, stored.coin, stored.freeCoin, stored.iapCoin,
                                        stored.level, stored.bLevel, stored.star, stored.starRewardTimes,
                                        stored.propHint, stored.propShuffle, stored.propRefill, stored.noAD,
                                        stored.isPayer, stored.payMoney, stored.curLevel,
                                        stored.curLevelPlayCount, &PlayerDataVersionHandler::SaveData);
}
} // namespace

std::unique_ptr<PlayerData> PlayerDataVersionHandler::Resolve()
{
    // A record of an earlier load may still be on its way into the store.
    PlayerRecordWriter::WaitIdle();
    // An existing key with an empty text is treated like a missing one: the legacy keys are tried
    // next, and no backup is made.
    if (Store().HasKey(PlayerDataV2::SAVE_KEY))
    {
        std::string text = Store().GetString(PlayerDataV2::SAVE_KEY);
        if (!text.empty())
            return FromStored(text);
    }
    // Read here for the log and the presence check; Migrate reads the keys again for itself.
    PlayerDataV1 legacy = PlayerDataV1::Read(Store());
    Engine::Debug::Log("[QV] --- PlayerData -> init:\n" + legacy.ToString());
    return legacy.IsPresent() ? Migrate() : CreateNew();
}

std::unique_ptr<PlayerData> PlayerDataVersionHandler::FromStored(const std::string& text)
{
    std::string error;
    auto stored = PlayerDataV2::Parse(text, error);
    if (!stored)
        return ReplaceUnreadable(text, error);
    // The level rule runs after Build because it corrects through a setter, which needs the
    // handler in place to save the correction.
    auto record = Build(*stored);
    ApplyLevelRule(*record);
    return record;
}

// The legacy keys hold no current level or play count, so both start at 1. A record that needs
// none of the corrections below is returned without a save; its JSON is first written by a later
// change, and until then a launch migrates again from the untouched legacy keys.
std::unique_ptr<PlayerData> PlayerDataVersionHandler::Migrate()
{
    PlayerDataV1 legacy = PlayerDataV1::Read(Store());
    auto record = std::make_unique<PlayerData>(
        legacy.UUID, legacy.Coin, legacy.FreeCoin, legacy.IapCoin, legacy.Level, legacy.BLevel, legacy.Star,
        legacy.StarRewardTimes, legacy.PropHint, legacy.PropShuffle, legacy.PropRefill, legacy.NoAD,
        legacy.IsPayer, legacy.PayMoney, 1, 1, &PlayerDataVersionHandler::SaveData);
    // Coin repair: early players whose coins were lost in the old release get back what they
    // earned.
    if (record->Level() <= 2 && record->FreeCoin() >= 1 && record->Coin() == 0)
    {
        // With FreeCoin 300, IapCoin 50 and Coin 0, the balance becomes 300 and then 350. Coin is
        // no longer 0 afterwards, and the setter has saved it, so the repair is not repeated.
        record->SetCoin(record->FreeCoin());
        if (record->IapCoin() >= 1)
            record->SetCoin(record->Coin() + record->IapCoin());
    }
    // A legacy record may carry no level at all; level 0 is no playable level.
    if (record->Level() < 1)
        record->SetLevel(1);
    // Has to follow the level correction, since BLevel is derived from the final Level: a legacy
    // Level 0 becomes 1 and BLevel 0.
    ApplyLevelRule(*record);
    return record;
}

// The starting coins also count as FreeCoin, the total earned without a purchase. Nothing is saved
// here: the record reaches the store with its first change, or through the explicit Save in
// ReplaceUnreadable.
std::unique_ptr<PlayerData> PlayerDataVersionHandler::CreateNew()
{
    auto record = std::make_unique<PlayerData>(
        "", GameDefine::Player_Default_Coin, GameDefine::Player_Default_Coin, 0, 1, 1, 0, 0,
        GameDefine::Player_Default_PropHint, GameDefine::Player_Default_PropShuffle,
        GameDefine::Player_Default_PropRefill, false, false, 0.0, 0, 0, &PlayerDataVersionHandler::SaveData);
    using Method = VornSDKService::TransactionMethod;
    // Reports the starting stock to the SDK with the same constants the record was built from, one
    // call per currency.
    VornSDKService::EarnCurrency("coin", GameDefine::Player_Default_Coin, GameDefine::Player_Default_Coin,
                                 "game_start", "", Method::FirstOpen);
    VornSDKService::EarnCurrency("hint", GameDefine::Player_Default_PropHint,
                                 GameDefine::Player_Default_PropHint, "game_start", "", Method::FirstOpen);
    VornSDKService::EarnCurrency("shuffle", GameDefine::Player_Default_PropShuffle,
                                 GameDefine::Player_Default_PropShuffle, "game_start", "", Method::FirstOpen);
    VornSDKService::EarnCurrency("refill", GameDefine::Player_Default_PropRefill,
                                 GameDefine::Player_Default_PropRefill, "game_start", "", Method::FirstOpen);
    return record;
}

std::unique_ptr<PlayerData> PlayerDataVersionHandler::ReplaceUnreadable(const std::string& text,
                                                                        const std::string& reason)
{
    // Finds a free key, so an earlier backup is not overwritten: for the time 1700000000 the key
    // ends in "1700000000", and if that is taken in "1700000000_2", then "_3".
    std::string base = BACKUP_KEY_PREFIX + std::to_string(TimeUtil::GetCurrentTimeStamp());
    std::string backupKey = base;
    for (int n = 2; Store().HasKey(backupKey); ++n)
        backupKey = base + "_" + std::to_string(n);
    // Flushes commit every pending write in one transaction, so the copy is stored no later than
    // the new record that replaces the text, even when this flush fails and a later one succeeds.
    Store().SetString(backupKey, text);
    Store().Flush();
    Engine::Debug::LogError(Vorn::SafeFormat("[Game] --- PlayerData: the stored record is unreadable ({0}); "
                                             "kept as \"{1}\", starting a new record",
                                             reason, backupKey));
    auto record = CreateNew();
    // Needed because CreateNew calls no setter. It replaces the unreadable text under SAVE_KEY.
    record->Save(true);
    return record;
}

// Keeps BLevel one below Level, with Level as the value that counts: Level 7 with BLevel 9 gives
// BLevel 6. A Level of 0 or less gives BLevel 0, which also keeps the subtraction from
// overflowing. A correction goes through SetBLevel and is therefore saved with a flush.
void PlayerDataVersionHandler::ApplyLevelRule(PlayerData& record)
{
    // Widened: a stored BLevel at the 32-bit maximum has no next level to compare with.
    if (int64_t{record.Level()} == int64_t{record.BLevel()} + 1)
        return;
    // For BLevel 2147483647 the widened sum is 2147483648, which no 32-bit Level can equal, so
    // this value ends up here whatever Level is.
    if (record.BLevel() == std::numeric_limits<int32_t>::max())
        Engine::Debug::LogWarning(
            Vorn::SafeFormat("[Game] --- PlayerData: BLevel {0} has no next level; it follows Level {1}",
                             record.BLevel(), record.Level()));
    record.SetBLevel(record.Level() > 0 ? record.Level() - 1 : 0);
}

// The JSON is made on the calling thread; the writer thread gets only the finished string and
// never touches the record, which has no lock of its own.
void PlayerDataVersionHandler::SaveData(const PlayerData& sourceData, bool forceSave)
{
    PlayerRecordWriter::Write(PlayerDataV2::From(sourceData).ToJsonText(), forceSave);
}

bool PlayerDataVersionHandler::WaitForSaves()
{
    return PlayerRecordWriter::WaitIdle();
}
} // namespace VornFramework

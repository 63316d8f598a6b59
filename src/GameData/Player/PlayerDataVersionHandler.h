#pragma once

#include "GameData/Player/PlayerData.h"

#include <memory>
#include <string>

namespace VornFramework
{
// Decides, once per launch, which player record the game plays with: the stored JSON record, a
// record migrated from the legacy keys, or a new one; and saves every change of the records it
// builds.
class PlayerDataVersionHandler
{
public:
    // Stored JSON that does not parse is kept under this prefix plus the time and a counter.
    static constexpr const char* BACKUP_KEY_PREFIX = "quorvelantix_player_data_v2_unreadable_";

    std::unique_ptr<PlayerData> Resolve();

    // The save handler of every record built here: hands the whole record to the writer thread,
    // which stores it and, with forceSave, flushes the store at once (PlayerRecordWriter).
    static void SaveData(const PlayerData& sourceData, bool forceSave);
    // Waits (bounded) until every change handed over is in the store.
    static bool WaitForSaves();

private:
    std::unique_ptr<PlayerData> FromStored(const std::string& text);
    std::unique_ptr<PlayerData> Migrate();
    std::unique_ptr<PlayerData> CreateNew();
    // A record that cannot be read: keep its text under a backup key, log it, and start a new
    // record saved at once, so the broken text is not backed up again at every launch.
    std::unique_ptr<PlayerData> ReplaceUnreadable(const std::string& text, const std::string& reason);
    static void ApplyLevelRule(PlayerData& record);
};
} // namespace VornFramework

#pragma once

#include "GameData/Player/LocalData.h"
#include "GameData/Player/PlayerData.h"
#include "GameData/Player/SettingData.h"
#include "GameData/Reward/RewardItem.h"
#include "Platform/CloudStore/CloudUser.h"
#include "VornFramework/Singleton/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VornFramework
{
// The one owner of the player's saved state at run time and the bookkeeper of every change to
// it: rewards, spending, stars, the level after a win. Each change updates the record (which
// saves itself), raises its game event, keeps the analytics user properties and crash keys in
// step and reports the currency movement. It also uploads a copy of the record to the cloud at
// most once a day after the player has signed in. Main thread only.
class GameGlobalData : public Singleton<GameGlobalData>
{
public:
    static constexpr const char* LastUpdatePlayerDataTimeStampKey = "LastUpdatePlayerDataTimeStamp";
    // Seconds that must pass after an upload before the next one.
    static constexpr int64_t UploadIntervalSeconds = 86400;

    // Null until InitGameData has run.
    static ::VornFramework::PlayerData* PlayerData();
    static ::VornFramework::LocalData& LocalData();
    static ::VornFramework::SettingData& SettingData();

    // Loads the record, the login day and the settings, then runs the callback.
    void InitGameData(std::function<void()> callback);

    // The stock of coins (90001), change picture (90003), shuffle (90004) or hint (90005); -1 for
    // any other id.
    int32_t GetItemCount(int32_t id) const;
    // Sets a stock item (saved) with its user property and crash key; other ids change nothing.
    void SetItemCount(int32_t itemID, int32_t count);
    static std::string GetItemName(int32_t itemID);

    // Grants the stock items of the list (stars, event items and themes are granted elsewhere);
    // a stock never goes below 0. Each item's report carries its own transaction method: IAP for
    // coins bought (productId given), Ads for boosters from an ad, Default otherwise.
    void GetReward(const std::string& scene, const std::vector<RewardItem>& rewardItems,
                   const std::string& productId, bool isAds);
    // Spends costCount of a stock item. Refused (false, nothing changes, nothing is reported)
    // when the id has no stock, the count is negative or more than is held.
    [[nodiscard]] bool CostItem(const std::string& scene, int32_t itemID, int32_t costCount, bool isBoost,
                                bool logSpend, const std::string& boughtItemName);

    void AddStar(int32_t starCount, const std::string& scene, bool isAds, bool isLevelBonus);
    // Stars never go below 0.
    void CostStar(int32_t starCount, const std::string& scene);
    // Opening the star chest spends every star.
    void CostAllStar();
    void UpdateUserDataOnLevelSuccess(int32_t addLevelCount, int32_t addStarCount);
    // Opens the star chest of chestSize stars as one record write, flushed before it returns:
    // every star spent (scene "chest_progress"), the rewards credited (scene "star"), the chest
    // count moved on, and the stars beyond chestSize given back (scene "progress_chest"), reported
    // in that order. A process killed after it returns finds the chest opened once; before, not
    // at all. False when the flush could not be confirmed (logged).
    bool OpenStarChest(int32_t chestSize, const std::vector<RewardItem>& rewards);
    // The level chest's rewards credited (scene "level") the same way: one write, flushed.
    bool OpenLevelChest(const std::vector<RewardItem>& rewards);
    // Flushes the preference store (each level end).
    void SaveData();

    // After a successful sign-in: uploads the record when more than a day has passed since the
    // last successful upload.
    void CheckAndSyncAllPlayerData(const std::optional<Platform::CloudUser>& user);
    void UploadAllPlayerData(const std::optional<Platform::CloudUser>& user);

private:
    friend class Singleton<GameGlobalData>;
    GameGlobalData() = default;

    void InitPlayerData();
    void PlugReaders();
    // Runs change with the record's saves held back, then saves it once and waits for the flush.
    bool CommitInOneWrite(const char* what, const std::function<void()>& change);

    ::VornFramework::LocalData _localData;
    ::VornFramework::SettingData _settingData;
    std::unique_ptr<::VornFramework::PlayerData> _playerData;
};
} // namespace VornFramework

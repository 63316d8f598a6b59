/*
 * Loads the player's state at start and applies the changes to it. InitGameData must come first:
 * it creates the record and connects the widgets, sound and analytics to it. Rewards and spending
 * go through GetItemCount and SetItemCount, then raise events and report to the SDK, while stars
 * and levels are written to the record directly. The two chest methods wrap such changes in
 * CommitInOneWrite, so that they reach storage together.
 */
#include "GameData/Player/GameGlobalData.h"

#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "GameData/Player/PlayerDataVersionHandler.h"
#include "GameData/Player/SettingSoundSwitches.h"
#include "GameServices/AppAnalytics.h"
#include "GameServices/AppAnalyticsContext.h"
#include "GameServices/VornSDKService.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/Sound/SoundManager.h"
#include "VornFramework/UI/UIWidgetSources.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace VornFramework
{
namespace
{
using Method = VornSDKService::TransactionMethod;

// old + delta kept inside 0 .. int32 max.
int32_t ClampedSum(int32_t old, int64_t delta)
{
    // The sum is made in 64 bits so that it cannot overflow before the clamp: 5 with -8 gives -3
    // and is stored as 0, and int32 max with 1 stays at int32 max.
    int64_t sum = static_cast<int64_t>(old) + delta;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

// The same for running totals, which may legitimately go below 0 only as far as int32 reaches.
int32_t Added(int32_t old, int64_t delta)
{
    int64_t sum = static_cast<int64_t>(old) + delta;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The null result doubles as the test for a stock item: SetItemCount gives up on an id that has no
// property here.
const char* PropertyOf(int32_t itemID)
{
    switch (itemID)
    {
    case GameDefine::ItemCoin:
        return AppAnalytics::PropertyCoin;
    case GameDefine::ItemRefill:
        return AppAnalytics::PropertyRefill;
    case GameDefine::ItemShuffle:
        return AppAnalytics::PropertyShuffle;
    case GameDefine::ItemHint:
        return AppAnalytics::PropertyHint;
    default:
        return nullptr;
    }
}

// Sets the user property and the crash key together so that both show the same star count.
void SetStarProperty(int32_t star)
{
    AppAnalytics::SetUserProperty(AppAnalytics::PropertyStar, std::to_string(star));
    AppAnalytics::SetCrashCustomKey(AppAnalytics::PropertyStar, std::to_string(star));
}
} // namespace

::VornFramework::PlayerData* GameGlobalData::PlayerData()
{
    return Instance()._playerData.get();
}

::VornFramework::LocalData& GameGlobalData::LocalData()
{
    return Instance()._localData;
}

::VornFramework::SettingData& GameGlobalData::SettingData()
{
    return Instance()._settingData;
}

// The steps run in order, and the first exception ends them: it is logged, the later steps are
// skipped and the callback does not run. A caller that waits for the callback therefore hears
// nothing after a failed start.
void GameGlobalData::InitGameData(std::function<void()> callback)
{
    try
    {
        Engine::Debug::Log("[Game] --- GameGlobalData #6.1 InitPlayerData");
        InitPlayerData();
        Engine::Debug::Log("[Game] --- GameGlobalData #6.2 InitLocalData");
        _localData.InitLoginTime();
        Engine::Debug::Log("[Game] --- GameGlobalData #6.3 InitSettingData");
        _settingData.Init();
        // Comes after the record and settings are loaded, so the readers find real values from
        // their first call.
        PlugReaders();
        Engine::Debug::Log("[Game] --- GameGlobalData #6.4 Callback");
    }
    catch (const std::exception& e)
    {
        Engine::Debug::LogException(Vorn::SafeFormat("[Game] --- InitGameData get EX: {0}", e.what()));
        return;
    }
    catch (...)
    {
        Engine::Debug::LogException("[Game] --- InitGameData get EX: unknown exception");
        return;
    }
    // Kept outside the try block, so an exception from the callback reaches the caller instead of
    // being logged as a failed load.
    if (callback)
        callback();
}

void GameGlobalData::InitPlayerData()
{
    Engine::Debug::Log("[Game] --- #6.1.1 InitPlayerData: Init");
    _playerData = PlayerDataVersionHandler().Resolve();
    // The SDK service is given the loaded coin figures and the no-ads state here; later, GetReward
    // passes on the free and IAP totals whenever it changes them.
    VornSDKService::SetTotalCoins(_playerData->Coin());
    VornSDKService::SetFreeCoins(_playerData->FreeCoin());
    VornSDKService::SetIapCoins(_playerData->IapCoin());
    VornSDKService::SetBuyNoAds(_playerData->NoAD());
    Engine::Debug::Log("[Game] --- #6.1.1 InitPlayerData.Init over");
}

// Hands out small functions that look the record up at each call instead of holding a pointer to
// it. They stay valid if the record object is replaced, and each copes with a missing record.
void GameGlobalData::PlugReaders()
{
    // The widgets and the sound manager read the record and the settings from here on.
    UIWidgetSources::PlayerCoins = []
    {
        const auto* record = GameGlobalData::PlayerData();
        return record ? record->Coin() : 0;
    };
    UIWidgetSources::PlayerNoAD = []
    {
        const auto* record = GameGlobalData::PlayerData();
        return record && record->NoAD();
    };
    SoundManager::SetSwitches(std::make_unique<SettingSoundSwitches>());
    // The analytics vocabulary and the SDK reports read the record and the settings from here on.
    AppAnalyticsContext::SetReaders({
        .player = []() -> std::optional<AppAnalyticsContext::PlayerSnapshot>
        {
            const auto* record = GameGlobalData::PlayerData();
            // No snapshot at all tells the reader that there is no record, which a snapshot full
            // of zeros could not.
            if (!record)
                return std::nullopt;
            return AppAnalyticsContext::PlayerSnapshot{.level = record->Level(),
                                                       .star = record->Star(),
                                                       .hint = record->PropHint(),
                                                       .shuffle = record->PropShuffle(),
                                                       .refill = record->PropRefill(),
                                                       .coin = record->Coin(),
                                                       .bestLevel = record->BLevel(),
                                                       .noAds = record->NoAD()};
        },
        .setBestLevel =
            [](int level)
        {
            if (auto* record = GameGlobalData::PlayerData())
                record->SetBLevel(level);
        },
        .pushNotificationEnabled = [] { return GameGlobalData::SettingData().EnablePushNotification(); },
    });
}

// The -1 also covers a missing record, so GetReward and CostItem need just one test, below 0, to
// turn away both cases. A real stock of 0 passes that test.
int32_t GameGlobalData::GetItemCount(int32_t id) const
{
    if (!_playerData)
        return -1;
    switch (id)
    {
    case GameDefine::ItemCoin:
        return _playerData->Coin();
    case GameDefine::ItemRefill:
        return _playerData->PropRefill();
    case GameDefine::ItemShuffle:
        return _playerData->PropShuffle();
    case GameDefine::ItemHint:
        return _playerData->PropHint();
    default:
        return -1;
    }
}

// Stores count as given, without a range check; GetReward clamps the value and CostItem checks it
// before they call. No event is raised here, so a caller that changes a stock raises its own.
void GameGlobalData::SetItemCount(int32_t itemID, int32_t count)
{
    const char* property = PropertyOf(itemID);
    if (!_playerData || !property)
        return;
    switch (itemID)
    {
    case GameDefine::ItemCoin:
        _playerData->SetCoin(count);
        break;
    case GameDefine::ItemRefill:
        _playerData->SetPropRefill(count);
        break;
    case GameDefine::ItemShuffle:
        _playerData->SetPropShuffle(count);
        break;
    // Only the hint can arrive here, because PropertyOf has already turned away ids that are not
    // stock items. A new stock item added to PropertyOf needs its own case above, or its count
    // would overwrite the hints.
    default:
        _playerData->SetPropHint(count);
        break;
    }
    AppAnalytics::SetUserProperty(property, std::to_string(count));
    AppAnalytics::SetCrashCustomKey(property, std::to_string(count));
}

// Knows more ids than the stock methods do: the star and the DiaHunt items have names although
// GetItemCount answers -1 for them. The names go into the currency reports, so changing one
// changes what is reported.
std::string GameGlobalData::GetItemName(int32_t itemID)
{
    switch (itemID)
    {
    case GameDefine::ItemCoin:
        return "Coin";
    case GameDefine::ItemStar:
        return "Star";
    case GameDefine::ItemRefill:
        return "Refill";
    case GameDefine::ItemShuffle:
        return "Shuffle";
    case GameDefine::ItemHint:
        return "Hint";
    case GameDefine::ItemDiaHuntDiamond:
        return "DiaHuntDiamond";
    case GameDefine::ItemDiaHuntCrown:
        return "DiaHuntCrown";
    case GameDefine::ItemDiaHuntKey:
        return "DiaHuntKey";
    case GameDefine::ItemDiaHuntClover:
        return "DiaHuntClover";
    case GameDefine::ItemDiaHuntStone:
        return "DiaHuntStone";
    case GameDefine::ItemDiaHuntFeather:
        return "DiaHuntFeather";
    default:
        return "Unknown";
    }
}

void GameGlobalData::GetReward(const std::string& scene, const std::vector<RewardItem>& rewardItems,
                               const std::string& productId, bool isAds)
{
    // One method for the whole grant, whatever the order of its items: a purchase reports IAP
    // for every item, an ad reward Ads, anything else Default.
    const Method method = !productId.empty() ? Method::IAP : isAds ? Method::Ads : Method::Default;
    for (const RewardItem& item : rewardItems)
    {
        // Read afresh for each item, so an id listed twice adds up: 100 coins with rewards of 50
        // and 30 go to 150, then 180.
        int32_t old = GetItemCount(item.id);
        // Skips just this item; the rest of the list is still granted.
        if (old < 0)
            continue;
        int32_t balance = ClampedSum(old, item.num);
        SetItemCount(item.id, balance);
        std::string currencyName = GetItemName(item.id);
        if (item.id == GameDefine::ItemCoin)
        {
            EventMgr::Instance().Raise(EventCoinChange(balance));
            // The totals follow what the coin count really did: a negative reward that hits 0
            // takes away only what was there.
            int32_t change = balance - old;
            // A product id marks the coins as bought. With 30 coins held and a reward of -50, the
            // balance is 0 and change is -30, so a free total of 20 becomes -10, which Added
            // allows.
            if (productId.empty())
            {
                _playerData->SetFreeCoin(Added(_playerData->FreeCoin(), change));
                VornSDKService::SetFreeCoins(_playerData->FreeCoin());
                Engine::Debug::Log(
                    Vorn::SafeFormat("[Game] -- add free coin: {0}/{1}", change, _playerData->FreeCoin()));
            }
            else
            {
                _playerData->SetIapCoin(Added(_playerData->IapCoin(), change));
                VornSDKService::SetIapCoins(_playerData->IapCoin());
                Engine::Debug::Log(
                    Vorn::SafeFormat("[Game] -- add iap coin: {0}/{1}", change, _playerData->IapCoin()));
            }
        }
        VornSDKService::EarnCurrency(currencyName, item.num, balance, scene, "", method);
    }
    // Raised once after the whole list, so listeners see the final stocks, and raised even when
    // the list is empty or every item was skipped.
    EventMgr::Instance().Raise(EventPlayerItemChange());
}

bool GameGlobalData::CostItem(const std::string& scene, int32_t itemID, int32_t costCount, bool isBoost,
                              bool logSpend, const std::string& boughtItemName)
{
    int32_t old = GetItemCount(itemID);
    // The first test catches an id without stock and a missing record. Spending exactly what is
    // held is allowed and leaves 0, and a cost of 0 passes as well. Since costCount lies between 0
    // and old, the subtraction below cannot overflow or go negative.
    if (old < 0 || costCount < 0 || costCount > old)
    {
        Engine::Debug::LogWarning(
            Vorn::SafeFormat("[Game] --- CostItem refused: {0} x{1} with {2} held ({3})", GetItemName(itemID),
                             costCount, old < 0 ? 0 : old, scene));
        return false;
    }
    int32_t balance = old - costCount;
    SetItemCount(itemID, balance);
    EventMgr::Instance().Raise(EventPlayerItemChange());
    Method method = isBoost ? Method::Boost : Method::Default;
    // Names what the spending was for. The three boosters have fixed names and ignore
    // boughtItemName; coins use it, with "not_set" in place of an empty one.
    std::string itemName;
    if (itemID == GameDefine::ItemRefill)
        itemName = "refill";
    else if (itemID == GameDefine::ItemShuffle)
        itemName = "shuffle";
    else if (itemID == GameDefine::ItemHint)
        itemName = "hint";
    else
        itemName = boughtItemName.empty() ? "not_set" : boughtItemName;
    if (itemID == GameDefine::ItemCoin)
    {
        EventMgr::Instance().Raise(EventCoinChange(balance));
        // Replaces the method chosen above, so coin spending is reported as Prop even when isBoost
        // is true.
        method = Method::Prop;
    }
    // logSpend holds back the SDK report alone; the stock and the events have been dealt with by
    // now.
    if (logSpend)
        VornSDKService::SpendCurrency(GetItemName(itemID), costCount, balance, scene, itemName, method);
    return true;
}

// When both flags are set, isAds wins and the method is Ads. The star count is written before it
// is published or reported, so the property, the crash key and the report all show the new total.
void GameGlobalData::AddStar(int32_t starCount, const std::string& scene, bool isAds, bool isLevelBonus)
{
    if (!_playerData)
        return;
    _playerData->SetStar(Added(_playerData->Star(), starCount));
    SetStarProperty(_playerData->Star());
    Method method = isAds ? Method::Ads : (isLevelBonus ? Method::Level : Method::Default);
    VornSDKService::EarnStar(starCount, _playerData->Star(), scene, method);
}

void GameGlobalData::CostStar(int32_t starCount, const std::string& scene)
{
    if (!_playerData)
        return;
    // Widened before the minus sign, as negating the lowest int32 would overflow. With 3 stars
    // held, a cost of 5 leaves 0.
    _playerData->SetStar(ClampedSum(_playerData->Star(), -static_cast<int64_t>(starCount)));
    SetStarProperty(_playerData->Star());
    VornSDKService::CostStar(starCount, _playerData->Star(), scene, Method::Default);
}

void GameGlobalData::CostAllStar()
{
    if (!_playerData)
        return;
    // Taken before the reset, because the report needs the number of stars spent.
    int32_t old = _playerData->Star();
    _playerData->SetStar(0);
    SetStarProperty(0);
    VornSDKService::CostStar(old, 0, "chest_progress", Method::Default);
}

// Moves the level on first and then adds the stars through AddStar, which reports them with the
// Level method. The level event is raised once the record holds the new level, but before the
// analytics property and crash key follow.
void GameGlobalData::UpdateUserDataOnLevelSuccess(int32_t addLevelCount, int32_t addStarCount)
{
    if (!_playerData)
        return;
    _playerData->SetLevel(Added(_playerData->Level(), addLevelCount));
    EventMgr::Instance().Raise(EventPlayerLevelAdd());
    std::string level = std::to_string(_playerData->Level());
    AppAnalytics::SetUserProperty(AppAnalytics::PropertyLevel, level);
    AppAnalytics::SetCrashCustomKey(AppAnalytics::PropertyLevel, level);
    AddStar(addStarCount, "level_success", false, true);
}

bool GameGlobalData::OpenStarChest(int32_t chestSize, const std::vector<RewardItem>& rewards)
{
    return CommitInOneWrite("star chest",
                            [&]
                            {
                                // Must be worked out before CostAllStar sets the stars to 0. With
                                // 25 stars and a chest of 20, overflow is 5 and the count goes 25,
                                // 0, 5; with exactly 20 it is 0 and nothing is given back. The
                                // record can be used without a test here, since CommitInOneWrite
                                // returns before running the change when there is none.
                                const int32_t overflow = std::max(0, _playerData->Star() - chestSize);
                                CostAllStar();
                                GetReward("star", rewards, "", false);
                                _playerData->SetStarRewardTimes(Added(_playerData->StarRewardTimes(), 1));
                                if (overflow > 0)
                                    AddStar(overflow, "progress_chest", false, false);
                            });
}

bool GameGlobalData::OpenLevelChest(const std::vector<RewardItem>& rewards)
{
    return CommitInOneWrite("level chest", [&] { GetReward("level", rewards, "", false); });
}

// False has two meanings: with no record the change never ran, but after an unconfirmed wait it
// has been applied in memory and reported. Calling again after the second would grant the rewards
// twice.
bool GameGlobalData::CommitInOneWrite(const char* what, const std::function<void()>& change)
{
    if (!_playerData)
        return false;
    {
        ::VornFramework::PlayerData::SaveBatch batch(*_playerData);
        change();
        // Saved with a flush even when nothing in it asked for one: it must survive a kill.
        _playerData->Save(true);
    }
    // The wait stands after the inner block, so the batch has already ended and its held-back save
    // is under way. Waiting inside the block would come too early.
    if (PlayerDataVersionHandler::WaitForSaves())
        return true;
    Engine::Debug::LogError(
        Vorn::SafeFormat("[Game] --- {0}: the record write was not confirmed in time", what));
    return false;
}

// Flushes what has already been handed to the preference store; it does not write the record
// itself.
void GameGlobalData::SaveData()
{
    Engine::Debug::Log("[Game] --- SaveData");
    Engine::PreferenceStore::Default().Flush();
}
} // namespace VornFramework

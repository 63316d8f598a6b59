/*
 * Adds the rows for coins, stars, star-chest openings and boosters, all through one row builder
 * that takes plain function pointers for reading, setting and stepping. For items and stars a
 * typed total is first turned into a difference by GrantDelta and then granted, while the buttons
 * grant their step directly. The star-chest count is different: it is written as an absolute value
 * on the player record. Without a player, the star and chest readers return 0.
 */
#include "Cheat/InfoGrantRows.h"

#include "Cheat/CheatController.h"
#include "Cheat/CheatNumber.h"
#include "Cheat/CheatTask.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "VornFramework/Define/GameDefine.h"

#include <algorithm>
#include <limits>
#include <string>

namespace VornFramework
{
namespace
{
constexpr const char* kScene = "cheat";

GameGlobalData& Game()
{
    return GameGlobalData::Instance();
}

// The delta may be negative: a minus button, or a typed count below the present one, arrives here
// as a reward with a negative amount.
void GrantItem(int32_t itemId, int32_t delta)
{
    Game().GetReward(kScene, {RewardItem(itemId, delta)}, "", false);
}

int32_t Stars()
{
    const PlayerData* player = GameGlobalData::PlayerData();
    return player == nullptr ? 0 : player->Star();
}

int32_t StarRewardTimes()
{
    const PlayerData* player = GameGlobalData::PlayerData();
    return player == nullptr ? 0 : player->StarRewardTimes();
}

// Takes 64 bits so that a caller can add a step without overflow; the sum is brought into the
// 32-bit range here, and nothing is written without a player.
void SetStarRewardTimes(int64_t value)
{
    if (PlayerData* player = GameGlobalData::PlayerData())
        player->SetStarRewardTimes(static_cast<int32_t>(std::clamp<int64_t>(
            value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

// An input showing read(), whose Apply&Close hands a typed whole number to apply, and two step
// buttons that refresh the row.
void AddCountRow(CheatController& manager, const char* category, const char* title, int32_t (*read)(),
                 void (*apply)(int32_t typed), int32_t step, void (*stepBy)(int32_t delta))
{
    manager.AddMainTask(category, title)
        .AppendInput([read] { return std::to_string(read()); },
                     [apply](const std::string& text)
                     {
                         // Text that gives no number leaves the value as it was.
                         if (auto typed = ParseCheatNumber(text))
                             apply(*typed);
                     },
                     true)
        .AppendButton("+" + std::to_string(step),
                      [stepBy, step](CheatTask& task)
                      {
                          stepBy(step);
                          task.RefreshControl();
                      })
        .AppendButton("-" + std::to_string(step),
                      [stepBy, step](CheatTask& task)
                      {
                          stepBy(-step);
                          task.RefreshControl();
                      });
}

// The item id is a template argument so that each instance is an ordinary function whose address
// fits AddCountRow's pointer parameters.
template <int32_t ItemId> int32_t ItemCount()
{
    return Game().GetItemCount(ItemId);
}

template <int32_t ItemId> void SetItem(int32_t typed)
{
    // Typing 500 while 1200 are held grants -700.
    GrantItem(ItemId, GrantDelta(typed, ItemCount<ItemId>()));
}

template <int32_t ItemId> void StepItem(int32_t delta)
{
    GrantItem(ItemId, delta);
}

void SetStars(int32_t typed)
{
    Game().AddStar(GrantDelta(typed, Stars()), kScene, false, false);
}

// CostStar takes the amount as a positive number, so a step of -1000 becomes a cost of 1000.
void StepStars(int32_t delta)
{
    if (delta >= 0)
        Game().AddStar(delta, kScene, false, false);
    else
        Game().CostStar(-delta, kScene);
}

void SetTimes(int32_t typed)
{
    SetStarRewardTimes(typed);
}

void StepTimes(int32_t delta)
{
    // The sum is widened before adding: one step up from the largest 32-bit count stays at that
    // count instead of wrapping.
    SetStarRewardTimes(int64_t{StarRewardTimes()} + delta);
}
} // namespace

// Subtracts in 64 bits, since two 32-bit values can lie further apart than 32 bits hold: wanted
// 2147483647 with current -1 differs by 2147483648 and is cut to 2147483647.
int32_t GrantDelta(int32_t wanted, int32_t current)
{
    return static_cast<int32_t>(std::clamp<int64_t>(
        int64_t{wanted} - current, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void AddInfoGrantRows(CheatController& manager, const char* category)
{
    using G = GameDefine;
    AddCountRow(manager, category, "金币", &ItemCount<G::ItemCoin>, &SetItem<G::ItemCoin>, 1000,
                &StepItem<G::ItemCoin>);
    AddCountRow(manager, category, "星星", &Stars, &SetStars, 1000, &StepStars);
    AddCountRow(manager, category, "星级宝箱次数", &StarRewardTimes, &SetTimes, 1, &StepTimes);
    AddCountRow(manager, category, "提示道具", &ItemCount<G::ItemHint>, &SetItem<G::ItemHint>, 10,
                &StepItem<G::ItemHint>);
    AddCountRow(manager, category, "重排道具", &ItemCount<G::ItemShuffle>, &SetItem<G::ItemShuffle>, 10,
                &StepItem<G::ItemShuffle>);
    AddCountRow(manager, category, "换图道具", &ItemCount<G::ItemRefill>, &SetItem<G::ItemRefill>, 10,
                &StepItem<G::ItemRefill>);
}
} // namespace VornFramework
